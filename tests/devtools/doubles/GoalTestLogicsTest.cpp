/*
 * Plays single-stage benches from scripted Delete presses and compares the whole log with the
 * expected lines. A case names a bench type, a number of frames and the frames in which Delete is
 * pressed; Bench::Run turns these into key states and updates. Frame numbers double as times,
 * since a frame lasts kFrame, and the helpers build both the presses and the expected death times
 * from the same numbers.
 */
#include "devtools/doubles/GoalTestLogics.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "support/core/LogCapture.h"
#include "support/devtools/BenchKeys.h"

namespace devtools {
namespace GAME_FILE_LOCAL {

using platform::engine::KeyCode;

// Half a second is exact in binary, so the summed times carry no rounding error into the logged
// text.
constexpr float kFrame = 0.5f;

// The logic is declared last and so destroyed first, while the keyboard and scene it was made with
// still exist.
struct Bench {
    test_support::LogCapture log;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::Input keyboard;
    std::unique_ptr<SingleStageTestLogic> logic;

    // Frames of kFrame seconds; Delete goes down (and up) in the frames listed.
    std::vector<std::string> Run(int frames, const std::vector<int>& deletes) {
        logic->Start();
        for (int i = 0; i < frames; ++i) {
            testing::KeyFrame frame{.down = {}, .up = {}, .dt = kFrame};
            if (std::find(deletes.begin(), deletes.end(), i) != deletes.end()) {
                frame.down = {KeyCode::Delete};
                frame.up = {KeyCode::Delete};
            }
            // The keys must be set before the update that reads them. Since Delete also goes up in
            // its frame, the next frame can press it afresh.
            testing::Press(keyboard, frame);
            logic->Update(frame.dt);
        }
        std::vector<std::string> lines;
        for (const auto& [level, line] : log.Lines()) lines.push_back(line);
        return lines;
    }
};

using Make = std::function<std::unique_ptr<SingleStageTestLogic>(Bench&)>;

template <class Logic>
Make MakeOf() {
    // Construction waits until a Bench exists, because the logic needs that bench's own keyboard
    // and scene.
    return [](Bench& bench) { return std::make_unique<Logic>(bench.keyboard, bench.scene); };
}

std::vector<int> Range(int from, int count) {
    std::vector<int> frames;
    for (int i = 0; i < count; ++i) frames.push_back(from + i);
    return frames;
}

// Takes the same arguments as Range: a press in frame 4 is expected as a death at 4 * 0.5 = 2 s.
std::vector<std::string> DeathTimes(int from, int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(fmt::format("death time {}", (from + i) * kFrame));
    return lines;
}

// Each bench's stage from its key presses to its result; the death times
// are the environment's before the frame's step, and a result is logged
// once although the stage keeps it.
TEST(GoalTestLogics, EachBenchReachesItsResultFromItsPresses) {
    struct Case {
        const char* name;
        Make make;
        int frames;
        std::vector<int> deletes;
        std::vector<std::string> lines;
    };
    const auto then = [](std::vector<std::string> lines, const char* last) {
        lines.push_back(last);
        return lines;
    };
    // Range(0, 10) also presses ten times, but the kill in frame 0 is not counted, which leaves
    // nine and no result. In the rows completed by frame 10, frames 11 to 13 would show a result
    // logged twice.
    const std::vector<Case> cases = {
        {"ten kills complete the kill-all stage", MakeOf<KillAllEnemyGoalTestLogic>(), 14, Range(1, 10),
         then(DeathTimes(1, 10), "stage result: Completed")},
        {"nine kills leave it open", MakeOf<KillAllEnemyGoalTestLogic>(), 14, Range(1, 9), DeathTimes(1, 9)},
        {"a kill in the first frame comes before the goal counts", MakeOf<KillAllEnemyGoalTestLogic>(), 14,
         Range(0, 10), DeathTimes(0, 10)},
        {"the countdown goal waits for its kills too", MakeOf<CountDownToZeroGoalTestLogic>(), 14, Range(1, 10),
         then(DeathTimes(1, 10), "stage result: Completed")},
        {"kills before the 5 s countdown win", MakeOf<CountdownTimerLosingConditionTestLogic>(), 14, Range(1, 10),
         then(DeathTimes(1, 10), "stage result: Completed")},
        {"no kills: the countdown fails the stage", MakeOf<CountdownTimerLosingConditionTestLogic>(), 20, {},
         {"stage result: Failed"}},
        {"kills too late: failed before the tenth, and Delete still records", MakeOf<CountdownTimerLosingConditionTestLogic>(),
         14, Range(4, 10), [&] {
             // Presses fall in frames 4 to 13. The failure is logged between the deaths at 5.5 s
             // and 6 s, and the last two presses still add their lines, the tenth at 6.5 s.
             std::vector<std::string> lines = then(DeathTimes(4, 8), "stage result: Failed");
             for (const std::string& line : DeathTimes(12, 2)) lines.push_back(line);
             return lines;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench;
        bench.logic = c.make(bench);
        EXPECT_EQ(bench.Run(c.frames, c.deletes), c.lines);
    }
}

// The specific-type bench reads no key, so no monster is ever recorded and
// its stage can never finish.
TEST(GoalTestLogics, SpecificTypeBenchNeverFinishesSinceItRecordsNoMonster) {
    Bench bench;
    bench.logic = MakeOf<KillSpecificTypeOfEnemyGoalTestLogic>()(bench);
    EXPECT_EQ(bench.Run(40, Range(0, 20)), std::vector<std::string>{});
    EXPECT_TRUE(bench.logic->Environment().DeadMonstersSoFar().empty());
    EXPECT_EQ(bench.logic->Stage().EvaluationResult(), dungeon::StageResult::Undefined);
}

}  // namespace
}  // namespace devtools
