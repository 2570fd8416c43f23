/*
 * Builds event rows by hand, without loading a table, and checks how their text fields turn into
 * enums and dates. A war quest is converted by MapValue, which runs here before the enum getters
 * are read, while quest kinds and window times are worked out from the text the row holds when the
 * getter is called. Names that match no member end in a default member; dates that do not read
 * throw.
 */
#include "config/liveops/EventRows.h"

#include <gtest/gtest.h>

#include "config/liveops/EventTimeInfo.h"
#include "core/Errors.h"
#include "support/core/LogCapture.h"

namespace config {
namespace GAME_FILE_LOCAL {

TEST(EventRowsTest, WarQuestNamesThatNameNothingAreLoggedAndGiveTheFirstMember) {
    struct Case {
        const char* actionType;
        const char* mode;
        const char* difficulty;
        XmasWarQuestType type;
        BattleMode battleMode;
        ScenarioDifficulty scenarioDifficulty;
        int errors;
    };
    // Matching is case-sensitive: 'hard' is no member and gives NORMAL with one error, while 'win'
    // and 'Tower' in the last row make two. One bad name does not spoil the others, since HARD
    // still reads there.
    const Case cases[] = {
        {"KILL_BOSS", "RaidBoss", "HELL", XmasWarQuestType::KILL_BOSS, BattleMode::RaidBoss, ScenarioDifficulty::HELL, 0},
        {"WIN", "BloodyTower", "hard", XmasWarQuestType::WIN, BattleMode::BloodyTower, ScenarioDifficulty::NORMAL, 1},
        {"win", "Tower", "HARD", XmasWarQuestType::KILL_MONSTER, BattleMode::Adventure, ScenarioDifficulty::HARD, 2},
    };
    for (const auto& c : cases) {
        const test_support::LogCapture log;
        XmasWarQuest quest;
        quest.actionType = c.actionType;
        quest.mode = c.mode;
        quest.difficulty = c.difficulty;
        quest.MapValue();
        EXPECT_EQ(quest.warQuestType(), c.type) << c.actionType;
        EXPECT_EQ(quest.battleMode(), c.battleMode) << c.mode;
        EXPECT_EQ(quest.scenarioDifficulty(), c.scenarioDifficulty) << c.difficulty;
        EXPECT_EQ(static_cast<int>(log.Errors().size()), c.errors) << c.actionType;
    }
    const test_support::LogCapture log;
    XmasWarQuest quest;
    quest.actionType = "WIN";
    quest.mode = "Tower";
    quest.difficulty = "HARD";
    quest.MapValue();
    // Asserted rather than expected, because the next check indexes the first error.
    ASSERT_EQ(log.Errors().size(), 1u);
    // rfind with position 0 is a starts-with test, so whatever follows the line break is left
    // open.
    EXPECT_EQ(log.Errors()[0].rfind("Requested value 'Tower' was not found in enum 'BattleMode'\n", 0), 0u)
        << log.Errors()[0];
}

TEST(EventRowsTest, QuestKindsFallBackToKillMonster) {
    QuestDescInfo desc;
    desc.questType = "OPEN_CARD";
    EXPECT_EQ(desc.GetQuestType(), QuestType::OPEN_CARD);
    desc.questType = "OPEN_CARDS";
    EXPECT_EQ(desc.GetQuestType(), QuestType::KILL_MONSTER);
    FirstAnniversaryQuestConstant constant;
    constant.questType = "PLAY_TOWER";
    EXPECT_EQ(constant.GetQuestType(), QuestType::PLAY_TOWER);
    constant.questType = "";
    EXPECT_EQ(constant.GetQuestType(), QuestType::KILL_MONSTER);
}

TEST(EventRowsTest, EventWindowsReadTheGeneralFormsAndThrowOnOthers) {
    EventTimeInfo window;
    window.startTime = "2025-01-01T00:00:00";
    window.endTime = "01/01/2035";
    EXPECT_EQ(window.GetStartTime().Year(), 2025);
    EXPECT_EQ(window.GetEndTime().Year(), 2035);
    // A bare year is none of the accepted forms. Assigning it raises nothing yet; the getter
    // throws.
    window.endTime = "2035";
    EXPECT_THROW(window.GetEndTime(), core::FormatError);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace config
