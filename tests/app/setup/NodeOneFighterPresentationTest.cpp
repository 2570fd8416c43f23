#include <gtest/gtest.h>

#include <string>

#include "battle/DungeonBlackBoardName.h"
#include "battle/control/presentation/EffectsPlayer.h"
#include "battle/control/presentation/PresentationServices.h"
#include "battle/control/presentation/SoundEffectsPlayer.h"
#include "battle/templates/CharacterControlsComponent.h"
#include "core/ecs/Entity.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/SceneSignals.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/SlowMotionTimeScale.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

bool SceneHoldsEffect(platform::engine::Scene& scene, const std::string& name) {
    for (int i = 0; i < scene.RootCount(); ++i) {
        const platform::engine::SceneObject* root = scene.GetRoot(i);
        if (root->Name().starts_with(name) && root->Name().ends_with("-proxy")) return true;
    }
    return false;
}

// Node 1 set up as the game does it: the hero plays its shipped arrival
// effect through the battle's presentation services.
TEST(NodeOneFighterPresentationTest, TheHeroArrivesWithItsOwnEffectAndHasItsSoundPlayer) {
    test_support::LogCapture log;
    app_test::NodeOneBattle setup(app_test::NodeOneMode::SetUpSteps);
    setup.RunToTheStart();
    ASSERT_TRUE(setup.Finished()) << log.Text();
    dungeon::DungeonService& board = *setup.Board();
    EXPECT_FALSE(battle::PresentationServices::Of(board).expired());
    auto* hero = board.GetEntry<core::Entity*>(battle::DungeonBlackBoardName::MAIN_CHARACTER);
    ASSERT_NE(hero, nullptr);
    const auto& effects = hero->GetComponent<battle::CharacterControlsComponent>()->effectsPlayer;
    ASSERT_NE(effects, nullptr);
    EXPECT_TRUE(effects->IsListeningToDeaths()) << "its fall turns away from its killer";
    EXPECT_NE(hero->GetComponent<battle::SoundEffectsPlayerComponent>(), nullptr);

    // The arrival effect waits 18 frames of the spawn animation (0.6 s).
    for (int frame = 0; frame < 60 && !SceneHoldsEffect(setup.Scene(), "Arrival"); ++frame) setup.Frame();
    EXPECT_TRUE(SceneHoldsEffect(setup.Scene(), "Arrival")) << log.Text();
}

// Clearing the battle field ends the slow motions fighters and skills share.
TEST(NodeOneFighterPresentationTest, TheBattlesEndEndsASlowMotionStillRunning) {
    test_support::LogCapture log;
    app_test::NodeOneBattle setup(app_test::NodeOneMode::SetUpSteps);
    setup.RunToTheStart();
    ASSERT_TRUE(setup.Finished()) << log.Text();
    const auto services = battle::PresentationServices::Of(*setup.Board()).lock();
    ASSERT_NE(services, nullptr);
    services->slowMotion.Play(0.3f, 100.0f);
    ASSERT_TRUE(services->slowMotion.IsActive());

    setup.Context()->Injection().Get<dungeon::ClearBattleFieldSignal>()->Dispatch();
    EXPECT_FALSE(services->slowMotion.IsActive());
}

}  // namespace GAME_FILE_LOCAL
