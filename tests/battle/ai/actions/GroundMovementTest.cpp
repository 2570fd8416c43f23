#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <variant>
#include <vector>

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/MoveForward2Action.h"
#include "battle/ai/actions/MoveForwardAction.h"
#include "battle/ai/actions/WanderActions.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"
#include "support/battle/ai/AIFighterWorld.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::AIFighterWorld;

class GroundMovementTest : public ::testing::Test {
protected:
    template <class Action>
    Action& MobWith(ActionConfig record, float mobX = 0.0f, float heroX = 5.0f) {
        hero = &world.AddHero({heroX, 0.0f, 0.0f});
        mob = &world.AddMob({mobX, 0.0f, 0.0f}, {std::move(record)});
        NewMonsterAIComponent& ai = world.AI(*mob);
        ai.currentTarget = ai.GetDefaultTarget(true);
        return dynamic_cast<Action&>(world.FirstAction(*mob));
    }
    // The stick directions sent, in order.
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

// The stop range is drawn between the squares of `range`: [2, 4] gives
// 4 + 1.2k, k from 0 to 9, and the walk stops within |dx| <= sqrt of it.
TEST_F(GroundMovementTest, MoveForwardStopsWithinTheSquaredRangeDrawn) {
    std::set<int> drawn;
    for (int seed = 1; seed <= 40; ++seed) {
        AIFighterWorld local(seed);
        local.AddHero({5.0f, 0.0f, 0.0f});
        ActionConfig record = AIFighterWorld::Record(ActionName::FORWARD);
        record.range = {2.0f, 4.0f};
        core::Entity& localMob = local.AddMob({0.0f, 0.0f, 0.0f}, {record});
        const auto& walk = dynamic_cast<MoveForwardAction&>(local.FirstAction(localMob));
        const float k = (walk.randomRange - 4.0f) / 1.2f;
        EXPECT_NEAR(k, std::round(k), 1e-4f) << walk.randomRange;
        drawn.insert(static_cast<int>(std::round(k)));
    }
    EXPECT_EQ(*drawn.begin(), 0);
    EXPECT_EQ(*drawn.rbegin(), 9);
}

TEST_F(GroundMovementTest, MoveForwardEndsInsideItsRangeOrWhenTheTimeRunsOut) {
    struct Case {
        const char* name;
        float heroX;
        std::vector<float> range, duration;
        int ticks;  // ticks run before the exit check holds
        bool exits;
    };
    // randomRange for [3, 3] is 9: |dx| <= 3 ends the walk.
    const std::vector<Case> cases = {
        {"outside the range, walks", 5.0f, {3, 3}, {0, 0}, 10, false},
        {"at the range's edge", 3.0f, {3, 3}, {0, 0}, 0, true},
        {"inside the range", -2.0f, {3, 3}, {0, 0}, 0, true},
        {"no range, no time: walks on", 0.5f, {0, 0}, {0, 0}, 50, false},
        {"time out after 0.1 s", 50.0f, {0, 0}, {0.1f, 0.1f}, 6, true},
        {"time not yet out", 50.0f, {0, 0}, {0.1f, 0.1f}, 4, false},
    };
    for (const Case& c : cases) {
        AIFighterWorld local;
        local.AddHero({c.heroX, 0.0f, 0.0f});
        ActionConfig record = AIFighterWorld::Record(ActionName::FORWARD);
        record.range = c.range;
        record.originalDuration = c.duration;
        core::Entity& localMob = local.AddMob({0.0f, 0.0f, 0.0f}, {record});
        local.AI(localMob).currentTarget = local.AI(localMob).GetDefaultTarget(true);
        auto& walk = dynamic_cast<MoveForwardAction&>(local.FirstAction(localMob));
        local.Wake(walk);
        walk.OnExcute();
        for (int i = 0; i < c.ticks; ++i) walk.OnExcute(AIFighterWorld::kStep);
        EXPECT_EQ(walk.IsExit(), c.exits) << c.name;
    }
}

// Each tick re-aims at the target and presses the stick with the turn;
// the exit lets the stick go. A target straight above gives direction 0.
TEST_F(GroundMovementTest, MoveForwardPressesTowardsTheTargetAndReleasesAtExit) {
    ActionConfig record = AIFighterWorld::Record(ActionName::FORWARD);
    record.range = {0.0f, 0.0f};
    record.originalDuration = {0.0f, 0.0f};
    auto& walk = MobWith<MoveForwardAction>(record);
    world.Wake(walk);
    world.Process(walk, 2);
    world.PlaceAt(*hero, -4.0f);
    world.Process(walk);
    world.PlaceAt(*hero, 0.0f, 3.0f);
    world.Process(walk);
    EXPECT_EQ(StickMoves(), (std::vector<float>{1.0f, 1.0f, -1.0f, 0.0f}));
    const auto& first = std::get<JoyStickMoveParameter>(world.input.sent.front().parameter);
    EXPECT_TRUE(first.changeFaceDirection);
    EXPECT_EQ(first.entityId, mob->Id());
    walk.SetExitState();
    EXPECT_EQ(world.input.sent.back().actionType, ActionType::JOYSTICK_END);
}

// Backing away is enabled only with the target inside the range, and ends
// in its first check when the target is already outside.
TEST_F(GroundMovementTest, MoveBackwardRetreatsOnlyFromACloseTarget) {
    ActionConfig record = AIFighterWorld::Record(ActionName::MOVE_BACKWARD);
    record.range = {3.0f, 3.0f};
    record.originalDuration = {0.0f, 0.0f};
    record.changeFaceDirection = false;
    auto& retreat = MobWith<MoveBackwardAction>(record, 0.0f, 2.0f);
    EXPECT_TRUE(retreat.IsEnable());
    world.Wake(retreat);
    world.Process(retreat, 2);
    EXPECT_EQ(StickMoves(), (std::vector<float>{-1.0f, -1.0f}));
    EXPECT_FALSE(std::get<JoyStickMoveParameter>(world.input.sent.front().parameter).changeFaceDirection);
    world.PlaceAt(*hero, 4.0f);
    EXPECT_FALSE(retreat.IsEnable());
    world.Process(retreat);
    EXPECT_TRUE(retreat.IsInExitState());
    // The exit faces the way the fighter looks, then lets the stick go.
    const std::vector<ActionType> exitInputs(world.input.In(world.input.step));
    EXPECT_EQ(exitInputs, (std::vector<ActionType>{ActionType::JOYSTICK_END, ActionType::JOYSTICK_MOVE,
                                                   ActionType::JOYSTICK_END}));
}

// The second walk has no limits: only its exit conditions end it. With
// none it ends before it presses anything.
TEST_F(GroundMovementTest, MoveForward2WalksUntilItsConditionsEndIt) {
    ActionConfig record = AIFighterWorld::Record(ActionName::MOVE_FORWARD2);
    record.exitConditionConfigs = {AIFighterWorld::Duration(0.05f)};
    auto& walk = MobWith<MoveForward2Action>(record, 0.0f, -6.0f);
    world.Wake(walk);
    world.Process(walk, 5);
    EXPECT_EQ(StickMoves(), (std::vector<float>{-1.0f, -1.0f, -1.0f}));
    EXPECT_TRUE(walk.IsInExitState());
    EXPECT_EQ(world.input.sent.back().actionType, ActionType::JOYSTICK_END);
}

// A fixed-direction walk turns the movement its way and presses the stick.
TEST_F(GroundMovementTest, MoveActionWalksItsFixedDirection) {
    struct Case {
        bool moveRight;
        float stick;
        Direction movement;
    };
    for (const Case c : {Case{true, 1.0f, Direction::Right}, Case{false, -1.0f, Direction::Left}}) {
        AIFighterWorld local;
        local.AddHero({5.0f, 0.0f, 0.0f});
        ActionConfig record = AIFighterWorld::Record(ActionName::MOVE);
        record.moveRight = c.moveRight;
        record.exitConditionConfigs = {AIFighterWorld::Duration(1.0f)};
        core::Entity& localMob = local.AddMob({0.0f, 0.0f, 0.0f}, {record});
        local.AI(localMob).currentTarget = local.AI(localMob).GetDefaultTarget(true);
        AbsAction& walk = local.FirstAction(localMob);
        local.Wake(walk);
        local.Process(walk);
        ASSERT_EQ(local.input.sent.size(), 1u);
        EXPECT_EQ(std::get<JoyStickMoveParameter>(local.input.sent[0].parameter).dir.x, c.stick);
        EXPECT_EQ(localMob.GetComponent<MovementComponent>()->Direction, c.movement);
    }
}

// The walking actions raise the AI's move event with the step after each
// move.
TEST_F(GroundMovementTest, WalksRaiseTheMoveEvent) {
    ActionConfig record = AIFighterWorld::Record(ActionName::MOVE_FORWARD2);
    record.exitConditionConfigs = {AIFighterWorld::Duration(1.0f)};
    auto& walk = MobWith<MoveForward2Action>(record);
    std::vector<float> moves;
    world.AI(*mob).On_Move.Add([&](float deltaTime) { moves.push_back(deltaTime); });
    world.Wake(walk);
    world.Process(walk, 3);
    EXPECT_EQ(moves, (std::vector<float>(3, AIFighterWorld::kStep)));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
