#include "support/battle/ReplayHarness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/json/Mapper.h"
#include "support/core/Thrown.h"

namespace test_support {
namespace GAME_FILE_LOCAL {

TEST(ReplayHarness, AStickMoveRunsAtLayer11IsPostedInTheNextStepAndMovesInTheOneAfter) {
    ReplayHarness harness(7);
    harness.Script(ParseInputScript(R"([{"frame":5,"action":"JOYSTICK_MOVE","x":1,"y":0}])"));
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
    harness.Script(ParseInputScript(R"([{"frame":3,"action":"DASH","bufferFrames":9}])"));
    const std::vector<StepTrace> trace = harness.Run(6);
    EXPECT_EQ((std::vector<bool>{trace[2].inputDash, trace[3].inputDash, trace[4].inputDash}),
              (std::vector<bool>{true, true, false}))
        << "given in step n, held in n + 1 and n + 2, released at the end of n + 2";
    EXPECT_EQ(trace[3].postedRequests, 1u);
    EXPECT_EQ(trace[3].x, trace[2].x);
    EXPECT_GT(trace[4].x, trace[3].x);
}

TEST(ReplayHarness, BadScriptsAreRefusedNamingTheEntry) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {R"({"frame":1})", "An input script is a JSON array of actions"},
        {R"([{"frame":0,"action":"JUMP"}])", "Input script entry 0: \"frame\" is not a frame number"},
        {R"([{"frame":1,"action":"JUMP"},{"frame":2,"action":"FLY"}])", "Input script entry 1: \"action\" names no action"},
        {R"([{"frame":1,"action":"JOYSTICK_MOVE","x":1}])", "Input script entry 0: \"y\" is not a number"},
        {R"([{"frame":1,"action":"DASH","bufferFrames":-1}])",
         "Input script entry 0: \"bufferFrames\" is not a count of frames"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ThrownBy([&] { ParseInputScript(c.script); }), (Thrown{"platform::Error", c.message})) << c.script;
    }
}

// Thirty seconds of running both ways, jumping, dashing (some buffered in the
// air) and attacking.
std::string ThirtySecondScript() {
    std::string script = "[";
    for (int second = 0; second < 30; ++second) {
        const int base = second * 50 + 1;
        const char* x = second % 3 == 2 ? "-1" : "1";
        script += fmt::format(R"({{"frame":{0},"action":"JOYSTICK_MOVE","x":{1},"y":0.25}},)", base, x);
        script += fmt::format(R"({{"frame":{0},"action":"JUMP"}},{{"frame":{1},"action":"JUMP_RELEASE"}},)", base + 10,
                              base + 12);
        script += fmt::format(R"({{"frame":{0},"action":"DASH","bufferFrames":9}},)", base + 14);
        script += fmt::format(R"({{"frame":{0},"action":"DASH","bufferFrames":9}},)", base + 20);
        script += fmt::format(R"({{"frame":{0},"action":"ATTACK"}},{{"frame":{1},"action":"ATTACK_RELEASE"}},)",
                              base + 30, base + 31);
        script += fmt::format(R"({{"frame":{0},"action":"JOYSTICK_END"}})", base + 40);
        script += second == 29 ? "]" : ",";
    }
    return script;
}

std::vector<uint64_t> Hashes(const std::vector<StepTrace>& trace) {
    std::vector<uint64_t> hashes;
    for (const StepTrace& step : trace) hashes.push_back(step.hash);
    return hashes;
}

TEST(ReplayHarness, AReplayOfARecordedRunRepeatsItStepForStep) {
    constexpr int kSteps = 30 * 50;
    ReplayHarness recorded(20261228);
    recorded.Script(ParseInputScript(ThirtySecondScript()));
    const std::vector<StepTrace> liveTrace = recorded.Run(kSteps);
    const auto highest = std::max_element(liveTrace.begin(), liveTrace.end(),
                                          [](const StepTrace& a, const StepTrace& b) { return a.y < b.y; });
    const auto fastestLeft = std::min_element(liveTrace.begin(), liveTrace.end(),
                                              [](const StepTrace& a, const StepTrace& b) { return a.velocityX < b.velocityX; });
    EXPECT_GT(highest->y, 1.0f) << "the run jumps";
    EXPECT_LT(fastestLeft->velocityX, -10.0f) << "and dashes leftwards";
    const auto log = recorded.RecordedLog();
    std::size_t dashes = 0;
    for (const auto& [key, records] : log) {
        for (const battle::InputData& record : records) dashes += record.actionType == 5;
    }
    EXPECT_GT(dashes, 60u) << "two dashes a second, the air ones retried until landing";
    const std::vector<uint64_t> live = Hashes(liveTrace);

    // The second replay reads the log back from the text the duel record keeps.
    const std::string stored = platform::json::Write(log);
    for (int replay = 0; replay < 2; ++replay) {
        ReplayHarness replayed(20261228);
        replayed.Replay(replay == 0 ? log
                                    : platform::json::FromJson<battle::InputLogDataComponent::InputLog>(
                                          platform::json::Parse(stored)));
        EXPECT_EQ(Hashes(replayed.Run(kSteps)), live) << "replay " << replay;
    }
}

}  // namespace
}  // namespace test_support
