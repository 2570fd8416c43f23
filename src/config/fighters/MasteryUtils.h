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
    // Whether the level is the mastery's highest (or beyond it).
    static bool IsMaxLevel(int32_t level, const MasteryInfo& masteryInfo, const MasteryConfig& masteryConfig);
    // The levels of every mastery of the table, enabled or not, added up.
    static int32_t GetTotalMasteryLevel(const userdata::MasteryData& masteryData, const MasteryConfig& masteryConfig);
    // Turns the levels of the older, level-based records into experience:
    // an entry (made when missing) holding a level gains the needs of every
    // step up to it and keeps level 0, so a second run changes nothing.
    static void ValidateMasteryData(userdata::MasteryData& masteryData, const MasteryConfig& masteryConfig);
    // Every mastery gets the experience of the same level, the total split
    // evenly (rounded down); nothing without masteries.
    static void SetTotalMasteryLevel(int32_t totalLevel, userdata::MasteryData& masteryData,
                                     const MasteryConfig& masteryConfig);

private:
    // The needs of every step up to the level, saturating at 32 bits.
    static int32_t ExpUpToLevel(int32_t level, const MasteryInfo& masteryInfo, const MasteryConfig& masteryConfig);
};

}  // namespace config
