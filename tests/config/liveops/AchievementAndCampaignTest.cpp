/*
 * Checks the achievement and campaign tables, which are loaded from JSON whose rule strings tie a
 * quest or achievement to the metrics of the same group. The tests pin which lists keep the order
 * of the text and which are sorted, how often an item appears under a metric, and which lookups
 * throw. The campaign tests also cover the pairing of reward arrays and the messages of loads that
 * must fail. Both tables are loaded anew in each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TableFixtures.h"
#include "config/liveops/CampaignConfig.h"
#include "config/liveops/JsonAchievementConfig.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/MissingKeyError.h"
#include "core/Errors.h"
#include "support/core/LogCapture.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

// Reduces a list of pointers to ids, so that order and repeats can be compared with a plain
// vector. The pointers are read without a null check.
template <class Item>
std::vector<int32_t> Ids(const std::vector<const Item*>& items) {
    std::vector<int32_t> ids;
    for (const auto* item : items) ids.push_back(item->id);
    return ids;
}

// The rows stand in the order 3, 1, 2, 4, so text order, id order and display order can be told
// apart. Achievement 1 has two rules, achievement 4 has none, and no rule belongs to the group of
// metric 16.
const char* const kAchievements = R"({
  "achievements": {
    "3": {"id": 3, "properties": ["g=0 c=4005;HARD gt=1 i=0 t=a"], "rewardType": "Crystal", "rewardValue": 200,
          "order": 2},
    "1": {"id": 1, "properties": ["g=8 c= gt=100 i=0 t=a", "g=8 c= gt=200 i=0 t=a"], "rewardType": "Crystal",
          "order": 1},
    "2": {"id": 2, "properties": ["g=0 c=4005;NORMAL gt=1 i=0 t=a"], "rewardType": "Soul", "order": 2},
    "4": {"id": 4, "properties": [], "rewardType": "Crystal", "order": 0}
  },
  "metrics": {"0": {"id": 0, "propertyGroup": 0}, "8": {"id": 8, "propertyGroup": 8},
              "16": {"id": 16, "propertyGroup": 16}}
})";

TEST(JsonAchievementConfigTest, AMetricListsTheAchievementsOfItsGroupOncePerRule) {
    const auto table = LoadTable<JsonAchievementConfig>(kAchievements);
    struct Case {
        int32_t metric;
        std::vector<int32_t> achievements;
    };
    // Achievement 1 is listed twice under metric 8 because both of its strings have g=8. Metric 16
    // exists but has no rules, while metric 5 is not in the table; both give an empty list and
    // neither throws.
    const Case cases[] = {{0, {3, 2}}, {8, {1, 1}}, {16, {}}, {5, {}}};
    for (const auto& c : cases) {
        EXPECT_EQ(Ids(table->GetListAchievementWithMetric(c.metric)), c.achievements) << c.metric;
    }
    // Equal addresses show that repeated calls return the same list and not a new copy.
    EXPECT_EQ(&table->GetListAchievementWithMetric(0), &table->GetListAchievementWithMetric(0));
    // Both rules of achievement 1 are stored under its id and the last one stays, so the value is
    // 200 and not 100.
    EXPECT_EQ(table->GetAchievementPropertyItem(1).activationValue, 200);
}

TEST(JsonAchievementConfigTest, TheDisplayListIsByOrderAndEqualOrdersKeepTextOrder) {
    const auto table = LoadTable<JsonAchievementConfig>(kAchievements);
    // The orders are 0, 1, 2 and 2. Achievements 3 and 2 tie, and 3 comes first as it does in the
    // text, so the sort has to be stable.
    EXPECT_EQ(Ids(table->GetListAllAchievementItems()), (std::vector<int32_t>{4, 1, 3, 2}));
    std::vector<int32_t> inText;
    for (const auto& achievement : table->ListAllAchievements()) inText.push_back(achievement.id);
    EXPECT_EQ(inText, (std::vector<int32_t>{3, 1, 2, 4}));
    // Four rule strings leave three properties, since the two of achievement 1 share one id.
    EXPECT_EQ(table->ListAllProperties().size(), 3u);
    EXPECT_EQ(table->ListAllMetrics().size(), 3u);
}

TEST(JsonAchievementConfigTest, LookupsAndFailures) {
    const auto table = LoadTable<JsonAchievementConfig>(kAchievements);
    EXPECT_EQ(table->GetAchievementItem(3).GetReward().value, 200);
    EXPECT_THROW(table->GetAchievementItem(9), MissingKeyError);
    // Achievement 4 exists, but its empty list of strings gave it no rule to find.
    EXPECT_THROW(table->GetAchievementPropertyItem(4), MissingKeyError);
    const test_support::LogCapture log;
    // The string has a single token, so the group reads well and the second part, the cookies, is
    // the first to fail.
    EXPECT_THROW(LoadTable<JsonAchievementConfig>(R"({"achievements": {"1": {"id": 1, "properties": ["g=1"]}}})"),
                 core::FormatError);
    EXPECT_TRUE(log.HasError("Error parsing 'cookies' for property 'g=1'."));
    // Leaving "properties" out is an error, unlike the empty list of achievement 4, which loads.
    EXPECT_THROW(LoadTable<JsonAchievementConfig>(R"({"achievements": {"1": {"id": 1}}})"), core::NullReferenceError);
}

// Within each day the higher "order" is written first, so a sorted list differs from one in text
// order. Quest 102 has three reward kinds but only two values.
const char* const kCampaign = R"({
  "constants": {"0": {"durationByDay": 7}},
  "masterQuests": {
    "902": {"id": 902, "day": 9, "order": 2, "properties": ["g=10 c= gt=14 i=0 t=c"],
            "rewardType": ["RandomPet"], "rewardValue": [2], "rewardQuantity": [1]},
    "901": {"id": 901, "day": 9, "order": 1, "properties": ["g=10 c= gt=7 i=0 t=c"],
            "rewardType": ["RandomPet"], "rewardValue": [1], "rewardQuantity": [1]}
  },
  "quests": {
    "102": {"id": 102, "day": 1, "order": 2, "properties": ["g=1 c=1;3;NORMAL gt=1 i=0 t=c"],
            "rewardType": ["Crystal", "Soul", "Crystal"], "rewardValue": [0, 0], "rewardQuantity": [20, 2000, 5]},
    "101": {"id": 101, "day": 1, "order": 1, "properties": ["g=0 c= gt=1 i=0 t=c"],
            "rewardType": [], "rewardValue": [], "rewardQuantity": []},
    "701": {"id": 701, "day": 7, "order": 1, "properties": ["g=10 c= gt=1 i=0 t=c"],
            "rewardType": ["Soul"], "rewardValue": [0], "rewardQuantity": [100]}
  },
  "metrics": {"0": {"id": 0, "propertyGroup": 0, "lifetime": 1}, "10": {"id": 10, "propertyGroup": 10},
              "5": {"id": 5, "propertyGroup": 5}}
})";

TEST(CampaignConfigTest, DaysMasterQuestsAndTheLatestDay) {
    const auto table = LoadTable<CampaignConfig>(kCampaign);
    // The master quests are on day 9, yet the latest day is 7 and day 9 lists nothing: only the
    // day quests count for both.
    EXPECT_EQ(table->GetLastestDay(), 7);
    EXPECT_EQ(Ids(table->GetQuestsByDay(1)), (std::vector<int32_t>{101, 102}));
    EXPECT_EQ(Ids(table->GetQuestsByDay(7)), (std::vector<int32_t>{701}));
    EXPECT_TRUE(table->GetQuestsByDay(9).empty());
    EXPECT_EQ(Ids(table->GetMasterQuests()), (std::vector<int32_t>{901, 902}));
    // These two lists keep the text order, while the lists by day and of master quests above are
    // sorted by "order". In the full list the master quests come first.
    EXPECT_EQ(Ids(table->GetDayQuests()), (std::vector<int32_t>{102, 101, 701}));
    EXPECT_EQ(Ids(table->GetAllQuests()), (std::vector<int32_t>{902, 901, 102, 101, 701}));
    EXPECT_EQ(table->GetConstants().durationByDay, 7);
    // The enum is written as a number in the text: lifetime 1 reads as EventTime.
    EXPECT_EQ(table->metrics.Find("0")->lifetime, LifetimeMode::EventTime);
}

TEST(CampaignConfigTest, MetricsListTheQuestsAndMasterQuestsOfTheirGroup) {
    const auto table = LoadTable<CampaignConfig>(kCampaign);
    struct Case {
        int32_t metric;
        std::vector<int32_t> quests;
    };
    // In the order the rules were added: the day quests first.
    const Case cases[] = {{10, {701, 902, 901}}, {0, {101}}, {5, {}}, {3, {}}};
    for (const auto& c : cases) EXPECT_EQ(Ids(table->GetQuestWithMetric(c.metric)), c.quests) << c.metric;
    // The cookies of "c=1;3;NORMAL" are split at the semicolons and stay strings, numbers
    // included.
    EXPECT_EQ(table->GetPropertyItem(102).cookies, (std::vector<std::string>{"1", "3", "NORMAL"}));
    EXPECT_THROW(table->GetPropertyItem(103), MissingKeyError);
    // Three day quests and two master quests with one rule each, under five different ids.
    EXPECT_EQ(table->GetAllProperties().size(), 5u);
}

TEST(CampaignConfigTest, RewardsStopAtTheShortestArray) {
    const auto table = LoadTable<CampaignConfig>(kCampaign);
    const auto* quest = table->quests.Find("102");
    // The arrays hold 3 kinds, 2 values and 3 quantities, so two rewards are made and the last
    // Crystal, with quantity 5, is dropped. The assertion stops the test before the elements are
    // indexed.
    ASSERT_EQ(quest->RewardItems.size(), 2u);
    EXPECT_EQ(quest->RewardItems[0].type, userdata::ItemType::Crystal);
    EXPECT_EQ(quest->RewardItems[0].quantity, 20);
    EXPECT_EQ(quest->RewardItems[1].type, userdata::ItemType::Soul);
    EXPECT_EQ(quest->RewardItems[1].quantity, 2000);
    EXPECT_TRUE(table->quests.Find("101")->RewardItems.empty());
}

TEST(CampaignConfigTest, TheLoadFails) {
    // Makes a quest with one valid rule and leaves the reward columns to the caller, so a case
    // fails for the reason it is meant to show.
    const auto quest = [](const char* id, const char* extra) {
        return std::string(R"({"id": )") + id + R"(, "properties": ["g=0 c= gt=1 i=0 t=c"], )" + extra + "}";
    };
    const std::string rewards = R"("rewardType": [], "rewardValue": [], "rewardQuantity": [])";
    struct Case {
        std::string text;
        const char* message;
    };
    // The row keys "1" and "2" differ in the first case; the clash is on the "id" member. That is
    // also why two strings in one quest end this load, where an achievement just keeps the last
    // one.
    const Case cases[] = {
        // A quest and a master quest sharing an id.
        {R"({"quests": {"1": )" + quest("5", rewards.c_str()) + R"(}, "masterQuests": {"2": )" +
             quest("5", rewards.c_str()) + "}}",
         "An item with the same key has already been added. Key: 5"},
        // Two strings give the quest's id twice.
        {R"({"quests": {"1": {"id": 6, "properties": ["g=0 c= gt=1 i=0 t=c", "g=1 c= gt=1 i=0 t=c"], )" + rewards +
             "}}}",
         "An item with the same key has already been added. Key: 6"},
        {R"({"quests": {"1": )" + quest("7", R"("rewardType": [], "rewardValue": [])") + "}}",
         "The rewards of campaign quest 7 are null"},
        {R"({"quests": {"1": )" + quest("8", R"("rewardType": ["Gems"], "rewardValue": [1], "rewardQuantity": [1])") +
             "}}",
         "Requested value 'Gems' was not found in enum 'ItemType'"},
    };
    for (const auto& c : cases) {
        try {
            LoadTable<CampaignConfig>(c.text);
            // Records a failure without throwing, so the handler below does not take it for the
            // expected error.
            ADD_FAILURE() << "loaded " << c.text;
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), c.message) << c.text;
        }
    }
    // An empty object still loads. Asking for the constants then throws, while the latest day is
    // 0.
    const auto empty = LoadTable<CampaignConfig>("{}");
    EXPECT_THROW(empty->GetConstants(), MissingKeyError);
    EXPECT_EQ(empty->GetLastestDay(), 0);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
