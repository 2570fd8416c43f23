/*
 * Takes node 1 through its set-up steps twice, once with the shipped content and once with a
 * terrain template withheld, and checks what each run leaves behind. NodeOneBattle drives both:
 * RunToTheStart steps the frames, and the tests then read the board, the field, the errors and the
 * current scene from it. The complete run must finish in the Dungeon scene, while the other must
 * record one error and land back in Main without a board.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/DungeonBlackBoardName.h"
#include "battle/effects/EffectPool.h"
#include "battle/templates/pool/MonsterPool.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/ui/HUDConfigInScene.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using Keys = battle::DungeonBlackBoardName;

// Node 1 from the shipped content through the adventure's set-up steps, as
// the game runs them headless.
TEST(NodeOneSetUpStepsTest, EndsWithTheEnvironmentPoolsHeroAndInterfaceInPlace) {
    test_support::LogCapture log;
    app_test::NodeOneBattle setup(app_test::NodeOneMode::SetUpSteps);
    const int frames = setup.RunToTheStart();

    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(setup.Errors().empty()) << setup.Errors().front();
    // Fatal on purpose, because the lines below dereference the board and the field.
    ASSERT_TRUE(setup.Finished()) << "after " << frames << " frames\n" << log.Text();
    dungeon::DungeonService& board = *setup.Board();
    const dungeon::BattleField& field = *setup.Field();
    EXPECT_NE(field.configCache.GetDungeonTerrain(), nullptr);
    EXPECT_NE(field.configCache.GetDungeonTerrainCollider(), nullptr);
    EXPECT_NE(field.configCache.GetDungeonConfig(), nullptr);
    EXPECT_NE(board.GetEntry<battle::MonsterPool*>(Keys::MONSTER_ASSET_POOL), nullptr);
    EXPECT_NE(board.GetEntry<battle::EffectPool*>(Keys::VFX_POOL), nullptr);
    EXPECT_NE(board.GetEntry<core::Entity*>(Keys::MAIN_CHARACTER), nullptr);
    EXPECT_NE(board.GetEntry<core::Entity*>(Keys::ENTITY_CAMERA), nullptr);
    EXPECT_NE(board.GetEntry<dungeon::HUDConfigInScene*>(Keys::HUD_CONFIG_INSCENE), nullptr);
    EXPECT_NE(setup.Scene().FindRoot("UI_Camera1")->FindDeepChild("DungeonInterfaceView"), nullptr);
    // Finishing the set-up does not lift the loading screen; it still covers the scene here.
    EXPECT_TRUE(setup.IsLoadingScreenShown());
    EXPECT_EQ(setup.CurrentSceneName(), "Dungeon");
}

// Without one of its templates the set-up stops on an error naming it and
// takes the player back; it never waits forever.
TEST(NodeOneSetUpStepsTest, WithATemplateRemovedItEndsOnTheErrorNamingIt) {
    test_support::LogCapture log;
    // The second argument names the templates to withhold, and the same path is looked for in the
    // error below.
    app_test::NodeOneBattle setup(app_test::NodeOneMode::SetUpSteps, {"MapConfig/Map1/Terrain/terrain_1"});
    setup.RunToTheStart();
    // The way back loads the main scene.
    for (int i = 0; i < 60 && (setup.CurrentSceneName() != "Main" || setup.IsLoadingScreenShown()); ++i) setup.Frame();

    EXPECT_FALSE(setup.Finished());
    // Fatal, since the next line reads element 0.
    ASSERT_EQ(setup.Errors().size(), 1u);
    EXPECT_NE(setup.Errors()[0].find("MapConfig/Map1/Terrain/terrain_1"), std::string::npos) << setup.Errors()[0];
    EXPECT_FALSE(setup.IsLoadingScreenShown());
    EXPECT_EQ(setup.CurrentSceneName(), "Main");
    EXPECT_EQ(setup.Board(), nullptr);
}

}  // namespace GAME_FILE_LOCAL
