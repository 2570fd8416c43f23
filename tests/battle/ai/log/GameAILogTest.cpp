/*
 * Checks the battle AI's log: which switches let a line out, what its time prefix looks like, and
 * that the text is built just for lines that are written. A GameAILog is made from a set of
 * switches and a hand-set clock, so the prefix is fixed by the test. LogCapture collects what the
 * log writes while it is in scope, so it has to exist before the call under test. A table of cases
 * runs the kinds of line through the same combinations of switches, and the last test reads
 * switches from JSON text.
 */
#include "battle/ai/log/GameAILog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/WallClock.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

// 2026-12-28 20:15:09.045 UTC.
constexpr int64_t kEveningMs = 1798488909045;

// Turns all ten switches on, so a test of the line's wording cannot fail because a switch held the
// line back.
GameAILogTools AllOn() {
    GameAILogTools tools;
    tools.enable = tools.AI_enableLog = tools.AI_logChangeState = tools.AI_logCooldown = tools.AI_logRecoveryTime =
        tools.AI_logTrigger = tools.AI_logPrepare = tools.AI_logDamgeTaken = tools.AI_logCurrentState =
            tools.AI_logBuffDuration = true;
    return tools;
}

TEST(GameAILog, PrefixShiftsTheHourWithoutWrapping) {
    const platform::engine::ManualWallClock clock(kEveningMs);
    const GameAILog log(AllOn(), clock);
    // The hour is shifted by 7 with no wrap at 24: 20 + 7 gives 27. Minutes and seconds carry no
    // leading zero (15:9), and 45 ms shows as 0.045.
    EXPECT_EQ(log.TimestampPrefix(), "( 27:15:9:0.045 )");
    // Midnight UTC, so the hour is 0 + 7 = 7, and a zero fraction prints as a bare 0 rather than
    // 0.000.
    const platform::engine::ManualWallClock midnight(1798502400000);
    EXPECT_EQ(GameAILog(AllOn(), midnight).TimestampPrefix(), "( 7:0:0:0 )");
}

TEST(GameAILog, WritesOneGreenLineWithThePrefix) {
    const platform::engine::ManualWallClock clock(kEveningMs);
    const GameAILog log(AllOn(), clock);
    test_support::LogCapture capture;
    log.LogAIGlobalCooldown([] { return std::string("GLOBALCOOLDOWN: 1.5"); });
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].second, "<color=green>( 27:15:9:0.045 )GLOBALCOOLDOWN: 1.5</color>");
}

// Which switches let a kind's line through; the text is made only then.
TEST(GameAILog, EachKindObeysItsFlagAndTheMasterSwitches) {
    struct Case {
        std::string name;
        // A pointer to member lets the shared loop set the one flag that belongs to the kind.
        bool GameAILogTools::*flag;
        std::function<void(const GameAILog&, const std::function<std::string()>&)> write;
    };
    const std::vector<Case> cases = {
        {"change state", &GameAILogTools::AI_logChangeState, [](auto& l, auto& m) { l.LogAIChangeState(m); }},
        {"current state", &GameAILogTools::AI_logCurrentState, [](auto& l, auto& m) { l.LogAIState(m); }},
        {"trigger", &GameAILogTools::AI_logTrigger, [](auto& l, auto& m) { l.LogAITriggerPoint(m); }},
        {"prepare", &GameAILogTools::AI_logPrepare, [](auto& l, auto& m) { l.LogAIPrepare(m); }},
        {"cooldown", &GameAILogTools::AI_logCooldown, [](auto& l, auto& m) { l.LogAIGlobalCooldown(m); }},
        {"recovery", &GameAILogTools::AI_logRecoveryTime, [](auto& l, auto& m) { l.LogRecovery(m); }},
        {"damage", &GameAILogTools::AI_logDamgeTaken, [](auto& l, auto& m) { l.LogAIInteruptHp(m); }},
        {"buff", &GameAILogTools::AI_logBuffDuration, [](auto& l, auto& m) { l.LogAIBuffDuration(m); }},
    };
    struct Switches {
        bool enable, aiLog, kind;
        bool written;
    };
    // After the row with all three on, each row turns a single switch off, so every switch is
    // shown to block the line by itself.
    const std::vector<Switches> switches = {
        {true, true, true, true},
        {true, true, false, false},
        {false, true, true, false},
        {true, false, true, false},
    };
    const platform::engine::ManualWallClock clock(kEveningMs);
    for (const Case& c : cases) {
        for (const Switches& s : switches) {
            GameAILogTools tools;
            tools.enable = s.enable;
            tools.AI_enableLog = s.aiLog;
            tools.*c.flag = s.kind;
            const GameAILog log(tools, clock);
            // Counts runs of the text callback: a blocked line must leave it at 0, and a written
            // one must run it exactly once.
            int made = 0;
            test_support::LogCapture capture;
            c.write(log, [&made] {
                ++made;
                return std::string("line");
            });
            const int expected = s.written ? 1 : 0;
            EXPECT_EQ(capture.Count("line"), expected) << c.name << " " << s.enable << s.aiLog << s.kind;
            EXPECT_EQ(made, expected) << c.name << " " << s.enable << s.aiLog << s.kind;
        }
    }
}

TEST(GameAILog, PlainLinesNeedBothMasterSwitches) {
    const platform::engine::ManualWallClock clock(kEveningMs);
    GameAILogTools tools;
    tools.AI_enableLog = true;
    test_support::LogCapture capture;
    GameAILog(tools, clock).Log("one");
    GameAILog(tools, clock).AILog("two");
    EXPECT_TRUE(capture.Lines().empty());
    // With AI_enableLog already on, this is the one change between the silent calls and the
    // written one.
    tools.enable = true;
    GameAILog(tools, clock).AddText("three");
    EXPECT_EQ(capture.Count("three"), 1);
}

TEST(GameAILogTools, ReadsItsSwitches) {
    const auto read = GameAILogTools::Read(R"({"enable": true, "AI_logPrepare": true})");
    ASSERT_TRUE(read.Ok()) << read.ErrorMessage();
    EXPECT_TRUE(read.Value().enable);
    EXPECT_TRUE(read.Value().AI_logPrepare);
    // A key left out of the text leaves its switch off.
    EXPECT_FALSE(read.Value().AI_enableLog);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
