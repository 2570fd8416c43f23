#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "battle/input/InputParameters.h"
#include "battle/input/UniversalInputSystem.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/setup/BattleField.h"
#include "dungeon/signals/SceneSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

// Stage 1 of node 1 spans x 0 to 20; its gate stands at x 20.
constexpr float kGateX = 20.0f;
// Long enough to walk the stage twice over.
constexpr int kWalkFrames = 500;

// The shipped gate between node 1's two stages holds the hero in stage 1
// while the stage is fought: holding the stick right from the start, the
// hero walks up to the gate and no further, and the next stage is not
// entered.
TEST(StageGateTest, TheClosedGateOfNodeOneStopsTheHeroWalkingOnToTheNextStage) {
    test_support::LogCapture log;
    app_test::NodeOneBattle battle;
    ASSERT_TRUE(battle.RunToTheStart() > 0 && battle.Finished()) << log.Text();
    dungeon::BattleField& field = *battle.Field();
    core::Entity* hero = battle.Board()->GetEntry<core::Entity*>(dungeon::DungeonService::Keys::MAIN_CHARACTER);
    ASSERT_NE(hero, nullptr);
    bool nextStageEntered = false;
    battle.Context()->Injection().Get<dungeon::OnEnterDungeonStageSignal>()->AddListener(
        [&nextStageEntered](int32_t stage) { nextStageEntered = nextStageEntered || stage > 1; });

    auto* input = field.entityWorld->SystemManager().GetSystem<battle::UniversalInputSystem>();
    ASSERT_NE(input, nullptr);
    input->CallBack(battle::ActionType::JOYSTICK_MOVE, battle::JoyStickMoveParameter(hero->Id(), {1.0f, 0.0f}));
    float furthest = 0.0f;
    for (int frame = 0; frame < kWalkFrames && battle.Context() != nullptr; ++frame) {
        battle.Frame();
        furthest = std::max(furthest, hero->GetComponent<battle::CharacterMediatorComponent>()->Position().x);
    }

    EXPECT_GT(furthest, kGateX - 2.0f) << "the hero walked up to the gate";
    EXPECT_LT(furthest, kGateX) << "the hero stopped at the gate";
    EXPECT_FALSE(nextStageEntered);
}

}  // namespace GAME_FILE_LOCAL
