#pragma once

#include <string>
#include <vector>

#include "userdata/records/ItemInfo.h"

namespace config {
class ArenaConfig;
struct PromotionRankRewardValue;
struct SeasonalRankRewardValue;
}  // namespace config

namespace features {

// One row of a season's reward list: the rank it pays for in words and its
// items. A row of rank 0 pays for every rank past the row before it.
class RewardListRowData {
public:
    RewardListRowData(const config::ArenaConfig& table, const config::SeasonalRankRewardValue& row,
                      const config::SeasonalRankRewardValue* before, int32_t seasonCode);

    const std::string& GetRankText() const { return text; }
    const std::vector<userdata::ItemInfo>& GetRewards() const { return reward; }
    const config::SeasonalRankRewardValue& GetRankRewardInfo() const { return *rankRewardValue; }

    // "ARENA_REWARD_LIST_ROW_FORMAT_2" and the rank before for a rank-0 row;
    // below the champions "DIVISION" and the division; a champion's place 1
    // to 3 "ARENA_RANK", to 50 "ARENA_REWARD_LIST_ROW_FORMAT_1", past it
    // "ARENA_REWARD_LIST_ROW_FORMAT_2" and the place before; the keys
    // localised, a blank before the number.
    static std::string RankText(const config::SeasonalRankRewardValue& row, const config::SeasonalRankRewardValue* before);

private:
    std::vector<userdata::ItemInfo> reward;
    std::string text;
    const config::SeasonalRankRewardValue* rankRewardValue;
};

// One row of the promotion reward list: the rank reached and its items.
class RewardPromotionListRowData {
public:
    RewardPromotionListRowData(const config::ArenaConfig& table, const config::PromotionRankRewardValue& row,
                               const config::PromotionRankRewardValue* before);

    const std::string& GetRankText() const { return text; }
    const std::vector<userdata::ItemInfo>& GetRewards() const { return reward; }
    const config::PromotionRankRewardValue& GetRankRewardInfo() const { return *rankRewardValue; }

    // "ARENA_REWARD_LIST_ROW_FORMAT_2" and the rank before for a rank-0 row,
    // "ARENA_RANK" and the rank for the champions, else "DIVISION" and the
    // division.
    static std::string RankText(const config::PromotionRankRewardValue& row, const config::PromotionRankRewardValue* before);

private:
    std::vector<userdata::ItemInfo> reward;
    std::string text;
    const config::PromotionRankRewardValue* rankRewardValue;
};

}  // namespace features
