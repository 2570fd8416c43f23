/*
 * Passes BattleLog::Write a callable that makes the text, and checks that it runs only while the
 * log is on and that its result becomes one marked line. The fixture's capture collects the lines
 * the tests compare.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/BattleLog.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using core::BattleLog;
using Line = test_support::LogCapture::Line;
using Level = platform::LogSink::Level;

// Switches the battle log on, as the game does, and off again after.
class BattleLogTest : public ::testing::Test {
protected:
    BattleLogTest() { BattleLog::SetOn(true); }
    // The switch is static, so leaving it on would carry over into later tests of the same
    // process.
    ~BattleLogTest() override { BattleLog::SetOn(false); }

    test_support::LogCapture log;
};

TEST_F(BattleLogTest, WritesOneMarkedInformationLinePerEvent) {
    BattleLog::Write([] { return std::string("fighter 3 (enemy) takes Stun"); });
    EXPECT_EQ(log.Lines(), (std::vector<Line>{{Level::Info, "[battle] fighter 3 (enemy) takes Stun"}}));
}

TEST_F(BattleLogTest, SwitchedOffItMakesNoTextAndWritesNothing) {
    BattleLog::SetOn(false);
    // Tells text that was never made from text made and then dropped.
    bool made = false;
    BattleLog::Write([&] {
        made = true;
        return std::string("never");
    });
    EXPECT_FALSE(made);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BattleLogTest, ALineThatCannotBeMadeIsLeftOutWithoutThrowing) {
    // The return type is spelled out because a body that only throws would be deduced as void.
    EXPECT_NO_THROW(BattleLog::Write([]() -> std::string { throw std::runtime_error("the skeleton is gone"); }));
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace GAME_FILE_LOCAL
