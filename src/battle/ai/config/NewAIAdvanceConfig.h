#pragma once

#include <string>
#include <vector>

#include "battle/ai/config/AIEnums.h"
#include "battle/ai/config/TargetScore.h"
#include "platform/engine/Vector2.h"
#include "platform/json/FieldTable.h"

namespace battle {

// The effect of one AI flag; the battle does not show it.
struct AIStateEffect {
    AIFlag flag = AIFlag::NORMAL;
    std::string effectPath;

    static const platform::json::FieldTable<AIStateEffect>& JsonFields();
};

// The targeting and start-up settings of one monster type.
struct NewAIAdvanceConfig {
    // For no monster type, with the defaults below.
    NewAIAdvanceConfig() : NewAIAdvanceConfig(std::string()) {}
    explicit NewAIAdvanceConfig(std::string mobType);

    std::string mobType;
    // The default target must be within this distance.
    float viewRange = 1000000.0f;
    std::vector<TargetScore> group;
    std::vector<TargetScore> tag;
    std::vector<AIStateEffect> stateEffects;
    // Seconds (min, max): a new fighter's AI starts after a random time in
    // this range.
    platform::engine::Vector2 delayEnable;

    // View range 1000000, no group entries, one more tag entry of value 1.
    void InitDefaultScore();
    // Appends an entry for the flag unless one exists.
    void AddStateEffect(AIFlag flag);
    // The entry for the flag, or a new entry for it that is not added.
    AIStateEffect GetStateEffect(AIFlag flag) const;
    NewAIAdvanceConfig Clone() const { return *this; }
    static const platform::json::FieldTable<NewAIAdvanceConfig>& JsonFields();
};

// The enabling step of one monster type, handed to its AI component.
struct NewAIDelayEnableConfig {
    NewAIDelayEnableConfig() = default;
    explicit NewAIDelayEnableConfig(std::string mobType) : mobType(std::move(mobType)) {}

    std::string mobType;
    float step = 1.0f;

    NewAIDelayEnableConfig Clone() const { return *this; }
    static const platform::json::FieldTable<NewAIDelayEnableConfig>& JsonFields();
};

}  // namespace battle
