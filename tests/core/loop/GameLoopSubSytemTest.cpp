#include <gtest/gtest.h>

#include <memory>

#include "core/loop/GameLoopSubSytem.h"
#include "core/routines/KRELCoroutiner.h"
#include "core/subsystems/DefaultSystem.h"
#include "core/subsystems/RoutineRunnerSubSystem.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/headless/HeadlessEventPump.h"
#include "platform/engine/headless/HeadlessWindow.h"
#include "platform/engine/loop/MainLoop.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"

namespace GAME_FILE_LOCAL {

using namespace platform::engine;

struct StepCounter : core::SimTimeObserver {
    void OnSimTime(uint32_t dt) override {
        ++steps;
        milliseconds += dt;
    }
    int steps = 0;
    uint64_t milliseconds = 0;
};

// The engine and the first sub-systems, as the game puts them together.
class GameLoopSubSytemTest : public ::testing::Test {
protected:
    GameLoopSubSytemTest() {
        core::KRELCoroutiner::AttachTo(loop, time);
        auto runner = std::make_unique<core::RoutineRunnerSubSystem>();
        routines = runner.get();
        system.AddSubSystem(std::move(runner));
        auto gameLoop = std::make_unique<core::GameLoopSubSytem>(*routines, time);
        clocks = gameLoop.get();
        system.AddSubSystem(std::move(gameLoop));
        system.StartUp();
        clocks->RegisterSimTimeObserver(counter);
    }
    ~GameLoopSubSytemTest() override { system.ShutDown(); }

    ManualMonotonicClock real;
    ManualTimeSource time{real};
    HeadlessEventPump events;
    HeadlessWindow window;
    MainThreadQueue queue;
    ComponentRegistry registry;
    Scene scene{registry};
    MainLoop loop{events, queue, time, scene, window, &real};
    core::DefaultSystem system;
    core::RoutineRunnerSubSystem* routines = nullptr;
    core::GameLoopSubSytem* clocks = nullptr;
    StepCounter counter;
};

TEST_F(GameLoopSubSytemTest, AMinuteOfTicksIs3000SimulationSteps) {
    EXPECT_EQ(loop.Run(StopConditions{std::nullopt, 60.0}, nullptr), 3000);
    EXPECT_EQ(counter.steps, 3000);
    EXPECT_EQ(counter.milliseconds, 60000u);
    EXPECT_EQ(clocks->StepCount(), 3000u);
}

TEST_F(GameLoopSubSytemTest, SlowMotionAndPausesFollowTheEngineTimeAndTheGate) {
    time.SetTimeScale(0.25f);
    loop.Run(StopConditions{100, std::nullopt}, nullptr);
    EXPECT_EQ(counter.steps, 25) << "5 ms of game time per tick";

    time.SetTimeScale(1.0f);
    clocks->Scale(0.0f);
    loop.Run(StopConditions{100, std::nullopt}, nullptr);
    EXPECT_EQ(counter.steps, 25);
    clocks->Scale(1.0f);
    loop.Run(StopConditions{10, std::nullopt}, nullptr);
    EXPECT_EQ(counter.steps, 35) << "no catch-up after the pause";

    // The battle's pause stops every routine (the loop's own too) and gates the clock.
    routines->PauseAll();
    clocks->Scale(0.0f);
    loop.Run(StopConditions{10, std::nullopt}, nullptr);
    EXPECT_EQ(counter.steps, 35);
    routines->ResumeAll();
    clocks->Scale(1.0f);
    loop.Run(StopConditions{1, std::nullopt}, nullptr);
    EXPECT_EQ(counter.steps, 36);

    // Routines paused alone: engine time went on, and the catch-up is bounded.
    routines->PauseAll();
    loop.Run(StopConditions{10, std::nullopt}, nullptr);
    routines->ResumeAll();
    testing::internal::CaptureStderr();
    loop.RunTick();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(counter.steps, 36 + core::SimTimeEngine::kMaxStepsPerUpdate);
    EXPECT_NE(log.find("The simulation clock fell 120 ms behind"), std::string::npos) << log;
}

TEST_F(GameLoopSubSytemTest, ShutDownUnregistersTheObserversAndEndsTheRoutines) {
    loop.RunTick();
    EXPECT_EQ(counter.steps, 1);
    system.ShutDown();
    EXPECT_FALSE(core::KRELCoroutiner::HostExists());
    loop.Run(StopConditions{5, std::nullopt}, nullptr);
    EXPECT_EQ(counter.steps, 1);
    core::KRELCoroutiner::UseTime(time);  // the fixture shuts down once more
}

}  // namespace
