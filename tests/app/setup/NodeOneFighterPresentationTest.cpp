#include <gtest/gtest.h>

#include <algorithm>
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
#include "platform/audio/headless/RecordingAudioDevice.h"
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

// Node 1's grunts are humanoids: played on auto-play, the hero's blows make
// them flinch, and each flinch sounds their family's cry beside the blow's
// impact. The cry is the model's presentation: the battle draws nothing for it.
TEST(NodeOneFighterPresentationTest, AGruntCriesOutAsAHumanoidWhenItFlinches) {
    test_support::LogCapture log;
    app_test::NodeOneBattle battle;
    battle.StartAutoPlay(7);
    const auto heard = [&](const char* clip) {
        const auto& started = battle.Audio().Started();
        return std::any_of(started.begin(), started.end(), [&](const auto& voice) { return voice.clip == clip; });
    };
    for (int frame = 0; frame < 3000 && !heard("hurt_humanoid"); ++frame) battle.Frame();
    EXPECT_TRUE(heard("hurt_humanoid")) << log.Text();
    EXPECT_TRUE(heard("impact_physical") || heard("impact_physical_crit"));
}

}  // namespace GAME_FILE_LOCAL
