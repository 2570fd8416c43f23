/*
 * Maps bonus passives to icon kinds and keeps the icon's remaining time from going negative.
 */
#include "dungeon/ui/screen/SpecialModifierVisualInfo.h"

#include <algorithm>

namespace dungeon {

using battle::ModifierVisualType;
using config::PassiveSkillCode;

ModifierVisualType SpecialModifierVisualInfo::Transfer(PassiveSkillCode code) {
    switch (code) {
        case PassiveSkillCode::BonusItemDropRate: return ModifierVisualType::BonusItemDrop;
        case PassiveSkillCode::BonusExpGain: return ModifierVisualType::BonusExp;
        case PassiveSkillCode::BonusSoulGain: return ModifierVisualType::BonusSoul;
        default: return ModifierVisualType::Invalid;
    }
}

// IsPassive tests for time at or below 0, so an input of -2 is stored as 0 and the icon counts as
// passive.
void SpecialModifierVisualInfo::UpdateRemainingTime(float t) { remainingTime = std::max(t, 0.0f); }

}  // namespace dungeon
