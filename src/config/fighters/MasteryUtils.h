#pragma once

#include <cstdint>

#include "config/economy/progression/MasteryConfig.h"
#include "userdata/records/CompanionRecords.h"

namespace config {

// The mastery rules the stat assembly needs: levels come from the
// experience a hero's record holds and the mastery's level steps.
struct MasteryUtils {
    // The experience of one rune of a rarity (DAMAGED 100, each rarity five
    // times the one below); any other value throws core::ArgumentError.
    static int32_t ConvertToExp(userdata::RuneRarity runeRarity);
    // ConvertToExp(runeRarity) × runeRequire.
    static int32_t GetExpRequire(const MasteryLevelUpInfo& levelUpInfo);
    // The level of the mastery's last step; 0 without steps.
    static int32_t GetMasteryMaxLevel(const MasteryInfo& masteryInfo, const MasteryConfig& masteryConfig);
    // Walks the steps upward, paying each in full while the experience
    // lasts: the last paid level plus the paid share of the next step, at
    // most the highest level.
    static float GetMasteryLvProgress(int32_t exp, const MasteryInfo& masteryInfo, const MasteryConfig& masteryConfig);
    // The whole level of the mastery in the record (0 without an entry).
    static int32_t GetMasteryLevel(const MasteryInfo& masteryInfo, const userdata::MasteryData& masteryData,
                                   const MasteryConfig& masteryConfig);
    // The first step of that level, or null.
    static const MasteryLevelUpInfo* GetMasteryLevelUpInfo(int32_t level, const MasteryInfo& masteryInfo,
                                                           const MasteryConfig& masteryConfig);
};

}  // namespace config
