/*
 * Feeds JSON sheets to ArenaConfig and checks the rewards it hands out per season, per day and per
 * promotion, along with its scale factors and its CheckError pass. A seasonal reward joins two
 * sheets of one season: the Value sheet gives amounts and the Id sheet says which item is meant,
 * with tier and rank linking the rows. Results pass through Items, which turns them into
 * comparable values, and ThrownBy turns exceptions into a kind and a message that can be compared.
 * LogCapture covers bad data that is reported without an exception.
 */
#include <gtest/gtest.h>

#include "support/core/LogCapture.h"
#include "../TableFixtures.h"
#include "config/dungeon/arena/ArenaConfig.h"
#include "config/registry/MissingKeyError.h"
#include "support/core/Thrown.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;
using test_support::ThrownBy;
using userdata::ArenaTier;
using userdata::ItemInfo;
using userdata::ItemType;

// A plain copy of the three reward fields under test, with the equality and printing that gtest
// needs to compare whole lists and show a mismatch.
struct Item {
    ItemType type;
    int32_t value;
    int32_t quantity;
    friend bool operator==(const Item&, const Item&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Item& i) {
        return out << "(" << static_cast<int>(i.type) << ", " << i.value << ", " << i.quantity << ")";
    }
};

// Keeps the order of the source list, so the comparisons below also pin the order in which rewards
// are handed out.
std::vector<Item> Items(const std::vector<ItemInfo>& infos) {
    std::vector<Item> items;
    for (const auto& info : infos) items.push_back({info.type, info.value, info.quantity});
    return items;
}

// Value sheets for seasons 3 and 7; CHAMPION buckets in season 7.
constexpr const char* kSeasons = R"({
    "seasonalRewardsValue_3": {"a": {"tier": "GOLD", "rank": 1, "crystal": 30}},
    "seasonalRewardsId_3": {"a": {"tier": "GOLD", "rank": 1}},
    "seasonalRewardsValue_7": {
        "c0": {"tier": "CHAMPION", "rank": 0, "crystal": 1},
        "c51": {"tier": "CHAMPION", "rank": 51, "crystal": 51},
        "c2": {"tier": "CHAMPION", "rank": 2, "crystal": 2},
        "c1": {"tier": "CHAMPION", "rank": 1, "crystal": 1000, "equipmentCard": 2, "cosmeticCard": 1, "runeCard": 3,
               "petCard": 1, "craftingMaterial": 5},
        "c3": {"tier": "CHAMPION", "rank": 3, "crystal": 3},
        "c10": {"tier": "CHAMPION", "rank": 10, "crystal": 10},
        "c50": {"tier": "CHAMPION", "rank": 50, "crystal": 50},
        "d3": {"tier": "DIAMOND", "rank": 3, "crystal": 200},
        "g1": {"tier": "GOLD", "rank": 1, "crystal": 70}},
    "seasonalRewardsId_7": {
        "c1": {"tier": "CHAMPION", "rank": 1, "equipmentCard": 11, "cosmeticCard": 14, "runeCard": 3, "petCard": 2,
               "craftingMaterial": 4},
        "c2": {"tier": "CHAMPION", "rank": 2}, "c3": {"tier": "CHAMPION", "rank": 3},
        "c10": {"tier": "CHAMPION", "rank": 10}, "c50": {"tier": "CHAMPION", "rank": 50},
        "c51": {"tier": "CHAMPION", "rank": 51}, "c0": {"tier": "CHAMPION", "rank": 0},
        "d3": {"tier": "DIAMOND", "rank": 3}, "g1": {"tier": "GOLD", "rank": 1}},
    "xseasonalRewardsValue_2": {"a": {"tier": "GOLD", "rank": 1, "crystal": 5}}})";

TEST(ArenaSeasonRewardsTest, StandingsTakeTheirRowByTierDivisionAndPlace) {
    auto table = LoadTable<ArenaConfig>(kSeasons);
    struct Case {
        ArenaTier tier;
        // Selects the row for CHAMPION; the DIAMOND cases give the same 200 crystals at places 1
        // and 900.
        int place;
        // Matched against the row's rank outside CHAMPION: DIAMOND division 3 finds row d3, while
        // division 2 has no row and pays nothing.
        int division;
        int crystals;  // of the row the standing takes; 0: no reward
    };
    // CHAMPION ranks act as upper bounds of place buckets: place 4 takes the row of rank 10, place
    // 11 that of rank 50, and anything past 50 the row of rank 51. The rows carry distinct crystal
    // amounts, so the amount tells which row was taken.
    const Case cases[] = {
        {ArenaTier::CHAMPION, 1, 1, 1000}, {ArenaTier::CHAMPION, 2, 1, 2},    {ArenaTier::CHAMPION, 3, 1, 3},
        {ArenaTier::CHAMPION, 4, 1, 10},   {ArenaTier::CHAMPION, 10, 1, 10},  {ArenaTier::CHAMPION, 11, 1, 50},
        {ArenaTier::CHAMPION, 50, 1, 50},  {ArenaTier::CHAMPION, 51, 1, 51},  {ArenaTier::CHAMPION, 1000, 1, 51},
        {ArenaTier::DIAMOND, 1, 3, 200},   {ArenaTier::DIAMOND, 900, 3, 200}, {ArenaTier::DIAMOND, 1, 2, 0},
    };
    for (const Case& c : cases) {
        const auto items = Items(table->GetSeasonalRewardItemInfos(c.tier, c.place, c.division, 7));
        // Crystals come last in the list and carry their amount in value, with a quantity of 1.
        const int crystals = items.empty() ? 0 : items.back().value;
        EXPECT_EQ(crystals, c.crystals) << helpers::EnumToString(c.tier) << " place " << c.place << " division " << c.division;
    }
    // For the other items, value comes from the Id sheet and quantity from the Value sheet:
    // equipmentCard is 11 in one and 2 in the other, giving {11, 2}. Cosmetics share the
    // RandomEquipment type and differ by their id.
    EXPECT_EQ(Items(table->GetSeasonalRewardItemInfos(ArenaTier::CHAMPION, 1, 1, 7)),
              (std::vector<Item>{{ItemType::RandomEquipment, 11, 2}, {ItemType::RandomEquipment, 14, 1},
                                 {ItemType::RandomRune, 3, 3}, {ItemType::RandomPet, 2, 1},
                                 {ItemType::CraftingMaterial, 4, 5}, {ItemType::Crystal, 1000, 1}}));
    // The sheet lists these rows out of order, so the bucket search depends on this sorting. A
    // rank 0 row sorted to the front would break the ascending run of bounds.
    std::vector<int32_t> ranks;
    for (const auto* row : table->GetArenaLeagueRewards(ArenaTier::CHAMPION, 7)) ranks.push_back(row->rank);
    EXPECT_EQ(ranks, (std::vector<int32_t>{1, 2, 3, 10, 50, 51, 0})) << "rank 0 goes last";
}

TEST(ArenaSeasonRewardsTest, SeasonsResolveToTheLatestEarlierSheetAndBadKeysAreSkipped) {
    test_support::LogCapture log;
    auto table = LoadTable<ArenaConfig>(kSeasons);
    EXPECT_TRUE(log.HasError("Sheet invalid: xseasonalRewardsValue_2"));
    struct Case {
        int season;
        int goldCrystals;  // -1: no usable sheet
    };
    // A season without its own sheet uses the nearest earlier one: 5 falls back to 3 and 9 to 7.
    // Season 2 has nothing before it, and the misnamed xseasonalRewardsValue_2 must not stand in
    // for it.
    for (const Case& c : {Case{5, 30}, Case{7, 70}, Case{9, 70}, Case{3, 30}, Case{2, -1}, Case{0, -1}}) {
        const auto thrown = ThrownBy([&] {
            // For the -1 cases this call throws, so the comparison below it is never reached and
            // the exception kind alone decides.
            const auto items = Items(table->GetSeasonalRewardItemInfos(ArenaTier::GOLD, 1, 1, c.season));
            EXPECT_EQ(items.at(0).value, c.goldCrystals) << "season " << c.season;
        });
        EXPECT_EQ(thrown.kind, c.goldCrystals < 0 ? "ArgumentError" : "none") << "season " << c.season;
    }
    // With no season sheets at all the error is a different one from that of a season too early
    // for the sheets present.
    EXPECT_THROW(LoadTable<ArenaConfig>("{}")->GetArenaLeagueRewards(ArenaTier::GOLD, 1), MissingKeyError);
}

TEST(ArenaSeasonRewardsTest, AValueRowWithoutItsIdRowPaysNothing) {
    auto table = LoadTable<ArenaConfig>(R"({
        "seasonalRewardsValue_0": {"a": {"tier": "SILVER", "rank": 2, "crystal": 200}, "b": {"tier": "SILVER", "rank": 3, "crystal": 200}},
        "seasonalRewardsId_0": {"a": {"tier": "SILVER", "rank": 2}}})");
    // Season 4 resolves to sheet 0. Place 9 does not matter here, since division 2 picks the row.
    EXPECT_EQ(Items(table->GetSeasonalRewardItemInfos(ArenaTier::SILVER, 9, 2, 4)),
              (std::vector<Item>{{ItemType::Crystal, 200, 1}}));
    // Division 3 has 200 crystals in the Value sheet, yet nothing is paid, not even the crystals
    // that need no id.
    EXPECT_TRUE(table->GetSeasonalRewardItemInfos(ArenaTier::SILVER, 9, 3, 4).empty());
    EXPECT_EQ(ThrownBy([&] { table->CheckError(); }).message, "Not found reward Id") << "the sheets differ in length";
}

TEST(ArenaConfigTest, CheckErrorNamesTheFirstRowWithoutReward) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The third text has sheets of equal length, so it passes the length check and fails on the
    // row itself, because "Gold" does not match GOLD. The last text passes although its daily
    // reward fills slot 2 and leaves slot 1 empty; its empty message stands for no exception.
    const Case cases[] = {
        {R"({"dailyRewards": {"1": {"participate": 3}}})", "Not found reward for participate 3"},
        {R"({"seasonalRewardsValue_1": {"a": {"tier": "GOLD", "rank": 1}}})", "Not found reward Id"},
        {R"({"seasonalRewardsValue_1": {"a": {"tier": "GOLD", "rank": 3}},
             "seasonalRewardsId_1": {"a": {"tier": "Gold", "rank": 3}}})",
         "Not found reward GOLD 3"},
        {R"({"dailyRewards": {"1": {"participate": 1, "itemType2": "Soul", "itemValue2": 2000}},
             "seasonalRewardsValue_1": {"a": {"tier": "GOLD", "rank": 3}},
             "seasonalRewardsId_1": {"a": {"tier": "GOLD", "rank": 3}}})",
         ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThrownBy([&] { LoadTable<ArenaConfig>(c.text)->CheckError(); }).message, c.message) << c.text;
    }
}

TEST(ArenaConfigTest, DailyRewardsTiersRunesAndPromotions) {
    auto table = LoadTable<ArenaConfig>(R"({
        "constant": {"1": {"levelUnlock": 14, "tierEnableRune": "PLATIN"}},
        "dailyRewards": {"b": {"participate": 5, "itemType1": "Soul", "itemValue1": 10000, "itemType2": "RandomRune", "itemValue2": 3},
                         "a": {"participate": 1, "itemType1": "Soul", "itemValue1": 2000, "itemType3": "Souls", "itemValue3": 9}},
        "scalePowerByTier": {"g": {"tier": "GOLD", "hpMultiplier": 1.5}},
        "runes": {"p": {"runeType": "POWER", "runePower": 0.2}, "x": {"runeType": "SPEED"}},
        "PromotionArenaRankReward": {
            "1": {"tier": "BRONZE", "rank": 5, "RankID": 1, "crystalID": 10},
            "2": {"tier": "BRONZE", "rank": 4, "RankID": 2, "runeID": 3, "runeQ": 2},
            "3": {"tier": "SILVER", "rank": 5, "RankID": 6, "equipmentID": 11, "equipmentQ": 1, "cosmeticID": 14,
                  "cosmeticQ": 1, "petID": 1, "petQ": 1, "MaterialID": 3, "MaterialQ": 4, "crystalID": 40}}})");
    // Created after the load, so the errors found in it come from the getters called below.
    test_support::LogCapture log;
    EXPECT_EQ(table->GetArenaConstantConfig().battleTime, 120) << "the default duel length";
    // "PLATIN" is not a tier name, and the getter answers CHAMPION instead of throwing.
    EXPECT_EQ(table->GetArenaConstantConfig().GetTierEnableRune(), ArenaTier::CHAMPION);
    // Sorted by participate and not by JSON order: key "b" with 5 is listed first but comes out
    // second.
    const auto& daily = table->GetArenaDailyRewardInfos();
    ASSERT_EQ(daily.size(), 2u);
    EXPECT_EQ(daily[0]->participate, 1);
    EXPECT_EQ(Items(daily[0]->GetItemInfos()), (std::vector<Item>{{ItemType::Soul, 2000, 1}})) << "a bad type is skipped";
    EXPECT_TRUE(log.HasError("Souls"));
    EXPECT_EQ(table->GetArenaDailyRewardInfo(5)->itemValue1, 10000);
    // The lookup needs an exact participate count; 2 does not fall back to the row for 1.
    EXPECT_EQ(table->GetArenaDailyRewardInfo(2), nullptr);

    const auto gold = table->GetArenaScalePowerByTierInfo(ArenaTier::GOLD);
    EXPECT_EQ(gold.hpMultiplier, 1.5);
    EXPECT_EQ(gold.attackMultiplier, 20.0) << "an omitted factor keeps 20";
    // A tier without a row gets a full set of default factors, not an error.
    EXPECT_EQ(table->GetArenaScalePowerByTierInfo(ArenaTier::DIAMOND).opponentDefMultiplier, 20.0);

    const auto runes = table->GetArenaRuneInfos();
    ASSERT_EQ(runes.size(), 2u);
    EXPECT_EQ(runes[1]->GetRuneType(), arena::RuneType::POWER) << "a rune name that does not parse";

    std::vector<int32_t> bronze;
    for (const auto* row : table->GetArenaPromotionRewards(ArenaTier::BRONZE)) bronze.push_back(row->GetRankID());
    // Rank 4 (RankID 2) comes before rank 5 (RankID 1), the reverse of the JSON order.
    EXPECT_EQ(bronze, (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(Items(table->GetItemInfos(table->GetArenaPromotionReward(2))), (std::vector<Item>{{ItemType::RandomRune, 3, 2}}));
    // Promotion rows hold id and quantity side by side, but crystalID is the amount itself, so 40
    // becomes {Crystal, 40, 1}.
    EXPECT_EQ(Items(table->GetItemInfos(table->GetArenaPromotionReward(6))),
              (std::vector<Item>{{ItemType::RandomEquipment, 11, 1}, {ItemType::RandomEquipment, 14, 1},
                                 {ItemType::RandomPet, 1, 1}, {ItemType::CraftingMaterial, 3, 4}, {ItemType::Crystal, 40, 1}}));
    EXPECT_EQ(table->GetArenaPromotionReward(7), nullptr);
    EXPECT_TRUE(log.HasError("something is wrong!"));
    // A null row yields an empty list, so the result of a failed lookup can be passed straight on.
    EXPECT_TRUE(table->GetItemInfos(static_cast<const PromotionRankRewardValue*>(nullptr)).empty());

    // Loading succeeds and the bad name surfaces at the lookup, which is why the load stands
    // outside ThrownBy.
    auto badTier = LoadTable<ArenaConfig>(R"({"scalePowerByTier": {"g": {"tier": "GOLDEN"}}})");
    EXPECT_EQ(ThrownBy([&] { badTier->GetArenaScalePowerByTierInfo(ArenaTier::GOLD); }).kind, "FormatError")
        << "a tier row that names no tier has no fall-back";
}

}  // namespace
}  // namespace config
