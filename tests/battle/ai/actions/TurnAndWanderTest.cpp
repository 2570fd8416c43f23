#include <gtest/gtest.h>

#include <set>
#include <variant>
#include <vector>

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/NewMonsterAISystem.h"
#include "battle/ai/TimerAction.h"
#include "battle/ai/actions/AttackActions.h"
#include "battle/ai/actions/TurnActions.h"
#include "battle/ai/actions/WanderActions.h"
#include "battle/camera/CameraComponent.h"
#include "battle/input/CharacterInput.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "support/battle/ai/AIFighterWorld.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::AIFighterWorld;
using Inputs = std::vector<ActionType>;

// A time-mode timer fires on the update that takes what is left to 0 or
// below; a frame-mode timer on update frame + 1; a done timer only again
// after Reset; a frame of 0 never fires.
TEST(TimerActionTest, FiresOnceAtItsTimeOrFrame) {
    struct Case {
        const char* name;
        bool frameMode;
        float time;
        int32_t frame;
        int firesOnUpdate;  // 0: never
    };
    const std::vector<Case> cases = {
        {"0.05 s in 0.02 s steps", false, 0.05f, 0, 3},
        {"0.1 s", false, 0.1f, 0, 5},
        {"frame 2", true, 0.0f, 2, 3},
        {"frame 1", true, 0.0f, 1, 2},
        {"frame 0", true, 0.0f, 0, 0},
    };
    for (const Case& c : cases) {
        int calls = 0;
        int firedOn = 0;
        int update = 0;
        TimerAction timer = c.frameMode ? TimerAction().TimerFrame(c.frame, [&] { ++calls, firedOn = update; })
                                        : TimerAction(c.time, [&] { ++calls, firedOn = update; });
        for (update = 1; update <= 10; ++update) timer.Update(0.02f);
        EXPECT_EQ(firedOn, c.firesOnUpdate) << c.name;
        EXPECT_EQ(calls, c.firesOnUpdate > 0 ? 1 : 0) << c.name;
        if (c.firesOnUpdate == 0) continue;
        timer.Reset();
        EXPECT_FALSE(timer.IsDone());
        for (update = 1; update <= 10; ++update) timer.Update(0.02f);
        EXPECT_EQ(calls, 2) << c.name << " fires again after Reset";
    }
    TimerAction idle;
    EXPECT_TRUE(idle.IsDone()) << "idle until TimerFrame";
}

class TurnAndWanderTest : public ::testing::Test {
protected:
    AbsAction& MobWith(ActionConfig record, float heroX) {
        hero = &world.AddHero({heroX, 0.0f, 0.0f});
        mob = &world.AddMob({0.0f, 0.0f, 0.0f}, {std::move(record)});
        // One movement step settles the fighters on the ground.
        world.system.enableUpdate = false;
        world.map.Step();
        NewMonsterAIComponent& ai = world.AI(*mob);
        ai.currentTarget = ai.GetDefaultTarget(true);
        return world.FirstAction(*mob);
    }
    Direction Facing() const { return mob->GetComponent<CharacterMediatorComponent>()->Direction(); }
    std::vector<float> StickMoves() const {
        std::vector<float> moves;
        for (const auto& sent : world.input.sent) {
            if (sent.actionType == ActionType::JOYSTICK_MOVE) {
                moves.push_back(std::get<JoyStickMoveParameter>(sent.parameter).dir.x);
            }
        }
        return moves;
    }

    AIFighterWorld world;
    core::Entity* hero = nullptr;
    core::Entity* mob = nullptr;
};

// Rotate faces the target (or turns its back with turnBack) and tells the
// input whether the facing changes, computed towards the target; the stick
// is let go 0.1 s after the start.
TEST_F(TurnAndWanderTest, RotateFacesOrTurnsItsBackAndReleasesTheStick) {
    struct Case {
        bool turnBack;
        float heroX;
        Direction facing;
        bool changeReported;
    };
    for (const Case c : {Case{false, -4.0f, Direction::Left, true}, Case{true, -4.0f, Direction::Right, true},
                         Case{true, 4.0f, Direction::Left, false}}) {
        AIFighterWorld local;
        local.AddHero({c.heroX, 0.0f, 0.0f});
        ActionConfig record = AIFighterWorld::Record(ActionName::ROTATE);
        record.turnBack = c.turnBack;
        record.exitConditionConfigs = {AIFighterWorld::Duration(1.0f)};
        core::Entity& localMob = local.AddMob({0.0f, 0.0f, 0.0f}, {record});
        auto& input = *localMob.AddComponent(CharacterInputComponent()).characterInput;
        local.AI(localMob).currentTarget = local.AI(localMob).GetDefaultTarget(true);
        AbsAction& rotate = local.FirstAction(localMob);
        local.Wake(rotate);
        local.Process(rotate, 7);
        EXPECT_EQ(localMob.GetComponent<CharacterMediatorComponent>()->Direction(), c.facing) << c.turnBack;
        EXPECT_EQ(localMob.GetComponent<MovementComponent>()->Direction, c.facing);
        EXPECT_EQ(input.IsChangeDirection(), c.changeReported) << c.turnBack << " " << c.heroX;
        // Ticks from the start step: the 0.1 s timer fires on the fifth.
        EXPECT_EQ(local.input.Types(), (Inputs{ActionType::JOYSTICK_END}));
        EXPECT_EQ(local.input.sent.front().step, 5);
    }
}

TEST_F(TurnAndWanderTest, TurnFacesItsFixedDirection) {
    ActionConfig record = AIFighterWorld::Record(ActionName::TURN);
    record.turnRight = false;
    AbsAction& turn = MobWith(record, 4.0f);
    world.Wake(turn);
    world.Process(turn);
    EXPECT_EQ(Facing(), Direction::Left);
}

// A seeking fighter walks right; at the right edge it turns left, at the
// left edge right again, and keeps walking right; it ends once it has a
// target.
TEST_F(TurnAndWanderTest, SeekWalksTheEdgesUntilItFindsATarget) {
    world.AddCamera(-10.0f, 10.0f);
    ActionConfig record = AIFighterWorld::Record(ActionName::SEEK);
    mob = &world.AddMob({9.0f, 0.0f, 0.0f}, {record});
    AbsAction& seek = world.FirstAction(*mob);
    world.Wake(seek);
    world.Process(seek);  // at the right edge facing right: turns left
    mob->GetComponent<CharacterMediatorComponent>()->UpdateDirection(Direction::Left);
    world.PlaceAt(*mob, 0.0f);
    world.Process(seek);
    world.PlaceAt(*mob, -9.0f);
    world.Process(seek);  // at the left edge facing left: turns right
    mob->GetComponent<CharacterMediatorComponent>()->UpdateDirection(Direction::Right);
    world.PlaceAt(*mob, 9.0f);
    world.Process(seek);  // no more turns
    EXPECT_EQ(StickMoves(), (std::vector<float>{-1.0f, -1.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(seek.IsInExitState());
    world.AddHero({0.0f, 0.0f, 0.0f});
    world.Process(seek);
    EXPECT_TRUE(seek.IsInExitState());
    EXPECT_EQ(world.input.sent.back().actionType, ActionType::JOYSTICK_END);
}

// Running away near a camera edge turns back; within 4 units of both edges
// the right edge wins and the fighter runs left.
TEST_F(TurnAndWanderTest, RunAroundTurnsBackAtTheEdges) {
    struct Case {
        const char* name;
        float left, right;
        float expectedAway;  // the direction when the coin says away
    };
    const std::vector<Case> cases = {
        {"open ground", -20.0f, 20.0f, -1.0f},
        {"near the left edge", -3.0f, 20.0f, 1.0f},
        {"near both edges", -3.0f, 3.0f, -1.0f},
    };
    for (const Case& c : cases) {
        std::set<float> sticks;
        for (int seed = 1; seed <= 30; ++seed) {
            AIFighterWorld local(seed);
            local.AddCamera(c.left, c.right);
            local.AddHero({2.0f, 0.0f, 0.0f});
            ActionConfig record = AIFighterWorld::Record(ActionName::RUN_AROUND);
            record.exitConditionConfigs = {AIFighterWorld::Duration(1.0f)};
            core::Entity& localMob = local.AddMob({0.0f, 0.0f, 0.0f}, {record});
            local.AI(localMob).currentTarget = local.AI(localMob).GetDefaultTarget(true);
            AbsAction& run = local.FirstAction(localMob);
            const int32_t drawsBefore = local.draws.Count();
            local.Wake(run);
            local.Process(run);
            EXPECT_EQ(local.draws.Count(), drawsBefore + 3) << "duration, startup time and the coin";
            sticks.insert(std::get<JoyStickMoveParameter>(local.input.sent.front().parameter).dir.x);
        }
        // Towards the target at x 2 is right; away is the case's direction.
        EXPECT_EQ(sticks, (std::set<float>{1.0f, c.expectedAway})) << c.name;
    }
}

// The air attack jumps at its start, attacks every tick, lets the jump go
// 0.4 s after each start, and ends on the ground no sooner than 0.1 s in.
TEST_F(TurnAndWanderTest, MeleeAttackOnAirJumpsAttacksAndEndsOnLanding) {
    AbsAction& air = MobWith(AIFighterWorld::Record(ActionName::MELEE_ATTACK_ON_AIR), -3.0f);
    for (int run = 0; run < 2; ++run) {
        world.input.sent.clear();
        const int first = world.input.step + 1;
        world.Wake(air);
        world.Process(air, 4);
        EXPECT_FALSE(air.IsInExitState()) << "at least 0.1 s";
        EXPECT_EQ(world.input.In(first), (Inputs{ActionType::JUMP, ActionType::ATTACK}));
        world.Process(air, 2);
        EXPECT_TRUE(air.IsInExitState()) << "grounded after 0.1 s";
        EXPECT_EQ(world.input.sent.back().actionType, ActionType::JUMP_RELEASE);
        EXPECT_EQ(Facing(), Direction::Left);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
