#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/conditions/DurationCondition.h"
#include "battle/ai/log/GameAILog.h"
#include "platform/engine/WallClock.h"
#include "core/ecs/Entity.h"
#include "support/battle/ai/AIFighterWorld.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::AIFighterWorld;
using testing::ScriptedCondition;
using CharacterState = skills::Character::CharacterState;

// The action's state, named.
std::string StateName(const AbsAction& action) {
    if (action.IsInAwakeState()) return "awake";
    if (action.IsInPrepareState()) return "prepare";
    if (action.IsInExecuteState()) return "execute";
    if (action.IsInExitState()) return "exit";
    return "none";
}

class ActionLifecycleTest : public ::testing::Test {
protected:
    // A mob with one action built from the record, a hero to target.
    AbsAction& MobWith(ActionConfig record) {
        world.AddHero({5.0f, 0.0f, 0.0f});
        mob = &world.AddMob({0.0f, 0.0f, 0.0f}, {std::move(record)});
        NewMonsterAIComponent& ai = world.AI(*mob);
        ai.currentTarget = ai.GetDefaultTarget(true);
        return *ai.Actions().front();
    }
    NewMonsterAIComponent& AI() { return world.AI(*mob); }
    std::vector<ActionType> Sent(int step) const { return world.input.In(step); }

    AIFighterWorld world;
    core::Entity* mob = nullptr;
};

// Starting points are drawn low + (high - low) * k / 10, k a battle draw
// from 0 to 9: the high end is never drawn unless both ends are equal.
TEST_F(ActionLifecycleTest, StartingPointsAreTenthSteps) {
    struct Case {
        float low, high;
        std::set<float> allowed;
    };
    const std::vector<Case> cases = {
        {10.0f, 20.0f, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {5.0f, 5.0f, {5}},
        {0.0f, 10.0f, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    ActionConfig record = AIFighterWorld::Record(ActionName::ATTACK);
    AbsAction& action = MobWith(record);
    for (const Case& c : cases) {
        const std::array<float, 2> basicPoint{c.low, c.high};
        action.basicPoint = basicPoint;
        std::set<float> seen;
        for (int i = 0; i < 200; ++i) {
            const int32_t drawsBefore = world.draws.Count();
            action.ResetPoint();
            EXPECT_EQ(world.draws.Count(), drawsBefore + 1) << "one battle draw per reset";
            EXPECT_EQ(action.point, action.randomBasicPoint);
            seen.insert(action.point);
        }
        EXPECT_EQ(seen, c.allowed) << c.low << ".." << c.high;
    }
}

// Step 1 processes the woken action: with no startup time it passes awake,
// prepare and execute in that one call, and with no exit conditions ends
// before its first tick: an attack presses nothing and only releases.
TEST_F(ActionLifecycleTest, AttackWithoutExitConditionsEndsBeforeItsFirstTick) {
    AbsAction& attack = MobWith(AIFighterWorld::Record(ActionName::ATTACK));
    int executes = 0;
    int exits = 0;
    AI().On_ExcuteAction.Add([&](AbsAction&) { ++executes; });
    AI().On_ExitAction.Add([&](AbsAction&) { ++exits; });
    world.Wake(attack);
    world.Process(attack);
    EXPECT_EQ(StateName(attack), "exit");
    EXPECT_EQ(executes, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(Sent(1), (std::vector<ActionType>{ActionType::ATTACK_RELEASE}));
}

// The prepare time counts down by the step on each processed step; the step
// that reaches 0 also runs the first execute tick.
TEST_F(ActionLifecycleTest, PrepareTimeThenTicksUntilTheDurationEnds) {
    ActionConfig record = AIFighterWorld::Record(ActionName::ATTACK);
    record.originalStartupTime = {0.04f, 0.04f};
    record.exitConditionConfigs = {AIFighterWorld::Duration(0.07f)};
    AbsAction& attack = MobWith(record);
    std::vector<std::string> states;
    world.Wake(attack);
    for (int step = 1; step <= 7; ++step) {
        world.Process(attack);
        states.push_back(StateName(attack));
    }
    // 0.04 s of prepare (steps 1, 2), ticks in steps 2 to 5 (0.07 s of
    // duration is 4 ticks), the exit in step 6.
    EXPECT_EQ(states, (std::vector<std::string>{"prepare", "execute", "execute", "execute", "execute", "exit", "exit"}));
    EXPECT_TRUE(Sent(1).empty());
    for (int step = 2; step <= 5; ++step) EXPECT_EQ(Sent(step), (std::vector<ActionType>{ActionType::ATTACK})) << step;
    EXPECT_EQ(Sent(6), (std::vector<ActionType>{ActionType::ATTACK_RELEASE}));
    EXPECT_EQ(attack.time, 7);
}

// A fighter that cannot take move input when its action is first processed
// is interrupted: awake goes straight to exit, handlers see the interrupt,
// and the cooldowns are set as for any exit.
TEST_F(ActionLifecycleTest, AStunnedFighterInterruptsItsNewActionWithTheCooldownsOfAnExit) {
    ActionConfig record = AIFighterWorld::Record(ActionName::ATTACK);
    record.originalLocalCooldown = 3.0f;
    record.globalCooldown = 1.5f;
    record.basicPoint = {40.0f, 40.0f};
    AbsAction& attack = MobWith(record);
    attack.point = 0.0f;
    bool sawInterupt = false;
    AI().On_ExitAction.Add([&](AbsAction& action) { sawInterupt = action.isInterupt; });
    AI().lifeTime = 2.0f;
    world.map.skills.SetState(mob->Id(), CharacterState::Stun);
    world.Wake(attack);
    attack.Process(AIFighterWorld::kStep);
    EXPECT_EQ(StateName(attack), "exit");
    EXPECT_TRUE(sawInterupt);
    EXPECT_FALSE(attack.isInterupt) << "true only while the interrupted exit runs";
    EXPECT_FLOAT_EQ(attack.GetTimeToFinishRecovery(), 3.0f);
    EXPECT_FLOAT_EQ(AI().GetTimeToResetCooldown(), 1.5f);
    EXPECT_EQ(attack.point, 40.0f) << "the exit draws fresh points";
}

// Awake test: required conditions all, and one optional condition when
// there are any; a failing condition with resetPoint gives fresh points.
TEST_F(ActionLifecycleTest, RequiredAndOptionalAwakeConditions) {
    struct Condition {
        bool require, meets, resetPoint;
    };
    struct Case {
        const char* name;
        std::vector<Condition> conditions;
        bool wakes;
        std::vector<int> asked;  // per condition
        bool pointsReset;
    };
    const std::vector<Case> cases = {
        {"no conditions", {}, true, {}, false},
        {"required holds", {{true, true, false}}, true, {1}, false},
        {"required fails and resets", {{true, false, true}}, false, {1}, true},
        {"required fails, later not asked", {{true, false, false}, {true, true, false}}, false, {1, 0}, false},
        {"optional asked after required",
         {{false, true, false}, {true, true, false}},
         true,
         {1, 1},
         false},
        {"first optional holds, second not asked", {{false, true, false}, {false, false, true}}, true, {1, 0}, false},
        {"failing optional resets, later holds", {{false, false, true}, {false, true, false}}, true, {1, 1}, true},
        {"no optional holds", {{false, false, false}, {false, false, false}}, false, {1, 1}, false},
    };
    for (const Case& c : cases) {
        AIFighterWorld local;
        ActionConfig record = AIFighterWorld::Record(ActionName::ATTACK);
        record.basicPoint = {30.0f, 30.0f};
        for (const Condition& condition : c.conditions) {
            record.awakeConditions.push_back(AIFighterWorld::Scripted(condition.require, condition.resetPoint));
        }
        local.AddHero({5.0f, 0.0f, 0.0f});
        core::Entity& localMob = local.AddMob({0.0f, 0.0f, 0.0f}, {record});
        AbsAction& action = *local.AI(localMob).Actions().front();
        ASSERT_EQ(action.GetAwakeConditions().size(), c.conditions.size()) << c.name;
        for (std::size_t i = 0; i < c.conditions.size(); ++i) {
            static_cast<ScriptedCondition&>(*action.GetAwakeConditions()[i]).meets = c.conditions[i].meets;
        }
        action.point = 0.0f;
        EXPECT_EQ(action.AwakeCondition(), c.wakes) << c.name;
        for (std::size_t i = 0; i < c.conditions.size(); ++i) {
            EXPECT_EQ(static_cast<ScriptedCondition&>(*action.GetAwakeConditions()[i]).asked, c.asked[i])
                << c.name << " condition " << i;
        }
        EXPECT_EQ(action.point, c.pointsReset ? 30.0f : 0.0f) << c.name;
    }
}

// Points above 0, a fighter that cannot take input (unless the record
// bypasses the check) and a fighter casting keep an action asleep.
TEST_F(ActionLifecycleTest, PointsAndTheFightersStateGateWaking) {
    ActionConfig record = AIFighterWorld::Record(ActionName::ATTACK);
    AbsAction& attack = MobWith(record);
    attack.point = 0.5f;
    EXPECT_FALSE(attack.AwakeCondition());
    attack.point = 0.0f;
    EXPECT_TRUE(attack.AwakeCondition());
    world.map.skills.SetState(mob->Id(), CharacterState::Knockdown);
    EXPECT_FALSE(attack.AwakeCondition());
    attack.bypassCheckState = true;
    EXPECT_TRUE(attack.AwakeCondition());
}

// Exit conditions: at least one holds and no required one before the end of
// the walk fails; with none, the action's own exit test.
TEST_F(ActionLifecycleTest, ExitConditionsCombine) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, bool>> conditions;  // require, meets
        bool exits;
    };
    const std::vector<Case> cases = {
        {"one required holds", {{true, true}}, true},
        {"one required fails", {{true, false}}, false},
        {"optional fails, required holds", {{false, false}, {true, true}}, true},
        {"holds, then a required fails", {{false, true}, {true, false}}, false},
        {"required fails before one that holds", {{true, false}, {false, true}}, false},
        {"only optional, none holds", {{false, false}, {false, false}}, false},
    };
    for (const Case& c : cases) {
        AIFighterWorld local;
        ActionConfig record = AIFighterWorld::Record(ActionName::ATTACK);
        for (const auto& [require, meets] : c.conditions) {
            record.exitConditionConfigs.push_back(AIFighterWorld::Scripted(require));
        }
        local.AddHero({5.0f, 0.0f, 0.0f});
        core::Entity& localMob = local.AddMob({0.0f, 0.0f, 0.0f}, {record});
        AbsAction& action = *local.AI(localMob).Actions().front();
        for (std::size_t i = 0; i < c.conditions.size(); ++i) {
            static_cast<ScriptedCondition&>(*action.GetExitConditions()[i]).meets = c.conditions[i].second;
        }
        EXPECT_EQ(action.CheckExit(), c.exits) << c.name;
    }
}

// A condition record the configuration names no class for is logged and
// left out; the action is built with the rest.
TEST_F(ActionLifecycleTest, AConditionWithoutAClassIsLoggedAndLeftOut) {
    test_support::LogCapture log;
    ActionConfig record = AIFighterWorld::Record(ActionName::ATTACK);
    record.awakeConditions = {ConditionConfig(ConditionType::RATE), AIFighterWorld::Scripted(true)};
    ConditionConfig disabled = AIFighterWorld::Duration(1.0f);
    disabled.enable = false;
    record.exitConditionConfigs = {disabled};
    AbsAction& action = MobWith(record);
    EXPECT_EQ(action.GetAwakeConditions().size(), 1u);
    EXPECT_TRUE(action.GetExitConditions().empty()) << "a disabled record builds nothing";
    EXPECT_EQ(log.CountErrors("generate awakeCondition error: "), 1);
}

// DurationCondition draws its time at each awake and holds once that much
// execution has passed: [1, 2] ends after one of 1.0, 1.1, ..., 1.9 s.
TEST_F(ActionLifecycleTest, DurationConditionDrawsAtEachAwake) {
    ActionConfig record = AIFighterWorld::Record(ActionName::ATTACK);
    ConditionConfig duration(ConditionType::DURATION);
    duration.originalDuration = {1.0f, 2.0f};
    record.exitConditionConfigs = {duration};
    AbsAction& attack = MobWith(record);
    auto& condition = static_cast<DurationCondition&>(*attack.GetExitConditions().front());
    std::set<int> tenths;
    for (int run = 0; run < 60; ++run) {
        condition.OnChangeToAwake();
        const float drawn = condition.RandomDuration();
        tenths.insert(static_cast<int>(drawn * 10.0f + 0.5f));
        int ticks = 0;
        while (!condition.IsMeetCondition()) {
            condition.OnExcuteAction(AIFighterWorld::kStep);
            ++ticks;
        }
        // The drawn time in 0.02 s ticks; the float sum may take one more.
        const float expectedTicks = drawn / AIFighterWorld::kStep;
        EXPECT_GE(static_cast<float>(ticks), expectedTicks - 1e-3f) << drawn;
        EXPECT_LE(static_cast<float>(ticks), expectedTicks + 1.0f + 1e-3f) << drawn;
    }
    EXPECT_EQ(*tenths.begin(), 10);
    EXPECT_EQ(*tenths.rbegin(), 19);
}

// A buff enters with the state it is bound to: a one-time buff once in its
// action's life, a per-action buff at every entry of that state.
TEST_F(ActionLifecycleTest, BuffsEnterWithTheirStates) {
    struct Case {
        AIBuffType type;
        float afterFirstRun, afterSecondRun;  // the other action's local cooldown
    };
    for (const Case c : {Case{AIBuffType::ONE_TIME, 2.0f, 2.0f}, Case{AIBuffType::PER_ACTION, 2.0f, 4.0f}}) {
        AIFighterWorld local;
        local.AddHero({5.0f, 0.0f, 0.0f});
        ActionConfig record = AIFighterWorld::Record(ActionName::ATTACK, 6);
        AIBuffConfig longer("test", AIBuffName::INCREASE_COOLDOWN);
        longer.excuteState = ActionStateExcuteBuff::EXCUTE;
        longer.buffType = c.type;
        longer.actionId = 7;
        longer.cooldown = 2.0f;
        record.buff = {longer};
        core::Entity& localMob =
            local.AddMob({0.0f, 0.0f, 0.0f}, {record, AIFighterWorld::Record(ActionName::ATTACK, 7)});
        local.AI(localMob).currentTarget = local.AI(localMob).GetDefaultTarget(true);
        AbsAction& attack = local.FirstAction(localMob);
        AbsAction& other = *local.AI(localMob).GetAction(7);
        local.Wake(attack);
        local.Process(attack);
        EXPECT_FLOAT_EQ(other.timeToFinishRecovery, c.afterFirstRun);
        local.Wake(attack);
        local.Process(attack);
        EXPECT_FLOAT_EQ(other.timeToFinishRecovery, c.afterSecondRun);
    }
}

// With the state-change switches on, each change writes its line, in the
// order of the run; switched off, nothing is written.
TEST_F(ActionLifecycleTest, StateChangesWriteTheirTraceLines) {
    const platform::engine::ManualWallClock clock(1798502400000);
    GameAILogTools switches;
    switches.enable = switches.AI_enableLog = switches.AI_logChangeState = true;
    const GameAILog log(switches, clock);
    ActionConfig record = AIFighterWorld::Record(ActionName::ATTACK, 4);
    record.globalCooldown = 0.5f;
    AbsAction& attack = MobWith(record);
    world.context.SetServices(AIBattleServices{.log = &log});
    test_support::LogCapture capture;
    world.Wake(attack);
    world.Process(attack);
    const std::vector<std::string> expected = {
        "---------AWAKE action ( test ) (4)AttackAction to Awake----------",
        "-------PREPARE action:  ( test ) (4)AttackAction to Prepare---------",
        "---------RESET PREPARE TIME: ( test ) AttackAction 0 original 0 --------------",
        "---------EXCUTE action:  ( test ) (4)AttackAction",
        "----------EXIT action: ( test ) (4)AttackAction[-]---------------",
        "-------SET RECOVERY TIME: ( test ) AttackAction 0--------",
        "-------SET COOLDOWN TIME: ( test ) AttackAction 0.5--------",
    };
    const std::string text = capture.Text();
    std::size_t from = 0;
    for (const std::string& line : expected) {
        const std::size_t at = text.find(line, from);
        EXPECT_NE(at, std::string::npos) << line << "\nin\n" << text;
        if (at != std::string::npos) from = at + line.size();
    }

    switches.AI_logChangeState = false;
    const GameAILog quiet(switches, clock);
    world.context.SetServices(AIBattleServices{.log = &quiet});
    test_support::LogCapture none;
    world.Wake(attack);
    world.Process(attack);
    EXPECT_TRUE(none.Lines().empty());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
