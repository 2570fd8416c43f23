/*
 * Checks the login gift table, in which each sheet named "lv" plus a number holds the gifts for
 * heroes from that level on. Loading turns sheet names into levels and sorts the gifts by day; a
 * lookup then picks the sheet for a hero's level. The tests also cover the daily rewards, which
 * are not sorted, reward kinds that are unknown, and names or rows that end the load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TableFixtures.h"
#include "config/liveops/DailyLoginConfig.h"
#include "config/registry/ConfigDataError.h"
#include "core/Errors.h"
#include "support/core/LogCapture.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

// Quantities name the sheet a gift comes from: 1xx lv1, 10xx lv10.
const char* const kLogin = R"({
  "lv1": {"a": {"day": 2, "rewardType": "Soul", "configId": 0, "quantity": 102},
          "b": {"day": 1, "rewardType": "Crystal", "configId": 0, "quantity": 101}},
  "lvl5": {"a": {"day": 1, "quantity": 501}},
  "lv10": {"a": {"day": 3, "rewardType": "RandomEquipment", "configId": 30.9, "quantity": 1003},
           "b": {"day": 1, "rewardType": "Soul", "quantity": 1001, "unknown": true}},
  "dailyReward": {"1": {"watchCount": 2, "rewardType": "Crystal", "quantity": 50},
                  "2": {"watchCount": 1, "rewardType": "VideoTicket", "quantity": 1}}
})";

// Reduces gifts to their quantities, which are distinct within each table here and so identify
// both the gift and its place.
std::vector<int32_t> Quantities(const std::vector<DailyLoginGift>& gifts) {
    std::vector<int32_t> quantities;
    for (const auto& gift : gifts) quantities.push_back(gift.quantity);
    return quantities;
}

TEST(DailyLoginConfigTest, AHeroGetsTheGiftsOfTheGreatestLevelNotAboveItsOwn) {
    const test_support::LogCapture log;
    const auto table = LoadTable<DailyLoginConfig>(kLogin);
    struct Case {
        int32_t level;
        std::vector<int32_t> quantities;
    };
    // Levels below 1 still get the lv1 gifts, and level 9 stays with them because the next sheet
    // starts at 10. Quantity 101 comes first although the text has 102 first, since 101 is for day
    // 1.
    const Case cases[] = {
        {-3, {101, 102}}, {0, {101, 102}}, {1, {101, 102}}, {9, {101, 102}}, {10, {1001, 1003}}, {99, {1001, 1003}},
    };
    for (const auto& c : cases) EXPECT_EQ(Quantities(table->GetDailyLoginGifts(c.level)), c.quantities) << c.level;
    // Levels 12 and 10 lead to the same sheet, and the same stored list is returned for both.
    EXPECT_EQ(&table->GetDailyLoginGifts(12), &table->GetDailyLoginGifts(10));
    // A real is cut toward zero; keys without a member are skipped.
    EXPECT_EQ(table->GetDailyLoginGifts(10)[1].configId, 30);
    // lvl5 is logged once; dailyReward holds no "lv" and is skipped quietly.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Sheet invalid: lvl5"});
}

TEST(DailyLoginConfigTest, TheDailyRewardsKeepTheirTextOrder) {
    const test_support::LogCapture log;
    const auto table = LoadTable<DailyLoginConfig>(kLogin);
    const auto& rewards = table->GetDailyRewardInfos();
    ASSERT_EQ(rewards.size(), 2u);
    // The row with watch count 2 stays ahead of the one with 1, so these rows are not sorted.
    EXPECT_EQ(rewards[0].watchCount, 2);
    EXPECT_EQ(rewards[1].ParseToItemInfo().type, userdata::ItemType::VideoTicket);
    EXPECT_EQ(rewards[1].GetItemType(), userdata::ItemType::VideoTicket);
}

TEST(DailyLoginConfigTest, GiftsOfOneDayKeepTheirTextOrder) {
    const auto table = LoadTable<DailyLoginConfig>(R"({"lv1": {
        "a": {"day": 2, "quantity": 1}, "b": {"day": 1, "quantity": 2}, "c": {"day": 2, "quantity": 3},
        "d": {"day": 1, "quantity": 4}}})");
    // Day 1 has quantities 2 and 4, day 2 has 1 and 3. Each pair keeps its text order, which a
    // sort that is not stable would not guarantee.
    EXPECT_EQ(Quantities(table->GetDailyLoginGifts(0)), (std::vector<int32_t>{2, 4, 1, 3}));
}

TEST(DailyLoginConfigTest, UnknownRewardKinds) {
    const test_support::LogCapture log;
    DailyLoginGift gift;
    gift.rewardType = "Crystals";
    gift.configId = 4;
    // The two ways of reading a kind differ: GetItemType throws on an unknown name, while
    // ParseToItemInfo logs it and returns Invalid.
    EXPECT_THROW(gift.GetItemType(), core::FormatError);
    EXPECT_EQ(gift.ParseToItemInfo().type, userdata::ItemType::Invalid);
    EXPECT_TRUE(log.HasError("parse item type error: Crystals"));
}

TEST(DailyLoginConfigTest, ALevelGivenTwiceOrARowOfTheWrongKindEndsTheLoad) {
    struct Case {
        const char* text;
        const char* message;
    };
    // "lv0" clashes although it is the only sheet, so level 0 is already taken when the sheets are
    // read. "lv010" clashes with "lv10" because the level is compared as a number.
    const Case cases[] = {
        {R"({"lv0": {}})", "An item with the same key has already been added. Key: 0"},
        {R"({"lv10": {}, "lv010": {}})", "An item with the same key has already been added. Key: 10"},
        {R"({"lv2": {"a": {"day": "two"}}})", nullptr},
        {R"({"lv2": {"a": {"day": true}}})", nullptr},
        {R"({"lv2": ["a"]})", "The sheet 'lv2' is not a JSON object"},
    };
    for (const auto& c : cases) {
        try {
            LoadTable<DailyLoginConfig>(c.text);
            ADD_FAILURE() << "loaded " << c.text;
        } catch (const std::exception& error) {
            // A null message means that any standard exception will do and its text is not
            // checked.
            if (c.message != nullptr) {
                EXPECT_STREQ(error.what(), c.message) << c.text;
            }
        }
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
