#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/NewMonsterAISystem.h"
#include "battle/ai/actions/DashActions.h"
#include "battle/camera/CameraComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "support/battle/ai/AIFighterWorld.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::AIFighterWorld;
using Inputs = std::vector<ActionType>;
using A = ActionType;

// A mob with one action and the hero as its target.
struct DashRig {
    AbsAction& MobWith(ActionConfig record, float mobX, float heroX) {
        hero = &world.AddHero({heroX, 0.0f, 0.0f});
        mob = &world.AddMob({mobX, 0.0f, 0.0f}, {std::move(record)});
        world.system.enableUpdate = false;
        world.map.Step();
        NewMonsterAIComponent& ai = world.AI(*mob);
        ai.currentTarget = ai.GetDefaultTarget(true);
        return world.FirstAction(*mob);
    }
    // The steps (from 1) each input went out in, for the kinds asked.
    std::vector<std::pair<int32_t, ActionType>> Timeline(std::vector<ActionType> kinds) const {
        std::vector<std::pair<int32_t, ActionType>> timeline;
        for (const auto& sent : world.input.sent) {
            for (ActionType kind : kinds)
                if (sent.actionType == kind) timeline.emplace_back(sent.step, kind);
        }
        return timeline;
    }
    float LastStick() const {
        for (auto it = world.input.sent.rbegin(); it != world.input.sent.rend(); ++it)
            if (it->actionType == A::JOYSTICK_MOVE) return std::get<JoyStickMoveParameter>(it->parameter).dir.x;
        return 0.0f;
    }
    static ActionConfig Timed(ActionName name, float seconds) {
        ActionConfig record = AIFighterWorld::Record(name);
        record.originalDuration = {seconds, seconds};
        return record;
    }

    AIFighterWorld world;
    core::Entity* hero = nullptr;
    core::Entity* mob = nullptr;
};

class DashJumpActionsTest : public ::testing::Test, public DashRig {};

// Leaving the target (edge distance 4): 3 units from the left bound with
// the target to the right turns the dash right; within 4 of both bounds
// the right bound wins. Approaching ignores the edges; a side set for the
// next awake replaces the picked one (and is forgotten at the exit).
TEST_F(DashJumpActionsTest, DashLeftTargetTurnsBackAtTheCameraEdges) {
    struct Case {
        std::string name;
        float left, right, mobX, heroX;
        bool approach;
        std::optional<int32_t> side;
        float stick;
    };
    const std::vector<Case> cases = {
        {"open ground: away from the target", -50, 50, 0, 5, false, std::nullopt, -1},
        {"3 from the left bound", -10, 50, -7, -5, false, std::nullopt, 1},
        {"within 4 of both bounds", -3, 3, 0, 1, false, std::nullopt, -1},
        {"approach near the left bound", -10, 50, -7, -12, true, std::nullopt, -1},
        {"a set side, open ground", -50, 50, 0, 5, false, 1, 1},
        {"a set side still turned back at the edge", -10, 50, -7, -5, false, -1, 1},
    };
    for (const Case& c : cases) {
        DashRig local;
        local.world.AddCamera(c.left, c.right);
        ActionConfig record = Timed(ActionName::DASH_LEFT_TARGET, 1.0f);
        record.approachTarget = c.approach;
        record.distanceToEdgeChangeDirection = 0.0f;  // 0 means 4
        auto& dash = static_cast<DashLeftTargetAction&>(local.MobWith(record, c.mobX, c.heroX));
        if (c.side) dash.SetDirection(*c.side);
        local.world.Wake(dash);
        local.world.Process(dash, 2);
        EXPECT_EQ(local.LastStick(), c.stick) << c.name;
        EXPECT_EQ(dash.distanceToEdgeChangeDirection, 4.0f) << c.name;
        local.world.Process(dash, 60);
        EXPECT_TRUE(dash.IsInExitState()) << c.name;
        EXPECT_FALSE(dash.fixDirection) << c.name;
    }
}

// The dash goes out in the third tick step and is let go in the fifth; the
// stick is held for the drawn time, then let go with the dash again.
TEST_F(DashJumpActionsTest, DashPressesAfterItsDelayAndHoldsTheStickForItsTime) {
    AbsAction& dash = MobWith(Timed(ActionName::DASH, 0.2f), 0, 10);
    world.Wake(dash);
    world.Process(dash, 12);
    const auto timeline = Timeline({A::DASH, A::DASH_RELEASE, A::JOYSTICK_END});
    ASSERT_GE(timeline.size(), 2u);
    const int32_t start = world.input.sent.front().step;
    EXPECT_EQ(timeline[0], std::make_pair(start + 2, A::DASH));
    EXPECT_EQ(timeline[1], std::make_pair(start + 4, A::DASH_RELEASE));
    EXPECT_EQ(LastStick(), 1.0f);
    EXPECT_TRUE(dash.IsInExitState());
    EXPECT_EQ(world.input.Types().back(), A::DASH_RELEASE);
    EXPECT_EQ(world.input.Types()[world.input.Types().size() - 2], A::JOYSTICK_END);
}

// noTargetInRangeX 2: a target 1.5 away disables the dash, and a running
// dash ends once the target comes within 2.
TEST_F(DashJumpActionsTest, DashKeepsOutOfTheTargetsNoDashRange) {
    ActionConfig record = Timed(ActionName::DASH, 5.0f);
    record.noTargetInRangeX = 2.0f;
    AbsAction& dash = MobWith(record, 0, 1.5f);
    EXPECT_FALSE(dash.IsEnable());
    world.PlaceAt(*hero, 6.0f);
    EXPECT_TRUE(dash.IsEnable());
    world.Wake(dash);
    world.Process(dash, 3);
    EXPECT_FALSE(dash.IsInExitState());
    world.PlaceAt(*hero, 1.9f);
    world.Process(dash);
    EXPECT_TRUE(dash.IsInExitState());
}

// Without a jump the dash goes out in the third tick step; with one, after
// 0.21 s, in the eleventh; the jump is let go 0.04 s after its press (the
// first tick step is that of the start).
TEST_F(DashJumpActionsTest, DashAttackDelaysItsDashBehindAJump) {
    for (const bool jump : {false, true}) {
        DashRig local;
        ActionConfig record = AIFighterWorld::Record(ActionName::DASH_ATTACK);
        record.enableJump = jump;
        record.hasTargetInRangeX = 0.5f;
        AbsAction& action = local.MobWith(record, 0, 10);
        local.world.Wake(action);
        local.world.Process(action, 14);
        const auto timeline = local.Timeline({A::DASH, A::JUMP, A::JUMP_RELEASE});
        const int32_t start = local.world.input.sent.front().step;
        const auto dashAt = std::find_if(timeline.begin(), timeline.end(), [](auto& e) { return e.second == A::DASH; });
        ASSERT_NE(dashAt, timeline.end()) << jump;
        EXPECT_EQ(dashAt->first - start + 1, jump ? 11 : 3) << jump;
        if (jump) {
            EXPECT_EQ(timeline.front(), std::make_pair(start, A::JUMP));
            EXPECT_EQ(timeline[1], std::make_pair(start + 1, A::JUMP_RELEASE));
        }
        EXPECT_TRUE(local.world.input.In(start).size() >= 1u);
    }
}

// Close enough along both axes once the attack delay is over: an attack in
// every such step from the fourth; the exit lets everything go in order.
TEST_F(DashJumpActionsTest, DashAttackAttacksWithinReachAndLetsEverythingGo) {
    ActionConfig record = AIFighterWorld::Record(ActionName::DASH_ATTACK);
    record.hasTargetInRangeX = 2.0f;
    record.hasTargetInRangeY = 0.0f;  // 0 means 1.5
    AbsAction& action = MobWith(record, 0, 1.5f);
    // The recorded input moves nobody: the fighter is kept dashing so that
    // the action runs on.
    mob->GetComponent<MovementComponent>()->isDash = true;
    world.Wake(action);
    world.Process(action, 5);
    EXPECT_FALSE(action.IsInExitState());
    const auto attacks = Timeline({A::ATTACK});
    const int32_t start = world.input.sent.front().step;
    ASSERT_FALSE(attacks.empty());
    EXPECT_EQ(attacks.front().first - start + 1, 4);
    EXPECT_EQ(attacks.size(), 2u);
    world.input.sent.clear();
    action.OnExit();
    EXPECT_EQ(world.input.Types(), (Inputs{A::JUMP_RELEASE, A::ATTACK_RELEASE, A::DASH_RELEASE, A::JOYSTICK_END,
                                           A::JUMP_RELEASE}));
}

// rate 30: about 30 % of the eligible checks wake it, and every failed roll
// resets the points.
TEST_F(DashJumpActionsTest, DashJumpWakesAtItsRateAndResetsItsPointsOnAMiss) {
    ActionConfig record = Timed(ActionName::DASH_JUMP, 1.0f);
    record.rate = 30.0f;
    record.rangeX = {3.0f, 3.0f};
    record.basicPoint = {0.0f, 0.0f};
    AbsAction& hop = MobWith(record, 0, 10);
    EXPECT_FLOAT_EQ(static_cast<DashJumpAction&>(hop).randomRange, 9.0f);
    int woken = 0;
    constexpr int kChecks = 2000;
    for (int i = 0; i < kChecks; ++i) woken += hop.AwakeCondition() ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(woken) / kChecks, 0.3, 0.04);
    world.PlaceAt(*hero, 2.0f);
    EXPECT_FALSE(hop.AwakeCondition()) << "a target within the range";
}

// Jumps at the start and at 0.3 s, each let go 0.04 s later (the first
// tick step is that of the start).
TEST_F(DashJumpActionsTest, DoubleJumpPressesTwiceWithItsReleases) {
    ActionConfig record = AIFighterWorld::Record(ActionName::DOUBLE_JUMP);
    record.exitConditionConfigs = {AIFighterWorld::Duration(1.0f)};
    AbsAction& action = MobWith(record, 0, 10);
    world.Wake(action);
    world.Process(action, 20);
    const int32_t start = world.input.sent.front().step;
    // 0.3 s of 20 ms steps in single precision is reached one step late.
    std::vector<std::pair<int32_t, ActionType>> expected = {
        {start, A::JUMP}, {start + 1, A::JUMP_RELEASE}, {start + 15, A::JUMP}, {start + 16, A::JUMP_RELEASE}};
    EXPECT_EQ(Timeline({A::JUMP, A::JUMP_RELEASE}), expected);
}

// Started standing on the ground it ends in the tick of its start step:
// the jump has not lifted the fighter yet.
TEST_F(DashJumpActionsTest, DoubleJumpAttackOnTheGroundEndsAtOnce) {
    AbsAction& action = MobWith(AIFighterWorld::Record(ActionName::DOUBLE_JUMP_ATTACK), 0, 10);
    world.Wake(action);
    world.Process(action);
    EXPECT_TRUE(action.IsInExitState());
    EXPECT_EQ(world.input.Types(), (Inputs{A::JUMP, A::ATTACK_RELEASE, A::JUMP_RELEASE}));
    EXPECT_EQ(mob->GetComponent<CharacterMediatorComponent>()->Direction(), Direction::Right);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
