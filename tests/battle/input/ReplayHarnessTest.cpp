/*
 * Runs scripted and recorded input through a whole simulated battle and checks on which step each
 * effect appears. ReadInputScript() turns text lines into input, Script() or Replay() loads it
 * into a harness, and Run() returns one StepTrace per step. The last test records a long run and
 * repeats it from the log and from a written script, comparing the state hash of each step. Such
 * comparisons need harnesses built with the same number.
 */
#include "support/battle/ReplayHarness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Error.h"
#include "platform/json/Mapper.h"
#include "support/core/Thrown.h"

namespace test_support {
namespace GAME_FILE_LOCAL {

TEST(ReplayHarness, AStickMoveRunsAtLayer11IsPostedInTheNextStepAndMovesInTheOneAfter) {
    ReplayHarness harness(7);
    // Tick 4 is carried out in step 5, the one after it. As the trace starts at index 0 for step
    // 1, the input shows up in trace[4], and trace[3] is the last step without it.
    harness.Script(ReadInputScript(R"({"tick": 4, "role": "m", "ActionType": 1, "vectorX": 1, "vectorY": 0})"));
    const std::vector<StepTrace> trace = harness.Run(8);
    const float startX = trace[3].x;
    // Frame n = 5 is trace[4].
    EXPECT_FALSE(trace[3].inputRun);
    EXPECT_TRUE(trace[4].inputRun) << "executed at layer 11 of step n";
    EXPECT_EQ(trace[4].postedRequests, 0u);
    EXPECT_EQ(trace[4].x, startX);
    EXPECT_EQ(trace[5].postedRequests, 1u) << "posted by the state machine's slot in step n + 1";
    EXPECT_EQ(trace[5].x, startX);
    EXPECT_GT(trace[6].x, startX) << "moved by the movement system in step n + 2";
    EXPECT_GT(trace[7].x, trace[6].x);
}

TEST(ReplayHarness, ADashIsHeldForTwoStepsAndMovesFromTheSecond) {
    ReplayHarness harness(7);
    harness.Script(ReadInputScript(R"({"tick": 2, "role": "m", "ActionType": 5, "bufferFrames": 9})"));
    const std::vector<StepTrace> trace = harness.Run(6);
    // Tick 2 runs in step 3, which is trace[2]. The traces show the state at the end of a step, so
    // trace[4] already reads false although the dash was held during step 5, and that is also the
    // first step that moves the fighter.
    EXPECT_EQ((std::vector<bool>{trace[2].inputDash, trace[3].inputDash, trace[4].inputDash}),
              (std::vector<bool>{true, true, false}))
        << "given in step n, held in n + 1 and n + 2, released at the end of n + 2";
    EXPECT_EQ(trace[3].postedRequests, 1u);
    EXPECT_EQ(trace[3].x, trace[2].x);
    EXPECT_GT(trace[4].x, trace[3].x);
}

// The harness reads the game's script format, and refuses what the game
// refuses and what it cannot play itself.
TEST(ReplayHarness, BadScriptsAreRefusedNamingTheLine) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {R"([{"frame":1,"action":"JUMP"}])", "Script 'harness' line 1 is not a JSON object"},
        {"{\"tick\": 1, \"role\": \"m\", \"ActionType\": 3}\n{\"tick\": 2, \"role\": \"m\", \"ActionType\": 39}",
         "Script 'harness' line 2 has the ActionType 39, which is no action (1 to 38)"},
        {R"({"tick": 1, "seed": 7})", "Script 'harness' line 1 is no battle-input line"},
        {"\n{\"tick\": 1, \"tap\": \"UI/Pad/Attack\"}",
         "Script 'harness' line 2 is a tap, key or drag, which the harness cannot play"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThrownBy([&] { ReadInputScript(c.script); }), (Thrown{"platform::Error", c.message})) << c.script;
    }
}

// Thirty seconds of running both ways, jumping, dashing (some buffered in the
// air) and attacking.
std::string ThirtySecondScript() {
    std::string script;
    // Doubled braces are literal ones for fmt. The extra fields bring their own leading comma, so
    // an action without them still gives valid JSON.
    const auto line = [&script](int tick, int action, std::string_view more = {}) {
        script += fmt::format(R"({{"tick": {0}, "role": "m", "ActionType": {1}{2}}})", tick, action, more) + "\n";
    };
    // Each second spans 50 ticks and writes 8 lines, 240 in all. The last second starts at 1450
    // and its last line is at tick 1490, inside the 1500 steps that are run.
    for (int second = 0; second < 30; ++second) {
        const int base = second * 50;
        // Every third second, starting with second 2, runs to the left; the others run to the
        // right.
        line(base, 1, second % 3 == 2 ? R"(, "vectorX": -1, "vectorY": 0.25)" : R"(, "vectorX": 1, "vectorY": 0.25)");
        line(base + 10, 3);
        line(base + 12, 4);
        line(base + 14, 5, R"(, "bufferFrames": 9)");
        line(base + 20, 5, R"(, "bufferFrames": 9)");
        line(base + 30, 7);
        line(base + 31, 8);
        line(base + 40, 2);
    }
    return script;
}

// Keeps the hashes in step order, so two runs are equal only if they have the same length and
// agree at each step.
std::vector<uint64_t> Hashes(const std::vector<StepTrace>& trace) {
    std::vector<uint64_t> hashes;
    for (const StepTrace& step : trace) hashes.push_back(step.hash);
    return hashes;
}

TEST(ReplayHarness, AReplayOfARecordedRunRepeatsItStepForStep) {
    constexpr int kSteps = 30 * 50;
    ReplayHarness recorded(20261228);
    recorded.Script(ReadInputScript(ThirtySecondScript()));
    const std::vector<StepTrace> liveTrace = recorded.Run(kSteps);
    // These two searches guard the comparison below: if the script never jumped or dashed left,
    // equal hashes would prove little. The iterators can be dereferenced because the run has 1500
    // steps.
    const auto highest = std::max_element(liveTrace.begin(), liveTrace.end(),
                                          [](const StepTrace& a, const StepTrace& b) { return a.y < b.y; });
    const auto fastestLeft = std::min_element(liveTrace.begin(), liveTrace.end(),
                                              [](const StepTrace& a, const StepTrace& b) { return a.velocityX < b.velocityX; });
    EXPECT_GT(highest->y, 1.0f) << "the run jumps";
    EXPECT_LT(fastestLeft->velocityX, -10.0f) << "and dashes leftwards";
    const auto log = recorded.RecordedLog();
    std::size_t dashes = 0;
    for (const auto& [key, records] : log) {
        // The comparison adds 1 for a dash and 0 otherwise.
        for (const battle::InputData& record : records) dashes += record.actionType == 5;
    }
    // The script asks for 2 * 30 = 60 dashes. The log has more, because each retry of a buffered
    // dash becomes a record of its own.
    EXPECT_GT(dashes, 60u) << "two dashes a second, the air ones retried until landing";
    const std::vector<uint64_t> live = Hashes(liveTrace);

    // The second replay reads the log back from the text the duel record keeps.
    const std::string stored = platform::json::Write(log);
    // The first pass replays the log as it is in memory, the second one after a trip through JSON
    // text, so a value that loses precision when written would fail only the second.
    for (int replay = 0; replay < 2; ++replay) {
        ReplayHarness replayed(20261228);
        replayed.Replay(replay == 0 ? log
                                    : platform::json::FromJson<battle::InputLogDataComponent::InputLog>(
                                          platform::json::Parse(stored)));
        EXPECT_EQ(Hashes(replayed.Run(kSteps)), live) << "replay " << replay;
    }

    // And the player's input written out as a script plays the run again.
    const std::string script = recorded.RecordedScript();
    // One line per input sent gives 30 * 8 = 240. The script leaves retries out because its dashes
    // carry their bufferFrames, and the harness retries them again when it plays the script.
    EXPECT_EQ(std::count(script.begin(), script.end(), '\n'), 30 * 8) << "what was sent, not the retries";
    ReplayHarness rescripted(20261228);
    rescripted.Script(ReadInputScript(script));
    EXPECT_EQ(Hashes(rescripted.Run(kSteps)), live);
}

}  // namespace
}  // namespace test_support
