/*
 * Drives the countdown between two rounds by hand: a test dispatches the rig's stage signals,
 * calls Process with a time step and reads back the remaining duration and the banner's label. The
 * stage-clear signal picks the wait and shows the banner, Process only counts down, and entering a
 * stage or winning hides the banner again. Time passes only through Process, so a duration stays
 * at its full value in tests that never call it. The label's wording and the waiting times come
 * from the shipped data, so a change there changes the expected values here.
 */
#include "dungeon/modes/daily/ChallengeEffectWaitNextRoundSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../../../config/TableFixtures.h"
#include "av/localization/LocalizationScope.h"
#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "dungeon/modes/daily/ChallengeEffectWaitNextRoundView.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/config/ShippedTableText.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/NavigationRig.h"

namespace GAME_FILE_LOCAL {

using dungeon::ChallengeEffectWaitNextRoundSystem;

// The banner over the rig's interface camera, with the shipped texts and
// rounds: every round waits 3.5 s; rounds 2 and 5 (stages 2 and 4 of a run)
// offer buffs; a run has five stages.
class ChallengeCountdownTest : public ::testing::Test {
protected:
    ChallengeCountdownTest() {
        table = config_test::LoadTable<config::DailyChallengeConfig>(test_support::ShippedTableText("DailyChallengeConfig"));
    }

    // Passing null means the rig's own resources; a test hands in another loader to see what
    // happens when the banner's template cannot be loaded. The system works on the rig's signals,
    // so dispatching through the rig reaches it.
    std::unique_ptr<ChallengeEffectWaitNextRoundSystem> MakeSystem(core::ResourcesLoader* resources = nullptr) {
        return std::make_unique<ChallengeEffectWaitNextRoundSystem>(ChallengeEffectWaitNextRoundSystem::Services{
            &rig.battle.scene, resources ? resources : &rig.resources, table, rig.enterStage, rig.stageClear, rig.win});
    }

    // The label after each step of 20 ms while it changes, one text a run.
    static std::vector<std::string> TextsUntilEmpty(ChallengeEffectWaitNextRoundSystem& system) {
        std::vector<std::string> texts;
        // The step limit ends the loop if the duration never reaches zero: 400 steps of 0.02 s are
        // 8 s, more than the longest wait used here, 5 s. The view is read without a check, so the
        // system must have its banner.
        for (int step = 0; step < 400 && system.Duration() > 0.0f; ++step) {
            system.Process(0.02f);
            const std::string text = system.View()->Text();
            if (texts.empty() || texts.back() != text) texts.push_back(text);
        }
        return texts;
    }

    // Members are built in this order, so the texts are in place before the rig and are released
    // after it.
    av::LocalizationScope texts{std::filesystem::path(GAME_SOURCE_DIR) / "data"};
    dungeon_test::NavigationRig rig;
    std::shared_ptr<config::DailyChallengeConfig> table;
};

TEST_F(ChallengeCountdownTest, TheBannerIsMadeHiddenOnThePopupInterfaceCamera) {
    const auto system = MakeSystem();
    dungeon::ChallengeEffectWaitNextRoundView* view = system->View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Owner().Parent(), rig.interfaceCameraObject);
    EXPECT_FALSE(view->Owner().ActiveSelf());
    EXPECT_FALSE(system->IsActivated());
}

TEST_F(ChallengeCountdownTest, ARoundOf3Point5SecondsCountsWholeSecondsThenTenthsThenNothing) {
    const auto system = MakeSystem();
    // The first step leaves 3.48 s, which is cut to 3, so no text with a 4 may appear at the
    // start.
    rig.stageClear->Dispatch(1);
    ASSERT_TRUE(system->View()->Owner().ActiveSelf());
    // Below one second the tenths are rounded: 0.98 reads 1.0.
    const std::vector<std::string> expected{"Next round in 3", "Next round in 2", "Next round in 1",
                                            "Next round in 1.0", "Next round in 0.9", "Next round in 0.8", "Next round in 0.7",
                                            "Next round in 0.6", "Next round in 0.5", "Next round in 0.4",
                                            "Next round in 0.3", "Next round in 0.2", "Next round in 0.1",
                                            ""};
    EXPECT_EQ(TextsUntilEmpty(*system), expected);
    EXPECT_TRUE(system->View()->Owner().ActiveSelf()) << "the banner stays until the next stage begins";
}

TEST_F(ChallengeCountdownTest, TheCountdownTextsOfSecondsLeft) {
    // Three ranges meet here. From one second up the fraction is cut off, so 4.99 reads 4; below
    // one second the value is rounded to a tenth, so 0.99 reads 1.0; below 0.1 the text is empty,
    // which also covers time that has run past zero.
    struct Case {
        float secondsLeft;
        const char* text;
    };
    for (const Case& c : {Case{4.99f, "Next round in 4"}, Case{1.0f, "Next round in 1"}, Case{0.99f, "Next round in 1.0"},
                          Case{0.7f, "Next round in 0.7"}, Case{0.1f, "Next round in 0.1"}, Case{0.09f, ""},
                          Case{-0.5f, ""}})
        EXPECT_EQ(ChallengeEffectWaitNextRoundSystem::CountdownText(c.secondsLeft), c.text) << c.secondsLeft;
}

TEST_F(ChallengeCountdownTest, TheBannerFollowsTheRoundsAndTheRunsEnd) {
    struct Case {
        const char* name;
        // "clear N", "enter", "win", "off", in order.
        std::vector<std::string> events;
        // Expected both of the banner object and of IsActivated, which must agree after the last
        // event.
        bool shown;
        float duration;
    };
    const std::vector<Case> cases{
        {"an ordinary round", {"clear 1"}, true, 3.5f},
        {"a level-up round shows no banner", {"clear 2"}, false, 0.0f},
        {"a stage past the table takes the last round", {"clear 6"}, true, 3.5f},
        {"no round before the first stage: 5 seconds", {"clear 0"}, true, 5.0f},
        {"the next stage hides it", {"clear 1", "enter"}, false, 3.5f},
        {"a win hides a banner still shown", {"clear 3", "win"}, false, 3.5f},
        {"switched off it is left alone", {"clear 1", "off", "enter", "clear 3"}, true, 3.5f},
    };
    for (const Case& c : cases) {
        // Each case gets a new system, so neither a duration nor the switched-off state carries
        // over from the case before.
        const auto system = MakeSystem();
        for (const std::string& event : c.events) {
            // The prefix is six characters long, so "clear 6" leaves "6" to be parsed as the
            // number of the cleared stage.
            if (event.rfind("clear ", 0) == 0) rig.stageClear->Dispatch(std::stoi(event.substr(6)));
            if (event == "enter") rig.enterStage->Dispatch(2);
            if (event == "win") rig.win->Dispatch();
            if (event == "off") system->SetEnable(false);
        }
        EXPECT_EQ(system->View()->Owner().ActiveSelf(), c.shown) << c.name;
        EXPECT_EQ(system->IsActivated(), c.shown) << c.name;
        EXPECT_FLOAT_EQ(system->Duration(), c.duration) << c.name;
    }
}

TEST_F(ChallengeCountdownTest, WithoutItsTemplateTheCountdownRunsWithoutABanner) {
    test_support::LogCapture log;
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore empty(std::filesystem::temp_directory_path() / "no-such-content-folder", queue);
    dungeon_test::SynchronousResources missing(empty);
    // The log capture already exists here because the error is written while the system is being
    // made.
    const auto system = MakeSystem(&missing);
    EXPECT_EQ(system->View(), nullptr);
    EXPECT_TRUE(log.HasError("No round countdown in this battle"));
    // The wait must not depend on the banner: 3.5 s less one step of 0.5 s leaves 3.0 s, and
    // neither call may touch the null view.
    rig.stageClear->Dispatch(1);
    system->Process(0.5f);
    EXPECT_FLOAT_EQ(system->Duration(), 3.0f);
}

}  // namespace GAME_FILE_LOCAL
