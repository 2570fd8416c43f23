/*
 * Puts the rank of a reward row into words as the row is built, for the season list and for the
 * promotion list. Both constructors fetch the items from the arena table and pass the row and the
 * one before it to their RankText, which chooses a text key and a number for Worded to join.
 */
#include "features/arena/ui/RewardListRowData.h"

#include <fmt/format.h>

#include "config/dungeon/arena/ArenaConfig.h"
#include "config/dungeon/rewards/SeasonalRankRewards.h"
#include "features/arena/ui/ArenaTexts.h"

namespace features {

namespace {

constexpr int32_t kLastNamedChampionPlace = 3;
constexpr int32_t kLastTopChampionPlace = 50;

std::string Worded(const char* key, int32_t number) { return fmt::format("{0} {1}", ArenaText(key), number); }

}  // namespace

// Keeps a pointer to the row, not a copy, so the config row must outlive this object.
RewardListRowData::RewardListRowData(const config::ArenaConfig& table, const config::SeasonalRankRewardValue& row,
                                     const config::SeasonalRankRewardValue* before, int32_t seasonCode)
    : reward(table.GetItemInfos(row, seasonCode)), text(RankText(row, before)), rankRewardValue(&row) {}

std::string RewardListRowData::RankText(const config::SeasonalRankRewardValue& row, const config::SeasonalRankRewardValue* before) {
    // Tested first, because a rank of 0 would otherwise pass as a division or a top place.
    if (row.rank == 0 && before != nullptr) return Worded("ARENA_REWARD_LIST_ROW_FORMAT_2", before->rank);
    if (row.GetRankTier() != userdata::ArenaTier::CHAMPION) return Worded("DIVISION", row.rank);
    if (row.rank <= kLastNamedChampionPlace) return Worded("ARENA_RANK", row.rank);
    if (row.rank <= kLastTopChampionPlace) return Worded("ARENA_REWARD_LIST_ROW_FORMAT_1", row.rank);
    // A champion row of rank 51 lands here and reads with 50, the last place ahead of it.
    return Worded("ARENA_REWARD_LIST_ROW_FORMAT_2", row.rank - 1);
}

RewardPromotionListRowData::RewardPromotionListRowData(const config::ArenaConfig& table, const config::PromotionRankRewardValue& row,
                                                       const config::PromotionRankRewardValue* before)
    : reward(table.GetItemInfos(&row)), text(RankText(row, before)), rankRewardValue(&row) {}

std::string RewardPromotionListRowData::RankText(const config::PromotionRankRewardValue& row,
                                                 const config::PromotionRankRewardValue* before) {
    if (row.rank == 0 && before != nullptr) return Worded("ARENA_REWARD_LIST_ROW_FORMAT_2", before->rank);
    if (row.GetRankTier() == userdata::ArenaTier::CHAMPION) return Worded("ARENA_RANK", row.rank);
    return Worded("DIVISION", row.rank);
}

}  // namespace features
