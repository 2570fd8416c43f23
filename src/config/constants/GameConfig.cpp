/*
 * Ties the JSON keys of the game-wide constants to the members of GameConfig, and wraps that
 * object in the GameConfigConstant table. The two ad-watch getters hand their arrays to
 * GetValueFromArray, which turns a watch count into an entry. Field lists and the table type are
 * built on first use and shared from then on.
 */
#include "config/constants/GameConfig.h"

#include <fmt/format.h>

#include "config/constants/GameConfigConstant.h"
#include "config/registry/MakeTableType.h"
#include "core/DLog.h"

namespace config {

// The strings are the keys looked for in the table's text, so spellings such as
// "bonusSoulGainTicketvalue" have to stay in step with the data. A member can be renamed on its
// own, but a new member is not filled from the table until it has a line here.
const FieldTable<GameConfig>& GameConfig::JsonFields() {
    using S = GameConfig;
    static const auto fields =
        FieldTable<S>("GameConfig")
            .Field("highestDungeonPlayable", &S::highestDungeonPlayable)
            .Field("highestDungeonUnlockWhenInit", &S::highestDungeonUnlockWhenInit)
            .Field("resurrectionCost", &S::resurrectionCost)
            .Field("maxSkillPointCanPurchase", &S::maxSkillPointCanPurchase)
            .Field("crystalPerSkillPoint", &S::crystalPerSkillPoint)
            .Field("bonusExpGainTicketValue", &S::bonusExpGainTicketValue)
            .Field("bonusSoulGainTicketvalue", &S::bonusSoulGainTicketvalue)
            .Field("hpPotionValue", &S::hpPotionValue)
            .Field("hpPotionCooldown", &S::hpPotionCooldown)
            .Field("shopVendorResetTimeInSecond", &S::shopVendorResetTimeInSecond)
            .Field("initExpTicket", &S::initExpTicket)
            .Field("initSoulTicket", &S::initSoulTicket)
            .Field("initAutoTicket", &S::initAutoTicket)
            .Field("initHpPotion", &S::initHpPotion)
            .Field("firebaseDatabaseUrl", &S::firebaseDatabaseUrl)
            .Field("firebaseDatabaseUrlOfRaid", &S::firebaseDatabaseUrlOfRaid)
            .Field("hellModeMaxTombstone", &S::hellModeMaxTombstone)
            .Field("loadDataCooldown", &S::loadDataCooldown)
            .Field("firebaseStorageUrl", &S::firebaseStorageUrl)
            .Field("firebaseStorageMaxAllowedSize", &S::firebaseStorageMaxAllowedSize)
            .Field("bonusExpFromWatchVodRate", &S::bonusExpFromWatchVodRate)
            .Field("bonusSoulFromWatchVodRate", &S::bonusSoulFromWatchVodRate)
            .Field("crossPromotionUrl", &S::crossPromotionUrl)
            .Field("ironSourceVideoRewardHitRate", &S::ironSourceVideoRewardHitRate)
            .Field("intervalAutoSaveToCloud", &S::intervalAutoSaveToCloud)
            .Field("intervalSaveToCloud", &S::intervalSaveToCloud)
            .Field("configFolderUrl", &S::configFolderUrl)
            .Field("enableSelectLanguageWhenInit", &S::enableSelectLanguageWhenInit)
            .Field("arenaCurrentTimeInMillis", &S::arenaCurrentTimeInMillis)
            .Field("arenaJoinSeason", &S::arenaJoinSeason)
            .Field("arenaFindOpponent", &S::arenaFindOpponent)
            .Field("arenaUpdateDuelResult", &S::arenaUpdateDuelResult)
            .Field("arenaGetUserMmrRank", &S::arenaGetUserMmrRank)
            .Field("arenaGetLeaderboard", &S::arenaGetLeaderboard)
            .Field("arenaGetClaimReward", &S::arenaGetClaimReward)
            .Field("arenaGetCurrentSeasonInfo", &S::arenaGetCurrentSeasonInfo)
            .Field("arenaGetUserSeasonProgress", &S::arenaGetUserSeasonProgress)
            .Field("arenaGetPreviousSeasonId", &S::arenaGetPreviousSeasonId)
            .Field("arenaGetUserSeasonProgressesAndRewardStatus", &S::arenaGetUserSeasonProgressesAndRewardStatus)
            .Field("arenaGetDivisionLeaderboard", &S::arenaGetDivisionLeaderboard)
            .Field("raidGetLeaderboard", &S::raidGetLeaderboard)
            .Field("raidGetRank", &S::raidGetRank)
            .Field("raidGetUpdateBattleResult", &S::raidGetUpdateBattleResult)
            .Field("raidGetSeasonData", &S::raidGetSeasonData)
            .Field("raidFindParty", &S::raidFindParty)
            .Field("raidGetUserProgress", &S::raidGetUserProgress)
            .Field("raidJoinSeason", &S::raidJoinSeason);
    return fields;
}

// The name passed along serves only the log message for an empty array; it does not select the
// array.
int32_t GameConfig::GetBonusExpFromWatchVodRate(int32_t watchTimes) const {
    return GetValueFromArray(bonusExpFromWatchVodRate, watchTimes, "bonusExpFromWatchVodRate");
}

int32_t GameConfig::GetBonusSoulFromWatchVodRate(int32_t watchTimes) const {
    return GetValueFromArray(bonusSoulFromWatchVodRate, watchTimes, "bonusSoulFromWatchVodRate");
}

// Watches count from 1 and the last entry repeats for later ones. With {10, 20, 30}, watch 1 gives
// 10, watch 3 gives 30 and watch 7 still gives 30; a count of 0 or less gives 10.
int32_t GameConfig::GetValueFromArray(const std::vector<int32_t>& array, int32_t watchTimes,
                                      std::string_view arrayName) {
    // This exit must come before the clamping: with no entries, last would be -1 and the index
    // would end up there too, outside the array.
    if (array.empty()) {
        core::DLog::LogError(fmt::format("GameConfigConstant: the ad-watch array '{0}' is empty", arrayName));
        return 0;
    }
    const int64_t last = static_cast<int64_t>(array.size()) - 1;
    // Widened before subtracting, since taking 1 from the smallest int32_t would overflow in 32
    // bits.
    int64_t index = static_cast<int64_t>(watchTimes) - 1;
    if (index < 0) index = 0;
    if (index > last) index = last;
    return array[static_cast<std::size_t>(index)];
}

// The local static is made on the first call and lives until the program ends, so the returned
// reference can be kept, and the type does not depend on the order in which globals of different
// source files are initialised.
const TableType& GameConfigConstant::Type() {
    static const TableType type = MakeTableType<GameConfigConstant>("GameConfigConstant");
    return type;
}

const FieldTable<GameConfigConstant>& GameConfigConstant::JsonFields() {
    // The constants sit one level down, under "config". Because that member is optional, a reader
    // must test it before use: an absent object is distinct from a present one whose values are
    // all defaults.
    static const auto fields = FieldTable<GameConfigConstant>("GameConfigConstant").Field("config", &GameConfigConstant::config);
    return fields;
}

}  // namespace config
