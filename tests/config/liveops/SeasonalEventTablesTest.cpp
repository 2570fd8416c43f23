/*
 * Checks the Christmas, anniversary and double-package event tables from small JSON texts. The
 * first two read reward sheets whose section name ends in a level, pick the sheet for a player's
 * level and hand back the sheet level through an out parameter. The tests cover the limits between
 * sheets, how row members are converted, first-match lookups, and what becomes of names that do
 * not read: some are logged and skipped or replaced by a default, others throw. A LogCapture is
 * set up before the load wherever messages are counted or searched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TableFixtures.h"
#include "config/liveops/DoublePackageValueEventConfig.h"
#include "config/liveops/FirstAnniversaryEventConfig.h"
#include "config/liveops/XmasEventConfig.h"
#include "core/Errors.h"
#include "helpers/DateTimeText.h"
#include "support/core/LogCapture.h"

namespace config {
namespace GAME_FILE_LOCAL {

using config_test::LoadTable;

// Quantities name the sheet: 1x the level-1 dictionaries (level 0, and level
// 1 as sheet keys of their own), 20x the level-20 sheets.
const char* const kXmas = R"({
  "time": {"login": {"startTime": "2025-12-20T00:00:00", "endTime": "2025-12-31T00:00:00"}},
  "loginRewards_Lv1": {"a": {"day": 2, "quantity": 12}, "b": {"day": 1, "quantity": 11, "highlight": true}},
  "onlineRewards_Lv1": {"a": {"order": 1, "timeInMinutes": 5, "quantity": 11}},
  "loginRewards_Lv20": {"a": {"day": 1, "quantity": 201, "highlight": false}, "b": {"day": 3, "quantity": 203}},
  "onlineRewards_LvX": {"a": {"order": 1}},
  "onlineRewards_Lv20": {"b": {"order": 2, "quantity": 202}, "a": {"order": 1, "quantity": 201}},
  "warQuests": {
    "1": {"id": 1, "actionType": "KILL_BOSS", "mode": "BloodyTower", "difficulty": "HARD", "basePoint": 10},
    "2": {"id": 2, "actionType": "KILL_BOSS", "mode": "BloodyTower", "difficulty": "HARD", "basePoint": 20},
    "3": {"id": 3, "actionType": "SLAY", "mode": "Nowhere", "difficulty": "EASY", "basePoint": 30}
  },
  "warDesc": {"2": {"id": 2, "point": 10}, "1": {"id": 1, "point": 1}},
  "warMilestones": {"3": {"id": 3, "point": 300}, "1": {"id": 1, "point": 50}, "2": {"id": 2, "point": 150}}
})";

// Reduces a sheet to its quantities in the order returned. As the quantities differ between sheets
// and rows, one comparison proves both that the right sheet was picked and that it is sorted by
// day.
std::vector<int32_t> LoginQuantities(const std::vector<LoginRewardInfo>& rows) {
    std::vector<int32_t> quantities;
    for (const auto& row : rows) quantities.push_back(row.quantity);
    return quantities;
}

TEST(XmasEventConfigTest, LevelBracketsOfTheLoginAndOnlineSheets) {
    const test_support::LogCapture log;
    const auto table = LoadTable<XmasEventConfig>(kXmas);
    struct Case {
        // The player's level, which need not be the level of a sheet.
        int32_t level;
        // The level of the sheet that should be chosen, as written to the out parameter.
        int32_t rewardLv;
        std::vector<int32_t> login;
        int32_t onlineSteps;
    };
    // The sheet with the highest level not above the player's is used: 19 still gets sheet 1, 20
    // gets sheet 20, and 60 stays on 20 as the last one. Level 0 and the negative -5 both end on
    // sheet 0, which holds the same rows as sheet 1 but reports level 0.
    const Case cases[] = {
        {0, 0, {11, 12}, 1}, {-5, 0, {11, 12}, 1}, {19, 1, {11, 12}, 1}, {20, 20, {201, 203}, 2}, {60, 20, {201, 203}, 2},
    };
    for (const auto& c : cases) {
        // No case expects -1, so a call that left the out parameter unset would be noticed.
        int32_t rewardLv = -1;
        EXPECT_EQ(LoginQuantities(table->GetLoginRewards(c.level, rewardLv)), c.login) << c.level;
        EXPECT_EQ(rewardLv, c.rewardLv) << c.level;
        // This call writes rewardLv again, so the login sheet's level has to be checked before it.
        EXPECT_EQ(table->GetOnlineRewards(c.level, rewardLv).size(), static_cast<size_t>(c.onlineSteps)) << c.level;
    }
    int32_t rewardLv = -1;
    // Row 'b' with order 2 is first in the text; the online sheet is sorted by order, which brings
    // quantity 201 to the front.
    EXPECT_EQ(table->GetOnlineRewards(20, rewardLv)[0].quantity, 201);
    EXPECT_TRUE(table->GetLoginReward(1, 5)->highlight);
    EXPECT_EQ(table->GetLoginReward(3, 20)->quantity, 203);
    // Day 3 exists in the level-20 sheet, but level 5 selects sheet 1. The lookup does not go on
    // to another sheet when the selected one lacks the day.
    EXPECT_EQ(table->GetLoginReward(3, 5), nullptr);
    EXPECT_EQ(table->GetOnlineReward(2, 25)->quantity, 202);
    EXPECT_EQ(table->GetOnlineReward(2, 1), nullptr);
    EXPECT_EQ(table->GetLoginRewardCount(), 2);
    // Despite the 'Max' in the name this is 1, the length of the level-1 sheet, and not 2, the
    // length of the longer level-20 sheet.
    EXPECT_EQ(table->GetMaxOnlineRewardCount(), 1);
    // 'X' is no level, so that sheet is dropped with a single message while the remaining sheets
    // load as usual.
    EXPECT_EQ(log.Count("Sheet invalid: onlineRewards_LvX"), 1);
}

TEST(XmasEventConfigTest, TheLevelOneSheetKeyGivesLevelOneBesideLevelZero) {
    const auto table = LoadTable<XmasEventConfig>(R"({
      "loginRewards_Lv1": {"a": {"day": 1, "quantity": 11}}, "loginRewards_Lv5": {"a": {"day": 1, "quantity": 51}}})");
    int32_t rewardLv = -1;
    // Level 3 lies between the sheets 1 and 5 and takes the lower one, quantity 11.
    EXPECT_EQ(LoginQuantities(table->GetLoginRewards(3, rewardLv)), std::vector<int32_t>{11});
    EXPECT_EQ(rewardLv, 1);
    // The same rows as for level 3, but reported as level 0: the Lv1 section fills both entries.
    EXPECT_EQ(LoginQuantities(table->GetLoginRewards(0, rewardLv)), std::vector<int32_t>{11});
    EXPECT_EQ(rewardLv, 0);
}

TEST(XmasEventConfigTest, WarQuestsFindTheFirstOfTheirKindAndNamesThatDoNotReadGiveTheFirstMember) {
    const test_support::LogCapture log;
    const auto table = LoadTable<XmasEventConfig>(kXmas);
    struct Case {
        XmasWarQuestType type;
        BattleMode mode;
        ScenarioDifficulty difficulty;
        int32_t found;  // 0: none
    };
    // Rows 1 and 2 have the same type, mode and difficulty, and the first one is returned. None of
    // the names in row 3 can be read, so it is filed under the first member of each enum and is
    // found as KILL_MONSTER, Adventure, NORMAL.
    const Case cases[] = {
        {XmasWarQuestType::KILL_BOSS, BattleMode::BloodyTower, ScenarioDifficulty::HARD, 1},
        {XmasWarQuestType::KILL_MONSTER, BattleMode::Adventure, ScenarioDifficulty::NORMAL, 3},
        {XmasWarQuestType::WIN, BattleMode::BloodyTower, ScenarioDifficulty::HARD, 0},
    };
    for (const auto& c : cases) {
        const auto* quest = table->GetWarQuest(c.type, c.mode, c.difficulty);
        EXPECT_EQ(quest == nullptr ? 0 : quest->id, c.found) << c.found;
    }
    EXPECT_TRUE(log.HasError("Requested value 'SLAY' was not found in enum 'XmasWarQuestType'"));
    EXPECT_TRUE(log.HasError("Requested value 'Nowhere' was not found in enum 'BattleMode'"));
    EXPECT_TRUE(log.HasError("Requested value 'EASY' was not found in enum 'ScenarioDifficulty'"));
    // Row 2, which the lookup by kind cannot reach behind row 1, is still available by its id.
    EXPECT_EQ(table->GetWarQuestById(2)->basePoint, 20);
    EXPECT_EQ(table->GetWarQuestById(4), nullptr);
}

TEST(XmasEventConfigTest, MilestonesDescriptionsAndWindows) {
    const test_support::LogCapture log;
    const auto table = LoadTable<XmasEventConfig>(kXmas);
    std::vector<int32_t> points;
    for (const auto& milestone : table->GetListWarMilestones()) points.push_back(milestone.point);
    // The text has 300, 50, 150; the list comes back rising, so a caller can walk the milestones
    // as points add up.
    EXPECT_EQ(points, (std::vector<int32_t>{50, 150, 300}));
    EXPECT_EQ(table->GetListWarDescs().at(0).point, 1);
    EXPECT_EQ(table->GetWarMilestoneCount(), 3);
    EXPECT_EQ(table->GetWarDescCount(), 2);
    EXPECT_EQ(table->GetWarMilestone(2)->point, 150);
    EXPECT_EQ(table->GetWarMilestone(9), nullptr);
    ASSERT_NE(table->GetTimeInfo("login"), nullptr);
    // A window that is not in the text gives null, so each name must be checked before its times
    // are read.
    EXPECT_EQ(table->GetTimeInfo("war"), nullptr);
}

TEST(SeasonalSheetRowsTest, FlagsTakeBooleansAndEveryOtherMemberANumberOrText) {
    struct Case {
        const char* row;
        bool loads;
    };
    // Conversion goes by JSON type. A fraction is cut, so 1.9 becomes day 1, and a number given
    // for a text member is stored as text. A flag takes true or false and refuses both 1 and the
    // text 'true'; in turn, true is not accepted as a number.
    const Case cases[] = {
        {R"({"day": 1.9, "rewardType": "Soul", "highlight": true})", true},
        {R"({"day": 1, "rewardType": 5})", true},
        {R"({"day": 1, "highlight": 1})", false},
        {R"({"day": 1, "highlight": "true"})", false},
        // Decimal text reads as a number, as in the other sheet rows.
        {R"({"day": "1"})", true},
        {R"({"day": "one"})", false},
        {R"({"day": true})", false},
    };
    for (const auto& c : cases) {
        const std::string text = std::string(R"({"loginRewards_Lv10": {"a": )") + c.row + "}}";
        if (!c.loads) {
            // The failure comes from the load, not from reading the row later, so one bad member
            // makes the whole table unavailable.
            EXPECT_THROW(LoadTable<FirstAnniversaryEventConfig>(text), core::InvalidCastError) << c.row;
            // There is no table to look into after a failed load.
            continue;
        }
        const auto table = LoadTable<FirstAnniversaryEventConfig>(text);
        int32_t rewardLv = 0;
        const auto& rows = table->GetLoginRewards(10, rewardLv);
        // Has to stop the test on failure, since the next line reads rows[0].
        ASSERT_EQ(rows.size(), 1u) << c.row;
        EXPECT_EQ(rows[0].day, 1) << c.row;
    }
    const auto table = LoadTable<FirstAnniversaryEventConfig>(
        R"({"loginRewards_Lv10": {"a": {"day": 1, "rewardType": 5, "highlight": true}}})");
    int32_t rewardLv = 0;
    // The number 5 arrives as the text '5', so whoever turns rewardType into an enum sees a
    // numeral and not a name.
    EXPECT_EQ(table->GetLoginRewards(10, rewardLv)[0].rewardType, "5");
    EXPECT_TRUE(table->GetLoginRewards(10, rewardLv)[0].highlight);
}

TEST(FirstAnniversaryEventConfigTest, QuestKindsMilestonesAndOnlyLoginSheets) {
    const test_support::LogCapture log;
    const auto table = LoadTable<FirstAnniversaryEventConfig>(R"({
      "questInfo": {"1": {"questType": "SPEND_SOUL", "questRequireConstantX": 2.5},
                    "2": {"questType": "SPEND_SOUL", "questRequireConstantX": 9}},
      "questDesc": {"1": {"questType": "KILL_MONSTER", "descLocalize": "KILL_DESC"}},
      "milestoneInfo": {"a": {"id": 3, "questCount": 18}, "b": {"id": 1, "questCount": 6},
                        "c": {"id": 2, "questCount": 12}},
      "onlineRewards_LvX": {},
      "loginRewards_LvY": {},
      "time": {"quest": {"startTime": "2025-01-01T00:00:00", "endTime": "2025-02-01T00:00:00"}}})");
    // Two rows describe SPEND_SOUL; the lookup takes the first, with 2.5, and not the one with 9.
    EXPECT_EQ(table->GetFirstAnniversaryQuestConstant(QuestType::SPEND_SOUL)->questRequireConstantX, 2.5);
    EXPECT_EQ(table->GetFirstAnniversaryQuestConstant(QuestType::OPEN_CARD), nullptr);
    EXPECT_EQ(table->GetQuestDescInfo(QuestType::KILL_MONSTER)->descLocalize, "KILL_DESC");
    // The list keeps both SPEND_SOUL rows, even though a lookup by kind only ever reaches the
    // first.
    EXPECT_EQ(table->GetQuestInfos().size(), 2u);
    std::vector<int32_t> counts;
    for (const auto& milestone : table->GetMilestoneInfos()) counts.push_back(milestone.questCount);
    EXPECT_EQ(counts, (std::vector<int32_t>{6, 12, 18}));
    // The key is the quest count and not the id: 12 finds the row with id 2. It must match
    // exactly, so 13, which lies between 12 and 18, finds nothing.
    EXPECT_EQ(table->GetMilestoneInfo(12)->id, 2);
    EXPECT_EQ(table->GetMilestoneInfo(13), nullptr);
    EXPECT_NE(table->GetTimeInfo("quest"), nullptr);
    // Online sheets are not this table's: no message for them.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Sheet invalid: loginRewards_LvY"});
}

TEST(DoublePackageValueEventConfigTest, ModeAndWindows) {
    struct Case {
        const char* text;
        DoublePackageValueMode mode;
        bool hasInfo;
        bool hasWeekly;
    };
    // Without a config section the mode is Time. With two config rows the first decides: 'a' says
    // Weekly, and 'b' with Time is ignored.
    const Case cases[] = {
        {"{}", DoublePackageValueMode::Time, false, false},
        {R"({"config": {"a": {"mode": "Weekly"}, "b": {"mode": "Time"}}, "weekly": {"1": {"id": 1}}})",
         DoublePackageValueMode::Weekly, false, true},
        {R"({"config": {"a": {"mode": "Time"}}, "info": {"1": {"id": 1}}})", DoublePackageValueMode::Time, true, false},
    };
    for (const auto& c : cases) {
        const auto table = LoadTable<DoublePackageValueEventConfig>(c.text);
        EXPECT_EQ(table->GetMode(), c.mode) << c.text;
        // The argument selects the section, Time for 'info' and Weekly for 'weekly', independently
        // of the table's own mode. A section without rows gives null.
        EXPECT_EQ(table->GetInfo(DoublePackageValueMode::Time) != nullptr, c.hasInfo) << c.text;
        EXPECT_EQ(table->GetInfo(DoublePackageValueMode::Weekly) != nullptr, c.hasWeekly) << c.text;
    }
    // Unlike the war quest names, a mode that does not read has no fallback: the lower-case
    // 'weekly' throws.
    EXPECT_THROW(LoadTable<DoublePackageValueEventConfig>(R"({"config": {"a": {"mode": "weekly"}}})")->GetMode(),
                 core::FormatError);
    const auto table = LoadTable<DoublePackageValueEventConfig>(
        R"({"info": {"1": {"id": 4, "startTime": "2025-11-28T00:00:00", "endTime": "2025-12-01T12:00:00Z"}}})");
    const auto* window = table->GetInfo(DoublePackageValueMode::Time);
    EXPECT_EQ(window->id, 4);
    EXPECT_EQ(window->GetStartTime(), helpers::DateTimeText::ParseGeneral("2025-11-28"));
    // The trailing Z shifts nothing: the result equals the same text parsed without it.
    EXPECT_EQ(window->GetEndTime(), helpers::DateTimeText::ParseGeneral("2025-12-01T12:00:00"));
    DoublePackageValueEventInfo weekly;
    weekly.startTime = "Monday";
    // 'Monday' was accepted as text by the assignment; parsing it for the start is what throws.
    EXPECT_THROW(weekly.GetStartTime(), core::FormatError);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
