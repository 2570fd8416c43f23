/*
 * Checks the effect played when an arena match is won: input and AI go off and the interface
 * disappears at once, while the result is reported only after the slow motion and a delay. Execute
 * starts the effect, and the stepped routine runner then moves time on, so nothing after the first
 * moment happens until a test calls Run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/BlackBoard.h"
#include "core/loop/ScaleGameTimeSignal.h"
#include "dungeon/context/TimeScaleRequests.h"
#include "dungeon/modes/arena/PlayArenaWinEffectCmd.h"
#include "dungeon/signals/DeathSignals.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Panel.h"
#include "support/core/SteppedRoutineRunner.h"

namespace GAME_FILE_LOCAL {

class ArenaWinEffect : public ::testing::Test {
protected:
    // The panel may be null. Tests call Execute on the returned temporary, which is gone at the
    // end of that statement, yet the report still has to arrive in a later Run.
    std::shared_ptr<dungeon::PlayArenaWinEffectCmd> Command(platform::ui::Panel* interfacePanel) {
        dungeon::PlayArenaWinEffectCmd::Services services;
        services.disableInputAndAi = &disable;
        services.timeScale = &timeScale;
        services.board = &board;
        services.routines = &routines;
        services.interfacePanel = interfacePanel;
        return std::make_shared<dungeon::PlayArenaWinEffectCmd>(services);
    }
    // Ticks in whole steps, so it covers at least the given time and may pass it by up to one
    // step.
    void Run(float seconds) {
        for (float played = 0.0f; played < seconds; played += test_support::SteppedRoutineRunner::kStep) routines.Tick();
    }

    core::ScaleGameTimeSignal scale;
    // Takes a reference to scale, which therefore has to be declared before it.
    dungeon::TimeScaleRequests timeScale{scale};
    dungeon::DisableInputAndAISignal disable;
    core::BlackBoard board;
    test_support::SteppedRoutineRunner routines;
};

TEST_F(ArenaWinEffect, TheInterfaceFadesOutAtOnceAndTheResultWaitsForTheSlowMotionAndItsDelay) {
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    auto& panel = scene.CreateObject("ArenaInterfaceView").AddComponent<platform::ui::Panel>();
    std::vector<std::string> heard;
    disable.AddListener([&heard](bool off) { heard.push_back(off ? "input and AI off" : "input and AI on"); });

    Command(&panel)->Execute([&heard] { heard.push_back("reported"); });
    EXPECT_FLOAT_EQ(panel.alpha, 0.0f);
    EXPECT_EQ(heard, std::vector<std::string>{"input and AI off"});

    const dungeon::DungeonWinEffectEditor settings;
    // Stops 0.1 seconds short of the report; the next Run of 0.2 ends about 0.1 seconds past it.
    Run(settings.SCALE_TIME_DURATION + settings.DELAY_AFTER_RESUME_SCALE - 0.1f);
    EXPECT_EQ(heard.size(), 1u) << "the result waits for the slow motion and the delay after it";
    Run(0.2f);
    EXPECT_EQ(heard.back(), "reported");
}

TEST_F(ArenaWinEffect, WithoutAnInterfaceTheResultIsStillReported) {
    bool reported = false;
    Command(nullptr)->Execute([&reported] { reported = true; });
    Run(2.0f);
    EXPECT_TRUE(reported);
}

}  // namespace GAME_FILE_LOCAL
