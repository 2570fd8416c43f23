#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/registry/TableMaps.h"

namespace config {

// The game-wide numbers and service addresses that no feature table owns.
// Every key is read under its own name; an absent key keeps the default here.
struct GameConfig {
    // Shortest and longest display name of a hero, in characters.
    static constexpr std::pair<int, int> DISPLAY_NAME_LENGHT{3, 14};

    std::string highestDungeonPlayable;
    std::string highestDungeonUnlockWhenInit = "1_1";
    int32_t resurrectionCost = 50;
    int32_t maxSkillPointCanPurchase = 20;
    int32_t crystalPerSkillPoint = 10;
    double bonusExpGainTicketValue = 1.0;
    double bonusSoulGainTicketvalue = 1.0;
    // 0.3 as a single-precision value, widened.
    double hpPotionValue = static_cast<double>(0.3f);
    double hpPotionCooldown = 20.0;
    int32_t shopVendorResetTimeInSecond = 0;
    int32_t initExpTicket = 0;
    int32_t initSoulTicket = 0;
    int32_t initAutoTicket = 0;
    int32_t initHpPotion = 0;
    std::string firebaseDatabaseUrl;
    std::string firebaseDatabaseUrlOfRaid;
    int32_t hellModeMaxTombstone = 0;
    int32_t loadDataCooldown = 43200;
    std::string firebaseStorageUrl;
    int32_t firebaseStorageMaxAllowedSize = 0;
    std::vector<int32_t> bonusExpFromWatchVodRate;
    std::vector<int32_t> bonusSoulFromWatchVodRate;
    // Off unless the table names a page.
    std::string crossPromotionUrl;
    double ironSourceVideoRewardHitRate = 0.0;
    double intervalAutoSaveToCloud = 3600.0;
    double intervalSaveToCloud = 600.0;
    // No remote configuration folder unless the table names one.
    std::string configFolderUrl;
    bool enableSelectLanguageWhenInit = true;
    std::string arenaCurrentTimeInMillis;
    std::string arenaJoinSeason;
    std::string arenaFindOpponent;
    std::string arenaUpdateDuelResult;
    std::string arenaGetUserMmrRank;
    std::string arenaGetLeaderboard;
    std::string arenaGetClaimReward;
    std::string arenaGetCurrentSeasonInfo;
    std::string arenaGetUserSeasonProgress;
    std::string arenaGetPreviousSeasonId;
    std::string arenaGetUserSeasonProgressesAndRewardStatus;
    std::string arenaGetDivisionLeaderboard;
    std::string raidGetLeaderboard;
    std::string raidGetRank;
    std::string raidGetUpdateBattleResult;
    std::string raidGetSeasonData;
    std::string raidFindParty;
    std::string raidGetUserProgress;
    std::string raidJoinSeason;

    static const FieldTable<GameConfig>& JsonFields();

    // The experience (or soul) multiplier step of the watchTimes-th ad watch
    // of a run (1 = the first watch).
    int32_t GetBonusExpFromWatchVodRate(int32_t watchTimes) const;
    int32_t GetBonusSoulFromWatchVodRate(int32_t watchTimes) const;

    // The entry at watchTimes - 1, kept inside the array. An empty array has
    // no step: it answers 0 and logs the key named `arrayName`.
    static int32_t GetValueFromArray(const std::vector<int32_t>& array, int32_t watchTimes,
                                     std::string_view arrayName);
};

}  // namespace config
