#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/equipment/WeaponPassiveSkillEnums.h"
#include "config/enums/SkillEnums.h"
#include "skills/engine/status/ModifierType.h"
#include "skills/engine/status/ModifierVisualType.h"

namespace skills {
class Modifier;
}

namespace battle {

using skills::ModifierVisualType;

// The icon kind of a modifier type; Invalid for a type without an icon.
ModifierVisualType TransferType(skills::ModifierType type);

// The icon kind of the same name as a weapon passive; none for a passive
// without an icon (Shockwave, Weakness, ...).
std::optional<ModifierVisualType> WeaponPassiveIcon(config::WeaponPassiveSkillName passive);

// A status icon record.
class IModifierVisualInfo {
public:
    virtual ~IModifierVisualInfo() = default;
    virtual float TimeRemaining() const = 0;
    virtual ModifierVisualType Type() const = 0;
    virtual bool IsPassive() const = 0;
    virtual bool HasCustomIcon() const = 0;
    virtual std::string Icon() const = 0;
    virtual bool HasCustomText() const = 0;
    virtual std::string Text() const = 0;
};

// The icon record of one modifier: its kind fixed from the modifier's type,
// its time the modifier's remaining time (0 once the modifier is gone).
class DefaultModifierVisualInfo final : public IModifierVisualInfo {
public:
    DefaultModifierVisualInfo(const std::shared_ptr<skills::Modifier>& modifier, bool isPassive);

    void ChangeToPassive() { isPassive = true; }

    float TimeRemaining() const override;
    ModifierVisualType Type() const override { return visualType; }
    bool IsPassive() const override { return isPassive; }
    bool HasCustomIcon() const override { return false; }
    std::string Icon() const override { return {}; }
    bool HasCustomText() const override { return false; }
    std::string Text() const override { return {}; }

private:
    std::weak_ptr<skills::Modifier> modifier;
    bool isPassive;
    ModifierVisualType visualType;
};

// The icon record of a state that is not a modifier: the run's experience,
// soul and item-drop bonuses, or an equipment passive by its icon kind. Its
// time is set from outside; without time left it shows no duration.
class SpecialModifierVisualInfo final : public IModifierVisualInfo {
public:
    explicit SpecialModifierVisualInfo(config::PassiveSkillCode code) : type(Transfer(code)) {}
    explicit SpecialModifierVisualInfo(ModifierVisualType type, float remaining = 0.0f)
        : type(type), remainingTime(remaining < 0.0f ? 0.0f : remaining) {}

    // The icon kind of a passive-skill code: the three bonuses have one,
    // every other code is Invalid (never shown).
    static ModifierVisualType Transfer(config::PassiveSkillCode code);

    // Never below 0.
    void UpdateRemainingTime(float t) { remainingTime = t < 0.0f ? 0.0f : t; }

    float TimeRemaining() const override { return remainingTime; }
    ModifierVisualType Type() const override { return type; }
    bool IsPassive() const override { return remainingTime <= 0.0f; }
    bool HasCustomIcon() const override { return false; }
    std::string Icon() const override { return {}; }
    bool HasCustomText() const override { return false; }
    std::string Text() const override { return {}; }

private:
    ModifierVisualType type;
    float remainingTime = 0.0f;
};

// The icon record of the arcane form, whose time the form keeps up to date.
class ArcaneFormModifierVisualInfo final : public IModifierVisualInfo {
public:
    explicit ArcaneFormModifierVisualInfo(float remaining = 0.0f) : remaining(remaining) {}

    void UpdateReamingTime(float newRemainingTime) { remaining = newRemainingTime; }

    float TimeRemaining() const override { return remaining; }
    ModifierVisualType Type() const override { return ModifierVisualType::ArcaneForm; }
    bool IsPassive() const override { return false; }
    bool HasCustomIcon() const override { return false; }
    std::string Icon() const override { return {}; }
    bool HasCustomText() const override { return false; }
    std::string Text() const override { return {}; }

private:
    float remaining;
};

}  // namespace battle
