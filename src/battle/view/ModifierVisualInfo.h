#pragma once

#include <cstdint>

namespace battle {

// The kinds of status icons; the HUD's status views pick icons by them.
enum class ModifierVisualType : int32_t {
    Invalid = 0,
    MovementSpeed = 1,
    Attack = 2,
    Def = 3,
    Hp = 4,
    Burn = 5,
    CritDmg = 6,
    CritRate = 7,
    MagicResist = 8,
    ReduceDmg = 9,
    Root = 10,
    Stun = 11,
    Shackle = 12,
    Cursed = 13,
    Freeze = 14,
    Pertrified = 15,
    Scream = 16,
    Vanish = 17,
    Immue = 18,
    Immaterial = 19,
    BonusExp = 20,
    BonusSoul = 21,
    BonusItemDrop = 22,
    AutoHeal = 23,
    Blastwave = 24,
    DeadlyHeal = 25,
    LastStand = 26,
    ArenaRuneAttack = 27,
    ArenaRuneArcane = 28,
    ArenaRuneHealth = 29,
    ArenaRuneHaste = 30,
    ArcaneForm = 31,
    InnateFighter = 32,
    Weakness = 33,
    Rage = 34,
    HardMuscle = 35,
    Endurance = 36,
    LastHope = 37,
    NaturalHealing = 38,
    AllIn = 39,
    Mobility = 40,
    MagicArt = 41,
    ReflectAttack = 42,
    LegendaryHunter = 43,
    MagicBarrier = 44,
    BestFriend = 45,
    ChallengeAttack = 46,
    ChallengeDef = 47,
    ChallengeBerserk = 48,
    ChallengeBloodlust = 49,
    ChallengeSurvival = 50,
    ChallengeSacrifice = 51,
};

// One status icon of a fighter.
class IModifierVisualInfo {
public:
    virtual ~IModifierVisualInfo() = default;
    virtual ModifierVisualType Type() const = 0;
};

// The arcane form's icon: the time its health bar shows as left.
class ArcaneFormModifierVisualInfo final : public IModifierVisualInfo {
public:
    explicit ArcaneFormModifierVisualInfo(float remaining = 0.0f) : remaining(remaining) {}

    ModifierVisualType Type() const override { return ModifierVisualType::ArcaneForm; }
    void UpdateReamingTime(float newRemainingTime) { remaining = newRemainingTime; }
    float Remaining() const { return remaining; }

private:
    // Seconds.
    float remaining;
};

}  // namespace battle
