/*
 * Plays the game through RunGame and checks what happens to the soul orbs after one enemy is
 * killed. RunGame is handed a callback that passes the scene to AfterFrame, which first waits for
 * a started dungeon, then kills, then samples the orbs. The samples pile up in SoulWatch, whose
 * counters and records carry over from one call to the next. The test reads them once Run has
 * returned, so a watch serves a single run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/damage/HealthComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "dungeon/context/DungeonContext.h"
#include "dungeon/context/DungeonContextView.h"
#include "dungeon/model/Dungeon.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/ui/death/SoulView.h"
#include "main/game/GameRun.h"
#include "platform/engine/scene/ComponentsInChildren.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"
#include "support/platform/TempFolder.h"

namespace GAME_FILE_LOCAL {

using Keys = battle::DungeonBlackBoardName;

// Node 1 played headless: on the first frame of the started run one monster
// is felled and dies through the battle's death path; every frame after, the soul orbs in
// the scene are read.
class SoulWatch {
public:
    // What is remembered of one orb. The weak pointer keeps the record from prolonging the view's
    // life, which the expiry check at the end depends on.
    struct Soul {
        std::weak_ptr<dungeon::SoulView> view;
        int64_t firstSeen = 0;
        int64_t lastSeen = 0;
        platform::engine::Vector3 start{};
        float farthestMove = 0.0f;
        bool aimsAtHero = false;
    };

    void AfterFrame(platform::engine::Scene& scene) {
        // Counted before any early return, so frame numbers also cover the calls made before the
        // dungeon exists.
        ++frame;
        platform::engine::SceneObject* root = scene.FindRoot("DungeonContext");
        auto* view = root ? root->GetComponent<dungeon::DungeonContextView>() : nullptr;
        dungeon::DungeonContext* context = view ? view->GetContext() : nullptr;
        if (context == nullptr) return;
        const auto board = context->Injection().TryGet<dungeon::DungeonService>();
        auto* run = board ? board->GetEntry<dungeon::Dungeon*>(Keys::DUNGEON_MONITOR) : nullptr;
        auto* world = board ? board->GetEntry<core::EntityWorld*>(Keys::ENTITY_WORLD) : nullptr;
        auto* hero = board ? board->GetEntry<core::Entity*>(Keys::MAIN_CHARACTER) : nullptr;
        if (run == nullptr || !run->IsStarted() || world == nullptr || hero == nullptr) return;
        // A negative killFrame means nothing has been killed yet. If no living enemy is found it
        // stays negative, and the next call searches again.
        if (killFrame < 0) {
            // Felled as a blow does it: the battle's death system takes the
            // monster down on its next step.
            for (core::Entity* entity : world->EntityManager().ActiveEntities()) {
                if (!battle::BattleUtils::IsValidEntity(entity) || entity->Group() != battle::BattleUtils::ENEMY_GROUP) continue;
                if (auto* health = entity->GetComponent<battle::HealthComponent>(); health && health->IsAlive()) {
                    health->ChangeToDeath(battle::DeathReason::Normally);
                    killFrame = frame;
                    break;
                }
            }
            // Sampling starts one call after the kill, so the earliest firstSeen possible is
            // killFrame + 1.
            return;
        }
        for (int i = 0; i < scene.RootCount(); ++i) {
            for (const auto& view : platform::engine::ComponentsInChildren<dungeon::SoulView>(*scene.GetRoot(i))) {
                // This reference is good only until the next call to Seen, which may grow the
                // vector and move its elements.
                Soul& seen = Seen(view);
                seen.lastSeen = frame;
                // Once true it stays true, even if the target is gone in a later frame.
                seen.aimsAtHero = seen.aimsAtHero || view->target.Get() != nullptr;
                const platform::engine::Vector3 at = view->Owner().GetTransform().Position();
                // Distance in the x-y plane from the start, kept as a maximum: an offset of 3 and
                // 4 gives 5, and coming back does not lower it.
                seen.farthestMove = std::max(seen.farthestMove, std::hypot(at.x - seen.start.x, at.y - seen.start.y));
            }
        }
    }

    // The souls the kill threw: those in the scene on the frame after it.
    std::vector<Soul> Thrown() const {
        std::vector<Soul> thrown;
        for (const Soul& soul : souls) {
            // With a kill on frame 50, an orb first seen on 51 is kept and one first seen on 52 is
            // left out.
            if (soul.firstSeen == killFrame + 1) thrown.push_back(soul);
        }
        return thrown;
    }

    int Run(int frames) {
        app_main::GameOptions options;
        options.headless = true;
        options.fast = true;
        // Straight into node 1, past the hub and the world map.
        options.node = 1;
        options.dataDir = (data.Path() / "save").string();
        options.frames = frames;
        testing::internal::CaptureStderr();
        const int status = app_main::RunGame(options, std::filesystem::path(GAME_SOURCE_DIR) / "data", out,
                                             [this](platform::engine::Scene& scene) { AfterFrame(scene); });
        err = testing::internal::GetCapturedStderr();
        return status;
    }

    test_support::TempFolder data;
    std::ostringstream out;
    std::string err;
    int64_t frame = 0;
    int64_t killFrame = -1;
    std::vector<Soul> souls;

private:
    Soul& Seen(const std::shared_ptr<dungeon::SoulView>& view) {
        for (Soul& soul : souls) {
            // An expired pointer locks to null and cannot match a live view, so a new orb at a
            // reused address gets its own record.
            if (soul.view.lock() == view) return soul;
        }
        souls.push_back({view, frame, frame, view->start});
        return souls.back();
    }
};

TEST(SoulFlightsInTheRunningGameTest, AMonsterKilledInNodeOneThrowsSoulsThatFlyToTheHeroAndBurst) {
    SoulWatch watch;
    ASSERT_EQ(watch.Run(400), 0) << watch.err;
    ASSERT_GE(watch.killFrame, 0) << "the run started and had a monster to kill";
    const std::vector<SoulWatch::Soul> thrown = watch.Thrown();
    ASSERT_GE(thrown.size(), 2u) << watch.err;
    EXPECT_LE(thrown.size(), 4u);
    for (const SoulWatch::Soul& soul : thrown) {
        EXPECT_TRUE(soul.aimsAtHero);
        EXPECT_GT(soul.farthestMove, 0.1f) << "each soul left the body";
        // For a kill on frame 50, the last sighting may be frame 149 at the latest.
        EXPECT_LT(soul.lastSeen, watch.killFrame + 100) << "each soul reached the hero and burst within two seconds";
        EXPECT_TRUE(soul.view.expired());
    }
}

}  // namespace GAME_FILE_LOCAL
