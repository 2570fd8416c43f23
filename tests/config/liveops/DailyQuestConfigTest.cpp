/*
 * Checks the daily quest table from its smallest part upwards. A rule string is split into a
 * group, cookies, an activation rule with its value, and an initial value; loading a table then
 * files those rules under the quest's id and under each metric of the same group. Further tests
 * cover lookups and reward kinds. The last ones cover master quests with a date window, which is
 * compared with a clock that the tests set by hand, so the clock has to be in place before the
 * table is loaded.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../TableFixtures.h"
#include "config/liveops/DailyQuestConfig.h"
#include "config/registry/MissingKeyError.h"
#include "core/Errors.h"
#include "support/config/ManualClockScope.h"
#include "support/core/LogCapture.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

// One rule string and the parts it must give. The id is not among them, because it is passed to
// the parser and not read from the string.
struct GrammarCase {
    const char* properties;
    int32_t group;
    std::vector<std::string> cookies;
    const char* activationRule;
    int32_t activationValue;
    int32_t initValue;
};

TEST(QuestPropertiesGrammarTest, EachTokenFillsItsPartOfTheRule) {
    // Tokens are separated by spaces and read by position: group, cookies, activation, initial
    // value, tags. In "x=1 y=4005;;NORMAL; gt=2 z=5 w=a;b" the first gives group 1 although its
    // label is x. Only the third token's label matters, since it is the rule itself, here gt with
    // value 2.
    const GrammarCase cases[] = {
        {"g=4 c=4005 gt=30 i=0 t=daily", 4, {"4005"}, "gt", 30, 0},
        // Empty cookie pieces are dropped; the labels are not read.
        {"x=1 y=4005;;NORMAL; gt=2 z=5 w=a;b", 1, {"4005", "NORMAL"}, "gt", 2, 5},
        {"g=0 c= gt=10000 i=-3 t=", 0, {}, "gt", 10000, -3},
        // The value ends at a second "="; the rule is the label of token 3.
        {"g=7=9 c=a=b lt=1=2 i=0 t=x", 7, {"a"}, "lt", 1, 0},
    };
    for (const auto& c : cases) {
        const auto rules = ParsePropertiesStrings(12, std::vector<std::string>{c.properties});
        ASSERT_EQ(rules.PropertyItems.size(), 1u) << c.properties;
        const auto& rule = rules.PropertyItems[0];
        EXPECT_EQ(rule.id, 12) << c.properties;
        EXPECT_EQ(rule.Group(), c.group) << c.properties;
        EXPECT_EQ(rule.cookies, c.cookies) << c.properties;
        EXPECT_EQ(rule.activationRule, c.activationRule) << c.properties;
        EXPECT_EQ(rule.activationValue, c.activationValue) << c.properties;
        EXPECT_EQ(rule.initValue, c.initValue) << c.properties;
        // The rule carries the id given to the parser, and the same id is added to the list once
        // per string.
        EXPECT_EQ(rules.PropertyIds, std::vector<int32_t>{12}) << c.properties;
    }
}

// The part and the message are put together below into the expected log text, so both have to
// match the parser's wording exactly.
struct BadStringCase {
    const char* properties;
    const char* part;
    const char* message;
};

TEST(QuestPropertiesGrammarTest, AStringOffTheGrammarIsLoggedByTryAndThrown) {
    const BadStringCase cases[] = {
        // Four tokens: the unused tags token must still be there.
        {"g=4 c=4005 gt=30 i=0", "tags", "The string has 4 tokens; token 5 is missing"},
        {"g=x c= gt=30 i=0 t=d", "group", "'x' is not a 32-bit integer"},
        {"g=+4 c= gt=30 i=0 t=d", "group", "'+4' is not a 32-bit integer"},
        {"g=4 c gt=30 i=0 t=d", "cookies", "The token 'c' has no '='"},
        {"g=4 c= gt i=0 t=d", "activation rule", "The token 'gt' has no '='"},
        {"g=4 c= gt=3.5 i=0 t=d", "activation value", "'3.5' is not a 32-bit integer"},
        {"g=4 c= gt=99999999999 i=0 t=d", "activation value", "'99999999999' is not a 32-bit integer"},
        {"g=4 c= gt=3 i= t=d", "init value", "'' is not a 32-bit integer"},
        // Two spaces make an empty token, which shifts the rest.
        {"g=4  c= gt=3 i=0 t=d", "cookies", "The token '' has no '='"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so that the count of one error below belongs to this string
        // alone.
        const test_support::LogCapture log;
        try {
            ParsePropertiesStrings(1, std::vector<std::string>{c.properties});
            ADD_FAILURE() << "parsed " << c.properties;
        } catch (const core::FormatError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.properties;
        }
        const auto errors = log.Errors();
        ASSERT_EQ(errors.size(), 1u) << c.properties;
        // The log names the part that failed and the whole string, while the exception carries
        // only the message.
        const std::string expected = std::string("Error parsing '") + c.part + "' for property '" + c.properties +
                                     "'.\nError message:\n" + c.message + "\n";
        // Only the beginning is compared, so the entry may go on after the message.
        EXPECT_EQ(errors[0].substr(0, expected.size()), expected) << c.properties;
    }
}

TEST(QuestPropertiesGrammarTest, AbsentStringsAreRefusedAndNoStringsGiveNoRules) {
    // No list at all is refused, while an empty list is valid and gives no rules.
    EXPECT_THROW(ParsePropertiesStrings(1, std::nullopt), core::NullReferenceError);
    const auto none = ParsePropertiesStrings(1, std::vector<std::string>{});
    EXPECT_TRUE(none.PropertyIds.empty());
    EXPECT_TRUE(none.PropertyItems.empty());
}

TEST(QuestPropertiesGrammarTest, TheActivationRuleReadsByExactName) {
    // The rule is kept as text and becomes an enum value only when ActivationRule is called, so an
    // unknown name shows up at that call and not when it is set.
    PropertyItem rule;
    rule.activationRule = "gt";
    EXPECT_EQ(rule.ActivationRule(), ActRule::gt);
    rule.activationRule = "GT";
    EXPECT_THROW(rule.ActivationRule(), core::FormatError);
}

// Quest 2 has two rules of group 4 and a reward kind, "Sould", that does not stop the load. Quest
// 8 has no rules. The "properties" section holds one row that no quest touches and one that quest
// 2 replaces.
const char* const kQuests = R"({
  "quests": {
    "5": {"id": 5, "properties": ["g=1 c= gt=3 i=0 t=daily"], "rewardType": "Crystal", "rewardValue": 20, "order": 2},
    "2": {"id": 2, "properties": ["g=4 c=4005 gt=30 i=0 t=daily", "g=4 c= gt=1 i=7 t=daily"],
          "rewardType": "Sould", "rewardValue": 1000, "order": 1},
    "8": {"id": 8, "properties": [], "rewardType": "Soul", "order": 3}
  },
  "masterQuests": {"1": {"id": 1, "questCount": 4, "rewardType": "Crystal", "rewardValue": 50}},
  "properties": {"99": {"id": 99, "activationRule": "gt", "activationValue": 1},
                 "2": {"id": 2, "activationValue": 555}},
  "metrics": {"1": {"id": 1, "propertyGroup": 1}, "4": {"id": 4, "propertyGroup": 4},
              "40": {"id": 40, "propertyGroup": 4}, "9": {"id": 9, "propertyGroup": 9}}
})";

TEST(DailyQuestConfigTest, RulesFillThePropertiesAndTheMetricsOfTheirGroup) {
    const auto table = LoadTable<DailyQuestConfig>(kQuests);
    const auto& quest = table->GetDailyQuest(2);
    // The id is added once for each string, so two strings list it twice.
    EXPECT_EQ(quest.PropertyIds, (std::vector<int32_t>{2, 2}));
    ASSERT_EQ(quest.PropertyItems.size(), 2u);
    // The text gives no icon, so this is the default of a daily quest.
    EXPECT_EQ(quest.icon, "icon_dailyQuest");
    // A quest's id keeps the rule of its last string, replacing the text's row.
    EXPECT_EQ(table->GetDailyQuestPropertyItem(2).initValue, 7);
    // The 555 written in the text is gone. Row 99 below keeps its value because no quest has that
    // id.
    EXPECT_EQ(table->GetDailyQuestPropertyItem(2).activationValue, 1);
    EXPECT_EQ(table->GetDailyQuestPropertyItem(99).activationValue, 1);
    struct Case {
        int32_t metric;
        std::vector<int32_t> ids;
    };
    // Metrics 4 and 40 share property group 4, so both list the two rules of quest 2: the match is
    // on the group and not on the metric's id.
    const Case cases[] = {{1, {5}}, {4, {2, 2}}, {40, {2, 2}}, {9, {}}};
    const auto metrics = table->ListAllMetrics();
    ASSERT_EQ(metrics.size(), 4u);
    for (const auto& c : cases) {
        const auto* metric = table->metrics.Find(std::to_string(c.metric));
        ASSERT_NE(metric, nullptr);
        EXPECT_EQ(metric->PropertyIds(), c.ids) << c.metric;
    }
    std::vector<std::string> propertyIds;
    for (const auto& rule : table->ListAllProperties()) propertyIds.push_back(std::to_string(rule.id));
    // Quest 2 replaces its row in place, so 2 stays behind 99. Quest 5 had no row and is added at
    // the end, and quest 8 adds nothing.
    EXPECT_EQ(propertyIds, (std::vector<std::string>{"99", "2", "5"}));
}

TEST(DailyQuestConfigTest, LookupsByIdAndTheQuestsOfAList) {
    const auto table = LoadTable<DailyQuestConfig>(kQuests);
    std::vector<int32_t> found;
    // The unknown id 99 is left out of the list, whereas asking for a single unknown quest throws.
    for (const auto& quest : table->GetAllDailyQuest({5, 99, 2})) found.push_back(quest.id);
    EXPECT_EQ(found, (std::vector<int32_t>{5, 2}));
    EXPECT_THROW(table->GetDailyQuest(3), MissingKeyError);
    EXPECT_THROW(table->GetMasterQuestItem(2), MissingKeyError);
    // Quest 8 exists, but without rules it has no property to find.
    EXPECT_THROW(table->GetDailyQuestPropertyItem(8), MissingKeyError);
    EXPECT_EQ(table->GetMasterQuestItem(1).QuestCount(), 4);
    EXPECT_EQ(table->GetMasterQuestItem(1).icon, "icon_masterQuest");
    // True when the first quest goes before the second: quest 2 has order 1 and quest 5 has order
    // 2.
    EXPECT_TRUE(DailyQuestConfig::Comparer(table->GetDailyQuest(2), table->GetDailyQuest(5)));
}

TEST(DailyQuestConfigTest, RewardKindsReadExactlyOrThrow) {
    const auto table = LoadTable<DailyQuestConfig>(kQuests);
    const auto reward = table->GetDailyQuest(5).GetReward();
    EXPECT_EQ(reward.type, userdata::ItemType::Crystal);
    EXPECT_EQ(reward.value, 20);
    // The text gives no quantity; a reward counts as one.
    EXPECT_EQ(reward.quantity, 1);
    EXPECT_EQ(table->GetMasterQuestItem(1).GetReward().value, 50);
    // The kind "Sould" is read only here, so the table loads and the quest can be used until its
    // reward is asked for.
    EXPECT_THROW(table->GetDailyQuest(2).RewardType(), core::FormatError);
    EXPECT_THROW(table->GetDailyQuest(2).GetReward(), core::FormatError);
}

TEST(DailyQuestConfigTest, AQuestThatDoesNotParseEndsTheLoad) {
    struct Case {
        const char* quests;
        const char* logged;  // empty: no message of its own
    };
    // The first quest lacks its fifth token, which is logged and thrown. The second has no
    // "properties" at all, which throws without a log entry.
    const Case cases[] = {
        {R"({"1": {"id": 1, "properties": ["g=4 c= gt=30 i=0"]}})", "Error parsing 'tags'"},
        {R"({"1": {"id": 1}})", ""},
    };
    for (const auto& c : cases) {
        const test_support::LogCapture log;
        EXPECT_ANY_THROW(LoadTable<DailyQuestConfig>(std::string(R"({"quests": )") + c.quests + "}")) << c.quests;
        if (*c.logged == 0) {
            EXPECT_TRUE(log.Errors().empty()) << c.quests;
        } else {
            EXPECT_TRUE(log.HasError(c.logged)) << c.quests;
        }
    }
}

// Makes a table with master quest 1, which has no dates, and master quest 3 with the given window.
// The dates are put into the JSON as they are.
std::string MasterQuests(const char* from, const char* to) {
    return std::string(R"({"masterQuests": {"1": {"id": 1}, "3": {"id": 3, "from": ")") + from + R"(", "to": ")" +
           to + R"("}}})";
}

TEST(MasterQuestWindowTest, AWindowHoldsFromItsFirstDayToTheFirstInstantOfItsLastOnTheUtcClock) {
    struct Case {
        const char* now;
        const char* from;
        const char* to;
        bool valid;
    };
    const Case cases[] = {
        {"2025-03-10T12:00:00", "01/01/2025", "31/12/2034", true},
        {"2025-01-01T00:00:00", "01/01/2025", "31/12/2034", true},
        {"2024-12-31T23:59:59", "01/01/2025", "31/12/2034", false},
        // The "to" day itself is out from its first instant on.
        {"2034-12-31T00:00:00", "01/01/2025", "31/12/2034", true},
        {"2034-12-31T00:00:01", "01/01/2025", "31/12/2034", false},
        // One and two digits read the same day: 1 February 2020.
        {"2020-02-01T00:00:00", "1/2/2020", "01/02/2020", true},
        {"2020-02-01T00:00:00", "01/02/2020", "1/2/2020", true},
        {"2020-01-31T23:59:59", "1/2/2020", "2/2/2020", false},
    };
    for (const auto& c : cases) {
        // Set before the load, because the list of valid master quests is filled while the table
        // is built.
        const test_support::ManualClockScope clock(c.now);
        const auto table = LoadTable<DailyQuestConfig>(MasterQuests(c.from, c.to));
        const auto& master = table->GetMasterQuestItem(3);
        EXPECT_EQ(master.IsTimeValid(), c.valid) << c.now << " " << c.from << " " << c.to;
        EXPECT_EQ(table->ListAllValidTimeBasedMasterQuests().size(), c.valid ? 1u : 0u) << c.now;
        // This list holds quest 3 whether or not its window is open; quest 1 is not in it because
        // it has no dates.
        ASSERT_EQ(table->ListAllTimeBasedMasterQuests().size(), 1u) << c.now;
        EXPECT_FALSE(table->GetMasterQuestItem(1).IsTimeBased());
    }
}

TEST(MasterQuestWindowTest, TheValidListIsJudgedWhenTheTableIsBuilt) {
    test_support::ManualClockScope clock("2024-06-01T00:00:00");
    const auto table = LoadTable<DailyQuestConfig>(MasterQuests("01/01/2025", "31/12/2034"));
    EXPECT_TRUE(table->ListAllValidTimeBasedMasterQuests().empty());
    // Moving the clock into the window changes the answer of IsTimeValid, which reads the time at
    // each call. The list keeps what was decided at the load and stays empty until a table is
    // built again.
    clock.Set("2025-06-01T00:00:00");
    EXPECT_TRUE(table->GetMasterQuestItem(3).IsTimeValid());
    EXPECT_TRUE(table->ListAllValidTimeBasedMasterQuests().empty());
}

TEST(MasterQuestWindowTest, ADateThatDoesNotReadIsLoggedAndTheWindowIsShut) {
    const test_support::ManualClockScope clock("2025-06-01T00:00:00");
    // Year first, a day 32, a month 13, and dots in place of slashes. The end date is valid and
    // the clock stands well before it, so the start date alone decides.
    for (const auto* from : {"2025-01-01", "32/01/2025", "01/13/2025", "1.1.2025"}) {
        const test_support::LogCapture log;
        // The load itself succeeds: an unreadable date shuts the window and leaves an error in the
        // log, but does not throw.
        const auto table = LoadTable<DailyQuestConfig>(MasterQuests(from, "31/12/2034"));
        EXPECT_FALSE(table->GetMasterQuestItem(3).IsTimeValid()) << from;
        EXPECT_TRUE(table->ListAllValidTimeBasedMasterQuests().empty()) << from;
        EXPECT_FALSE(log.Errors().empty()) << from;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
