#pragma once

#include <string>

#include "battle/view/ModifierVisualInfo.h"
#include "config/enums/SkillEnums.h"

namespace dungeon {

// The status icon of a state that is not a modifier: the run's experience,
// soul and item-drop bonuses, or an equipment passive by its icon kind. Its
// time is set from outside; without time left it shows no duration.
class SpecialModifierVisualInfo final : public battle::IModifierVisualInfo {
public:
    explicit SpecialModifierVisualInfo(config::PassiveSkillCode code) : type(Transfer(code)) {}
    explicit SpecialModifierVisualInfo(battle::ModifierVisualType type) : type(type) {}

    // The icon kind of a passive-skill code: the three bonuses have one,
    // every other code is Invalid (never shown).
    static battle::ModifierVisualType Transfer(config::PassiveSkillCode code);

    // Never below 0.
    void UpdateRemainingTime(float t);

    float TimeRemaining() const override { return remainingTime; }
    battle::ModifierVisualType Type() const override { return type; }
    bool IsPassive() const override { return remainingTime <= 0.0f; }
    bool HasCustomIcon() const override { return false; }
    std::string Icon() const override { return {}; }
    bool HasCustomText() const override { return false; }
    std::string Text() const override { return {}; }

private:
    battle::ModifierVisualType type;
    float remainingTime = 0.0f;
};

}  // namespace dungeon
