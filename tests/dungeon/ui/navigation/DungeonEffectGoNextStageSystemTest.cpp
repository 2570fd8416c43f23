/*
 * Checks the effect that invites the hero on to the next stage, from its creation under the
 * interface camera to its reaction to the battle's signals. The system is built on the rig's own
 * signal objects, so a dispatch on the rig reaches it directly. A cleared stage shows the view;
 * entering a stage or winning hides it, as long as the system is enabled.
 */
#include "dungeon/ui/navigation/DungeonEffectGoNextStageSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/ui/screen/DungeonEffectGoNextStageView.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/resources/DirectoryAssetStore.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/PlayTween.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/NavigationRig.h"

namespace GAME_FILE_LOCAL {

using dungeon::DungeonEffectGoNextStageSystem;

// The go-to-next-stage effect over the rig's interface camera.
struct EffectCase {
    std::string name;
    // "clear", "enter", "win", "off" (the daily challenge's switch), in order.
    std::vector<std::string> events;
    bool shown;
};

class DungeonEffectGoNextStageTest : public ::testing::Test {
protected:
    // Takes the resources as a parameter so that a test can pass a loader that finds nothing; the
    // rest comes from the rig.
    std::unique_ptr<DungeonEffectGoNextStageSystem> MakeSystem(core::ResourcesLoader& resources) {
        return std::make_unique<DungeonEffectGoNextStageSystem>(DungeonEffectGoNextStageSystem::Services{
            &rig.battle.scene, &resources, rig.enterStage, rig.stageClear, rig.win});
    }

    dungeon_test::NavigationRig rig;
};

TEST_F(DungeonEffectGoNextStageTest, TheEffectIsMadeHiddenOnThePopupInterfaceCamera) {
    const auto system = MakeSystem(rig.resources);
    dungeon::DungeonEffectGoNextStageView* view = system->View();
    ASSERT_NE(view, nullptr);
    // The view hangs below the camera object and takes over its layer, on which that camera would
    // otherwise not be sure to draw it.
    EXPECT_EQ(view->Owner().Parent(), rig.interfaceCameraObject);
    EXPECT_EQ(view->Owner().Layer(), rig.interfaceCameraObject->Layer());
    EXPECT_FALSE(view->Owner().ActiveSelf());
    EXPECT_TRUE(system->IsEnabled());
}

class DungeonEffectGoNextStageSignalTest : public DungeonEffectGoNextStageTest,
                                          public ::testing::WithParamInterface<EffectCase> {};

TEST_P(DungeonEffectGoNextStageSignalTest, TheEffectShowsWhileAClearedStageWaitsForTheHero) {
    const EffectCase& c = GetParam();
    const auto system = MakeSystem(rig.resources);
    for (const std::string& event : c.events) {
        // A name that matches none of these does nothing, so a misspelt event would quietly weaken
        // its case.
        if (event == "clear") rig.stageClear->Dispatch(1);
        if (event == "enter") rig.enterStage->Dispatch(2);
        if (event == "win") rig.win->Dispatch();
        if (event == "off") system->SetEnable(false);
    }
    dungeon::DungeonEffectGoNextStageView* view = system->View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Owner().ActiveSelf(), c.shown);
    if (c.shown) {
        EXPECT_TRUE(view->PlayTween()->IsPlaying()) << "shown effects play their tweens";
    }
}

// The last two cases show that the switch gates the reactions and does not touch the view. Off
// before "clear" means the effect does not appear; off after "clear" means that "enter" no longer
// hides it, so it stays shown.
INSTANTIATE_TEST_SUITE_P(
    Signals, DungeonEffectGoNextStageSignalTest,
    ::testing::Values(EffectCase{"NothingYet", {}, false}, EffectCase{"StageCleared", {"clear"}, true},
                      EffectCase{"HeroMovedOn", {"clear", "enter"}, false},
                      EffectCase{"RunWon", {"clear", "win"}, false},
                      EffectCase{"ClearedAgainAfterTheNextStage", {"clear", "enter", "clear"}, true},
                      EffectCase{"DailyChallengeNeverShowsIt", {"off", "clear"}, false},
                      EffectCase{"SwitchedOffWhileShownItIsLeftAlone", {"clear", "off", "enter"}, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(DungeonEffectGoNextStageTest, WithoutItsTemplateTheBattleGoesOnWithoutTheEffect) {
    // The capture has to exist before MakeSystem, because the missing template is logged while the
    // system is built.
    test_support::LogCapture log;
    platform::engine::MainThreadQueue queue;
    platform::engine::DirectoryAssetStore empty(std::filesystem::temp_directory_path() / "no-such-content-folder", queue);
    dungeon_test::SynchronousResources missing(empty);
    const auto system = MakeSystem(missing);
    EXPECT_EQ(system->View(), nullptr);
    EXPECT_EQ(log.CountErrors("No next-stage effect in this battle"), 1);
    // Nothing is compared after these: the point is that the signals can still arrive while View()
    // is null.
    rig.stageClear->Dispatch(1);
    rig.win->Dispatch();
}

}  // namespace GAME_FILE_LOCAL
