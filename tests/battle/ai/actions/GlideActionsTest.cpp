/*
 * Runs the downward and the upward glide for a few ticks and judges them by the displacement they
 * post, not by where the mob ends up. Each case builds its own Glider, whose MobWith must come
 * first, because it fills the hero and mob pointers the other helpers use. The test then places
 * the mob, wakes the action and processes it, and Glide reads back the last request. Expected
 * values are one tick of speed, since a request is not a sum over ticks.
 */
#include <gtest/gtest.h>

#include <variant>

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/GlideActions.h"
#include "battle/input/CharacterInput.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"
#include "support/battle/ai/AIFighterWorld.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::AIFighterWorld;

// A gliding mob spawned at (0, 3) and a hero on the ground; the mob's glide
// is read from the run input its action posts.
struct Glider {
    // The glide runs until its one-second exit condition ends it.
    template <class Action>
    Action& MobWith(ActionConfig record, float heroX) {
        // Replaces any exit conditions in the record; the tests run at most four ticks, so this
        // limit is not reached.
        record.exitConditionConfigs = {AIFighterWorld::Duration(1.0f)};
        hero = &world.AddHero({heroX, 0.0f, 0.0f});
        mob = &world.AddMob({0.0f, 3.0f, 0.0f}, {std::move(record)});
        mob->AddComponent(CharacterInputComponent());
        NewMonsterAIComponent& ai = world.AI(*mob);
        ai.currentTarget = ai.GetDefaultTarget(true);
        // A record whose name yields another action type makes this reference cast throw, so a
        // mismatch cannot pass unnoticed.
        return dynamic_cast<Action&>(world.FirstAction(*mob));
    }
    // The last glide posted; a still one when none was.
    DisplaceByRequest Glide() const {
        const CharacterInput& input = *mob->GetComponent<CharacterInputComponent>()->characterInput;
        EXPECT_TRUE(input.IsInputRun());
        EXPECT_TRUE(input.IsAutoReleaseRunInputAfterExcute());
        const auto* posted = input.GetRunRequest() ? std::get_if<DisplaceByRequest>(input.GetRunRequest()) : nullptr;
        // The fallback has a zero displacement, which a real glide can also have, so its
        // InvalidAccess level is what tells the two apart.
        return posted ? *posted : DisplaceByRequest(AccessLevel::InvalidAccess, {});
    }
    float RunStep() const { return mob->GetComponent<MovementComponent>()->RunSpeed() * AIFighterWorld::kStep; }
    int32_t Facing() const { return static_cast<int32_t>(mob->GetComponent<CharacterMediatorComponent>()->Direction()); }

    AIFighterWorld world;
    core::Entity* hero = nullptr;
    core::Entity* mob = nullptr;
};


TEST(GlideActionsTest, GlidingDownMovesAtRunSpeedTowardsTheTargetAndSinksToItsHead) {
    struct Case {
        const char* what;
        float heroX;
        float mobY;  // where the mob is when it glides
        float dxSteps;  // dx in run steps
        float dy;
        int32_t facing;
    };
    const float sink = -2.0f * AIFighterWorld::kStep;
    // The sink and the run are independent: at height 0 the mob still runs but has dy 0, and with
    // the hero 0.5 away, inside the range of 1, it stops running but still sinks and faces right.
    for (const Case c : {Case{"above, target right", 5.0f, 3.0f, 1.0f, sink, 1},
                         Case{"above, target left", -5.0f, 3.0f, -1.0f, sink, -1},
                         Case{"at the head's height", 5.0f, 0.0f, 1.0f, 0.0f, 1},
                         Case{"within its range along x", 0.5f, 3.0f, 0.0f, sink, 1}}) {
        SCOPED_TRACE(c.what);
        Glider g;
        ActionConfig record = AIFighterWorld::Record(ActionName::MOVE_FORWARD_DOWN);
        record.verticalSpeed = 2.0f;
        // Equal bounds leave the random draw one possible result, so the range is known to be 1.
        record.rangeX = {1.0f, 1.0f};
        auto& glide = g.MobWith<MoveForwardDownAction>(record, c.heroX);
        EXPECT_FLOAT_EQ(glide.randomRange, 1.0f);
        g.world.PlaceAt(*g.mob, 0.0f, c.mobY);
        g.world.Wake(glide);
        g.world.Process(glide, 3);
        EXPECT_FLOAT_EQ(g.Glide().displacement.x, c.dxSteps * g.RunStep());
        EXPECT_FLOAT_EQ(g.Glide().displacement.y, c.dy);
        EXPECT_EQ(g.Glide().GetAccessLevel(), AccessLevel::AIAccess);
        EXPECT_EQ(g.Facing(), c.facing);
    }
}

TEST(GlideActionsTest, GlidingDownReaimsEachTickUnlessItTurnsOnlyOnce) {
    for (const bool once : {false, true}) {
        SCOPED_TRACE(once);
        Glider g;
        ActionConfig record = AIFighterWorld::Record(ActionName::MOVE_FORWARD_DOWN);
        record.changeDirectionOneTime = once;
        record.rangeX = {0.0f, 0.0f};
        auto& glide = g.MobWith<MoveForwardDownAction>(record, 5.0f);
        g.world.Wake(glide);
        g.world.Process(glide, 3);
        // The hero crosses from 5 to -5 after three ticks, so the fourth glide is -1 run step when
        // re-aiming and still +1 when the direction is fixed.
        g.world.PlaceAt(*g.hero, -5.0f);
        g.world.Process(glide);
        EXPECT_FLOAT_EQ(g.Glide().displacement.x, (once ? 1.0f : -1.0f) * g.RunStep());
    }
}

TEST(GlideActionsTest, GlidingUpClimbsBackToTheSpawnHeightKeepingItsFirstDirection) {
    struct Case {
        float mobY;
        float dy;
    };
    // The mob spawned at height 3: placed at 1 it climbs 1.5 * kStep a tick, placed at 3 it has
    // nothing left to climb.
    for (const Case c : {Case{1.0f, 1.5f * AIFighterWorld::kStep}, Case{3.0f, 0.0f}}) {
        SCOPED_TRACE(c.mobY);
        Glider g;
        ActionConfig record = AIFighterWorld::Record(ActionName::MOVE_FORWARD_UP);
        record.verticalSpeed = 1.5f;
        auto& glide = g.MobWith<MoveForwardUpAction>(record, 5.0f);
        g.world.PlaceAt(*g.mob, 0.0f, c.mobY);
        g.world.Wake(glide);
        g.world.Process(glide, 3);
        g.world.PlaceAt(*g.hero, -5.0f);  // the climb does not turn after it
        g.world.Process(glide);
        EXPECT_FLOAT_EQ(g.Glide().displacement.x, g.RunStep());
        EXPECT_FLOAT_EQ(g.Glide().displacement.y, c.dy);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
