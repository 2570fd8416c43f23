/*
 * Numbers the status-icon kinds and pairs each with its text name, so code can refer to an icon
 * kind by enumerator, number or name. The enum and the EnumNames list below it describe the same
 * 52 kinds and have to change together.
 */
#pragma once

#include <cstdint>

#include "helpers/EnumNames.h"

namespace skills {

// The status-icon kinds: the passives' own icons the skill engine asks for,
// and every kind the battle's status views pick icons by.
enum class ModifierVisualType : int32_t {
    // Zero is Invalid, so a value-initialized variable names no icon. The numbers are separate
    // from those of EffectPathIndex even where names agree: Freeze is 14 here and 24 there, so a
    // cast from one enum to the other picks an unrelated entry.
    Invalid = 0, MovementSpeed = 1, Attack = 2, Def = 3, Hp = 4, Burn = 5, CritDmg = 6, CritRate = 7,
    MagicResist = 8, ReduceDmg = 9, Root = 10, Stun = 11, Shackle = 12, Cursed = 13, Freeze = 14,
    // Pertrified and Immue are spelled the same way in the name list; change both places together
    // or the identifier and its text drift apart.
    Pertrified = 15, Scream = 16, Vanish = 17, Immue = 18, Immaterial = 19, BonusExp = 20, BonusSoul = 21,
    BonusItemDrop = 22, AutoHeal = 23, Blastwave = 24, DeadlyHeal = 25, LastStand = 26, ArenaRuneAttack = 27,
    ArenaRuneArcane = 28, ArenaRuneHealth = 29, ArenaRuneHaste = 30, ArcaneForm = 31, InnateFighter = 32,
    Weakness = 33, Rage = 34, HardMuscle = 35, Endurance = 36, LastHope = 37, NaturalHealing = 38, AllIn = 39,
    Mobility = 40, MagicArt = 41, ReflectAttack = 42, LegendaryHunter = 43, MagicBarrier = 44, BestFriend = 45,
    // The Challenge kinds fill 46 to 51 and end the enum, so the next free number is 52.
    ChallengeAttack = 46, ChallengeDef = 47, ChallengeBerserk = 48, ChallengeBloodlust = 49,
    ChallengeSurvival = 50, ChallengeSacrifice = 51,
};

// The argument serves only to pick this overload by its type.
constexpr auto EnumNames(ModifierVisualType) {
    using enum ModifierVisualType;
    // Listed in numeric order with no number left out, which makes a missing pair easy to spot
    // against the enum.
    return helpers::MakeEnumNames<ModifierVisualType>("ModifierVisualType", {
        {Invalid, "Invalid"},
        {MovementSpeed, "MovementSpeed"},
        {Attack, "Attack"},
        {Def, "Def"},
        {Hp, "Hp"},
        {Burn, "Burn"},
        {CritDmg, "CritDmg"},
        {CritRate, "CritRate"},
        {MagicResist, "MagicResist"},
        {ReduceDmg, "ReduceDmg"},
        {Root, "Root"},
        {Stun, "Stun"},
        {Shackle, "Shackle"},
        {Cursed, "Cursed"},
        {Freeze, "Freeze"},
        {Pertrified, "Pertrified"},
        {Scream, "Scream"},
        {Vanish, "Vanish"},
        {Immue, "Immue"},
        {Immaterial, "Immaterial"},
        {BonusExp, "BonusExp"},
        {BonusSoul, "BonusSoul"},
        {BonusItemDrop, "BonusItemDrop"},
        {AutoHeal, "AutoHeal"},
        {Blastwave, "Blastwave"},
        {DeadlyHeal, "DeadlyHeal"},
        {LastStand, "LastStand"},
        {ArenaRuneAttack, "ArenaRuneAttack"},
        {ArenaRuneArcane, "ArenaRuneArcane"},
        {ArenaRuneHealth, "ArenaRuneHealth"},
        {ArenaRuneHaste, "ArenaRuneHaste"},
        {ArcaneForm, "ArcaneForm"},
        {InnateFighter, "InnateFighter"},
        {Weakness, "Weakness"},
        {Rage, "Rage"},
        {HardMuscle, "HardMuscle"},
        {Endurance, "Endurance"},
        {LastHope, "LastHope"},
        {NaturalHealing, "NaturalHealing"},
        {AllIn, "AllIn"},
        {Mobility, "Mobility"},
        {MagicArt, "MagicArt"},
        {ReflectAttack, "ReflectAttack"},
        {LegendaryHunter, "LegendaryHunter"},
        {MagicBarrier, "MagicBarrier"},
        {BestFriend, "BestFriend"},
        {ChallengeAttack, "ChallengeAttack"},
        {ChallengeDef, "ChallengeDef"},
        {ChallengeBerserk, "ChallengeBerserk"},
        {ChallengeBloodlust, "ChallengeBloodlust"},
        {ChallengeSurvival, "ChallengeSurvival"},
        {ChallengeSacrifice, "ChallengeSacrifice"},
    });
}

}  // namespace skills
