#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/registry/TableMaps.h"
#include "userdata/records/ArenaAndRaidRecords.h"
#include "userdata/records/ItemInfo.h"

// The arena's season-end and promotion reward rows and the rules that turn a
// standing into a row and a row into reward items.
namespace config {

// How many of each reward kind a season-end standing earns.
struct SeasonalRankRewardValue {
    // An ArenaTier member name.
    std::string tier;
    // The division below CHAMPION; a leaderboard bucket (1, 2, 3, 10, 50, 51)
    // in CHAMPION.
    int32_t rank = 0;
    int32_t cosmeticCard = 0;
    int32_t equipmentCard = 0;
    int32_t runeCard = 0;
    int32_t petCard = 0;
    int32_t crystal = 0;
    int32_t craftingMaterial = 0;

    static const FieldTable<SeasonalRankRewardValue>& JsonFields();

    // BRONZE, logged once, for a name that names no tier.
    userdata::ArenaTier GetRankTier() const;
};

// The configurations the card kinds of a standing draw from.
struct SeasonalRankRewardId {
    int32_t cosmeticCard = 0;
    int32_t equipmentCard = 0;
    int32_t runeCard = 0;
    int32_t petCard = 0;
    int32_t craftingMaterial = 0;
    std::string tier;
    int32_t rank = 0;

    static const FieldTable<SeasonalRankRewardId>& JsonFields();

    userdata::ArenaTier GetRankTier() const;
};

// The reward of reaching a rank.
struct PromotionRankRewardValue {
    std::string tier;
    int32_t rank = 0;
    int32_t RankID = 0;
    int32_t cosmeticID = 0;
    int32_t cosmeticQ = 0;
    int32_t equipmentID = 0;
    int32_t equipmentQ = 0;
    int32_t runeID = 0;
    int32_t runeQ = 0;
    int32_t petID = 0;
    int32_t petQ = 0;
    // Crystals paid: an amount.
    int32_t crystalID = 0;
    int32_t MaterialID = 0;
    int32_t MaterialQ = 0;

    static const FieldTable<PromotionRankRewardValue>& JsonFields();

    userdata::ArenaTier GetRankTier() const;
    int32_t GetRankDivision() const { return rank; }
    int32_t GetRankID() const { return RankID; }
};

// Orders a season's rows by rank, rows of rank 0 last.
template <class Row>
bool ComesBeforeInSeason(const Row& a, const Row& b) {
    if ((a.rank == 0) != (b.rank == 0)) return b.rank == 0;
    return a.rank < b.rank;
}

// The row rank a standing takes: the division below CHAMPION; in CHAMPION
// the place up to 3, then 10 up to place 10, 50 up to place 50 and 51 for
// every later place.
int32_t ArenaRewardRank(userdata::ArenaTier tier, int32_t place, int32_t division);

// The items of a value row with its id row: equipment, cosmetic, rune, pet
// cards, crafting material, then crystals, each when its count is above 0.
std::vector<userdata::ItemInfo> ArenaSeasonItems(const SeasonalRankRewardValue& value, const SeasonalRankRewardId& ids);

// The items of a promotion row in the same order; none for a null row.
std::vector<userdata::ItemInfo> PromotionItems(const PromotionRankRewardValue* row);

}  // namespace config
