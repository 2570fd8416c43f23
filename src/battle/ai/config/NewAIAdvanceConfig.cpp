/*
 * Fills in the default targeting settings of a monster type and keeps its list of state effects to
 * one entry per flag when entries go through AddStateEffect.
 */
#include "battle/ai/config/NewAIAdvanceConfig.h"

#include <algorithm>

namespace battle {

NewAIAdvanceConfig::NewAIAdvanceConfig(std::string mobType) : mobType(std::move(mobType)) { InitDefaultScore(); }

void NewAIAdvanceConfig::InitDefaultScore() {
    viewRange = 1000000.0f;
    group.clear();
    TargetScore player;
    player.value = 1;
    tag.push_back(player);
}

void NewAIAdvanceConfig::AddStateEffect(AIFlag flag) {
    const bool present =
        std::any_of(stateEffects.begin(), stateEffects.end(), [flag](const AIStateEffect& e) { return e.flag == flag; });
    if (!present) stateEffects.push_back(AIStateEffect{flag, {}});
}

// Returns a copy in both cases, so changing the result leaves stateEffects as it was.
AIStateEffect NewAIAdvanceConfig::GetStateEffect(AIFlag flag) const {
    for (const AIStateEffect& effect : stateEffects) {
        if (effect.flag == flag) return effect;
    }
    return AIStateEffect{flag, {}};
}

}  // namespace battle
