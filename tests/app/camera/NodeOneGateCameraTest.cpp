#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/camera/CameraAccessLevel.h"
#include "battle/camera/CameraComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/scene/DungeonService.h"
#include "platform/inject/InjectionBinder.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/BattleEventLog.h"

namespace GAME_FILE_LOCAL {

constexpr int32_t kSeed = 1;
constexpr int kFrameLimit = 4000;
// Node 1's stage camera markers: stage 1 ends at x 22, stage 2 at x 42.
constexpr float kStageOneRight = 22.0f;
constexpr float kStageTwoRight = 42.0f;

// On auto-play the hero clears stage 1, the gate opens and the view widens
// towards stage 2; the hero walks through and stage 2 sets its own bounds.
// However the gate's move and the stage change fall, once the move is over
// the view ends at stage 2's right marker for the rest of the stage.
TEST(NodeOneGateCamera, StageTwoKeepsItsOwnRightBoundOnceTheGatesMoveEnds) {
    test_support::LogCapture log;
    int frames = 0;
    dungeon_test::BattleEventLog events{[&frames] { return frames; }};
    core::Entity* hero = nullptr;
    battle::CameraComponent* camera = nullptr;
    events.onRunStart = [&](dungeon::DungeonContext& context) {
        const auto board = context.Injection().Get<dungeon::DungeonService>();
        hero = board->GetEntry<core::Entity*>(dungeon::DungeonService::Keys::MAIN_CHARACTER);
        auto* cameraEntity = board->GetEntry<core::Entity*>(dungeon::DungeonService::Keys::ENTITY_CAMERA);
        camera = cameraEntity ? cameraEntity->GetComponent<battle::CameraComponent>() : nullptr;
    };
    app_test::NodeOneBattle battle;
    battle.StartAutoPlay(kSeed);

    int framesCheckedInStageTwo = 0;
    float furthestHeroX = 0.0f;
    std::string wrongBounds;
    for (; frames < kFrameLimit && !events.won && !events.failed && battle.Errors().empty(); ++frames) {
        battle.Frame();
        events.Attach(battle.Context(), battle.Field());
        if (!camera || !hero) continue;
        const bool inStageTwo = std::find(events.stagesEntered.begin(), events.stagesEntered.end(), 2) !=
                                events.stagesEntered.end();
        const bool gateMoveRuns = camera->remote && camera->remote->AccessLevel == battle::CameraAccessLevel::God;
        if (!inStageTwo || gateMoveRuns) continue;
        const float heroX = hero->GetComponent<battle::CharacterMediatorComponent>()->Position().x;
        furthestHeroX = std::max(furthestHeroX, heroX);
        ++framesCheckedInStageTwo;
        const float right = camera->GetBoundaries().right.position;
        if (right != kStageTwoRight && wrongBounds.empty()) {
            wrongBounds = "frame " + std::to_string(frames) + ": right bound " + std::to_string(right);
        }
    }

    ASSERT_GT(framesCheckedInStageTwo, 0) << "the hero never got through the gate\n" << events.Text() << log.Text();
    EXPECT_GT(furthestHeroX, kStageOneRight) << "the hero walked past stage 1's bound";
    EXPECT_EQ(wrongBounds, "") << events.Text();
}

}  // namespace GAME_FILE_LOCAL
