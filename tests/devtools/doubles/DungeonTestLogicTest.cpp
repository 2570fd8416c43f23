/*
 * Steps a dungeon bench through simulated time by hand and checks what it logs. The coroutine host
 * is put on the manual time source before the bench starts, and each tick advances that source
 * before resuming the host's phases, so the waits depend on the tick count and not on real time.
 */
#include "devtools/doubles/DungeonTestLogic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/routines/KRELCoroutiner.h"
#include "dungeon/model/Dungeon.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "support/core/LogCapture.h"

namespace devtools {
namespace GAME_FILE_LOCAL {

// The simulation clock alone runs the dungeon: set up at once, started at
// 2 s, reported at 3 s with the second it has run.
TEST(DungeonTestLogic, TheSimulationClockStartsTheDungeonAndTheReportFollowsASecondLater) {
    test_support::LogCapture log;
    platform::engine::ManualMonotonicClock clock;
    platform::engine::ManualTimeSource time{clock};
    core::KRELCoroutiner::UseTime(time);
    {
        platform::engine::ComponentRegistry registry;
        platform::engine::Scene scene{registry};
        DungeonTestLogic logic(scene, time);
        logic.Start();
        EXPECT_EQ(log.Count("Dungeon start up"), 1);
        const auto tick = [&] {
            time.Advance(0.02);
            core::KRELCoroutiner::Host().ResumeFixedUpdate();
            core::KRELCoroutiner::Host().ResumeFrame();
            core::KRELCoroutiner::Host().ResumeEndOfFrame();
        };
        // 145 ticks of 0.02 s stop at 2.9 s, just short of the report. The ten ticks after the
        // check reach 3.1 s, so it must appear in between.
        for (int i = 0; i < 145; ++i) tick();
        EXPECT_EQ(log.Count("Character position"), 0);
        for (int i = 0; i < 10; ++i) tick();
        std::vector<std::string> report;
        for (const auto& [level, line] : log.Lines())
            if (line.rfind("Character", 0) == 0 || line.rfind("Elapsed", 0) == 0) report.push_back(line);
        EXPECT_EQ(report, (std::vector<std::string>{"Character position: (0, 0, 0)", "Character is dead: False",
                                                    "Elapsed time: 1.00"}));
    }
    // The inner block has already destroyed the logic, scene and registry when the host goes.
    core::KRELCoroutiner::DestroyHost();
}

}  // namespace
}  // namespace devtools
