#pragma once

#include <array>
#include <cstdint>

#include "config/economy/runes/RuneConfig.h"

namespace config {

class RandomRuneConfig;

// The rune rules the tables, the rune screens and the stat assembly share.
struct RuneUtils {
    // The six reforge kinds, in the order the chest and the developer tools
    // list them.
    static constexpr std::array<userdata::RuneType, 6> ForgeRuneTypes{
        userdata::RuneType::REFORGE_SKILL_LEVEL, userdata::RuneType::REFORGE_STAT_TYPE,
        userdata::RuneType::REFORGE_STAT_VALUE,  userdata::RuneType::REFORGE_SKILL_TYPE,
        userdata::RuneType::REFORGE_SOCKET,      userdata::RuneType::REFORGE_TIER,
    };

    // Whether the kind goes into rune slots: OFFENSE, DEFENSE, SURVIVAL or
    // TACTIC.
    static bool IsEquippableRune(userdata::RuneType runeType);

    // The item row of the same kind one rarity up (down); null from
    // LEGENDARY (DAMAGED) or when the table lacks the row.
    static const RuneItemConfig* FindHigherRuneRarityItemConfig(userdata::RuneType runeType,
                                                                userdata::RuneRarity runeRarity,
                                                                const RuneConfig& runeConfig);
    static const RuneItemConfig* FindLowerRuneRarityItemConfig(userdata::RuneType runeType,
                                                               userdata::RuneRarity runeRarity,
                                                               const RuneConfig& runeConfig);
    // The slot that values a rune kind: WEAPON for OFFENSE and TACTIC,
    // CHEST_ARMOR for DEFENSE and SURVIVAL; any other kind throws
    // core::ArgumentError "Not found rune: " and the kind's name.
    static EquipmentType ConvertToEquipmentType(userdata::RuneType runeType);
    // The stat value a rune of the kind and rarity gives in a slot; 0 when
    // the slot row or the rarity's value is missing.
    static double GetStat(userdata::RuneType runeType, userdata::RuneRarity runeRarity, EquipmentType equipmentType,
                          const RuneConfig& runeConfig);

    // A rune's worth is its price base plus its stat value (taken in the slot
    // that values its kind, 0 for the other kinds) times the kind's
    // stat-to-soul constant. A missing price entry is a MissingKeyError.
    //
    // A price past the 32-bit range throws core::ArgumentError rather than
    // wrapping.
    //
    // amount × trunc(worth / sell price constant): one rune's price is
    // truncated before it is multiplied.
    static int32_t GetRuneSellPrice(userdata::RuneType runeType, userdata::RuneRarity runeRarity, int32_t amount,
                                    const RuneConfig& runeConfig);
    // trunc(worth / unequip price constant): taking one rune out of a slot.
    static int32_t GetUnequipRunePrice(userdata::RuneType runeType, userdata::RuneRarity runeRarity,
                                       const RuneConfig& runeConfig);
    // Combining `amount` times from the rarity: amount × 99999999 from
    // LEGENDARY, otherwise amount × trunc(worth); a reforge kind below
    // LEGENDARY throws "Not found rune: ".
    static int32_t GetCombineRuneCost(userdata::RuneType runeType, userdata::RuneRarity runeRarity, int32_t amount,
                                      const RuneConfig& runeConfig);

    // A stack of one rune (collect id 0) rolled by RuneRandomLogic over the
    // random-rune row of that id, drawn from the engine's generator as it
    // stands. An id the table lacks throws core::ArgumentError.
    static userdata::Rune GenerateRandomRune(int32_t randomRuneId, const RandomRuneConfig& randomRuneConfig);

    // The reforge kind a reforge rune performs; Undefined for every other
    // rune kind.
    static ReforgeType ToReforgeType(userdata::RuneType runeType);
};

}  // namespace config
