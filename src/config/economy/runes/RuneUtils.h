#pragma once

#include <cstdint>

#include "config/economy/runes/RuneConfig.h"

namespace config {

// The rune rules the tables and the stat assembly share.
struct RuneUtils {
    // The slot that values a rune kind: WEAPON for OFFENSE and TACTIC,
    // CHEST_ARMOR for DEFENSE and SURVIVAL; any other kind throws
    // core::ArgumentError "Not found rune: " and the kind's name.
    static EquipmentType ConvertToEquipmentType(userdata::RuneType runeType);
    // The stat value a rune of the kind and rarity gives in a slot; 0 when
    // the slot row or the rarity's value is missing.
    static double GetStat(userdata::RuneType runeType, userdata::RuneRarity runeRarity, EquipmentType equipmentType,
                          const RuneConfig& runeConfig);
    // amount × trunc((price base + stat value × stat-to-soul constant) / sell
    // price constant), the stat value taken in the slot that values the kind
    // (0 for other kinds). A missing price entry is a MissingKeyError.
    static int32_t GetRuneSellPrice(userdata::RuneType runeType, userdata::RuneRarity runeRarity, int32_t amount,
                                    const RuneConfig& runeConfig);
};

}  // namespace config
