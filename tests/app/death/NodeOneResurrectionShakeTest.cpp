/*
 * Kills the hero of a running battle, takes the offered resurrection and checks that one camera
 * shake follows, begun near 0.32 s and ended with the view at rest. Frames run until the offer
 * signal is heard; the success signal is then dispatched by hand, and the view offsets of the next
 * 60 frames go into a vector. Start, length and strength are all judged from that vector, against
 * the bound Critical preset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/DungeonBlackBoardName.h"
#include "battle/camera/CameraComponent.h"
#include "battle/damage/HealthComponent.h"
#include "config/monsters/ShakeCameraConfig.h"
#include "core/ecs/Entity.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "platform/engine/Camera.h"
#include "platform/inject/InjectionBinder.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using Keys = battle::DungeonBlackBoardName;

// An upper bound only: the loop ends at the first offer.
constexpr int kOfferFrameLimit = 300;
// 20 ms frames: the explosion comes 0.32 s after the resurrection starts.
constexpr float kFrameSeconds = 0.02f;
// 60 frames are 1.2 s, which must hold the delay, the whole shake and at least one still frame,
// since the last entry has to be zero.
constexpr int kTracedFrames = 60;

// The game's node 1: the hero falls, is offered the resurrection and takes
// it; the battle camera's drawn view is traced frame by frame from then on.
TEST(NodeOneResurrectionShakeTest, TheResurrectionsExplosionShakesTheBattleCameraOnce) {
    test_support::LogCapture log;
    app_test::NodeOneBattle game;
    game.RunToTheStart();
    ASSERT_TRUE(game.Finished()) << log.Text();
    platform::inject::InjectionBinder& binder = game.Context()->Injection();
    const auto presets = binder.TryGet<config::ShakeCameraConfig>();
    ASSERT_NE(presets, nullptr) << "the game binds the shipped presets";
    const config::ShakeCameraData* critical = presets->GetConfig(config::ShakeCameraConfigId::Critical);
    ASSERT_NE(critical, nullptr);

    int offers = 0;
    binder.Get<dungeon::ShowdDungeonResurrectionPopupSignal>()->AddListener([&offers] { ++offers; });
    auto* hero = game.Board()->GetEntry<core::Entity*>(Keys::MAIN_CHARACTER);
    ASSERT_NE(hero, nullptr);
    hero->GetComponent<battle::HealthComponent>()->ChangeToDeath(battle::DeathReason::InstantKill);
    for (int i = 0; i < kOfferFrameLimit && offers == 0; ++i) game.Frame();
    ASSERT_EQ(offers, 1) << log.Text();

    auto* cameraEntity = game.Board()->GetEntry<core::Entity*>(Keys::ENTITY_CAMERA);
    auto* camera = cameraEntity ? cameraEntity->GetComponent<battle::CameraComponent>() : nullptr;
    ASSERT_TRUE(camera && camera->camera);
    binder.Get<dungeon::MainCharacterResurrectionSuccessSignal>()->Dispatch();
    std::vector<float> trace;
    for (int i = 0; i < kTracedFrames; ++i) {
        game.Frame();
        const platform::engine::Vector3 offset = camera->camera->ViewOffset();
        trace.push_back(std::hypot(offset.x, offset.y));
    }

    std::vector<int> shaken;
    for (int i = 0; i < kTracedFrames; ++i) {
        if (trace[i] > 0.0f) shaken.push_back(i);
    }
    ASSERT_FALSE(shaken.empty()) << log.Text();
    // Entry i is taken after i + 1 frames: a first offset at index 15 gives 16 * 0.02 = 0.32 s,
    // the earliest start accepted.
    const float started = static_cast<float>(shaken.front() + 1) * kFrameSeconds;
    EXPECT_GE(started, 0.32f) << "not before the explosion";
    EXPECT_LE(started, 0.32f + 3 * kFrameSeconds);
    // Measured from the first shaken frame to the last, so a second shake later in the trace would
    // stretch the span past the limit.
    const float lasted = static_cast<float>(shaken.back() - shaken.front() + 1) * kFrameSeconds;
    EXPECT_LE(lasted, critical->duration + 2 * kFrameSeconds) << "the critical preset's shake, once";
    for (int i : shaken) {
        EXPECT_LE(trace[i], std::hypot(critical->strength.x, critical->strength.y) + 1e-4f) << "frame " << i;
    }
    EXPECT_EQ(trace.back(), 0.0f) << "the view is restored";
}

}  // namespace GAME_FILE_LOCAL
