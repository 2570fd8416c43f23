#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/economy/equipment/WeaponPassiveSkillEnums.h"

#include "skills/engine/status/ModifierType.h"

namespace skills {
class Modifier;
}

namespace battle {

// The status-icon kinds; the HUD's status views pick icons by them.
enum class ModifierVisualType : int32_t {
    Invalid = 0, MovementSpeed = 1, Attack = 2, Def = 3, Hp = 4, Burn = 5, CritDmg = 6, CritRate = 7,
    MagicResist = 8, ReduceDmg = 9, Root = 10, Stun = 11, Shackle = 12, Cursed = 13, Freeze = 14,
    Pertrified = 15, Scream = 16, Vanish = 17, Immue = 18, Immaterial = 19, BonusExp = 20, BonusSoul = 21,
    BonusItemDrop = 22, AutoHeal = 23, Blastwave = 24, DeadlyHeal = 25, LastStand = 26, ArenaRuneAttack = 27,
    ArenaRuneArcane = 28, ArenaRuneHealth = 29, ArenaRuneHaste = 30, ArcaneForm = 31, InnateFighter = 32,
    Weakness = 33, Rage = 34, HardMuscle = 35, Endurance = 36, LastHope = 37, NaturalHealing = 38, AllIn = 39,
    Mobility = 40, MagicArt = 41, ReflectAttack = 42, LegendaryHunter = 43, MagicBarrier = 44, BestFriend = 45,
    ChallengeAttack = 46, ChallengeDef = 47, ChallengeBerserk = 48, ChallengeBloodlust = 49,
    ChallengeSurvival = 50, ChallengeSacrifice = 51,
};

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

// The icon record of a state that is not a modifier (a weapon passive, a
// boost item), of a fixed kind; what keeps the state sets its time.
class SpecialModifierVisualInfo final : public IModifierVisualInfo {
public:
    explicit SpecialModifierVisualInfo(ModifierVisualType type, float remaining = 0.0f)
        : type(type), remaining(remaining) {}

    void UpdateRemainingTime(float seconds) { remaining = seconds; }

    float TimeRemaining() const override { return remaining; }
    ModifierVisualType Type() const override { return type; }
    bool IsPassive() const override { return false; }
    bool HasCustomIcon() const override { return false; }
    std::string Icon() const override { return {}; }
    bool HasCustomText() const override { return false; }
    std::string Text() const override { return {}; }

private:
    ModifierVisualType type;
    float remaining;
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
