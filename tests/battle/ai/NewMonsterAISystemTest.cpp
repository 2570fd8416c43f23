#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/NewMonsterAISystem.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/config/TargetScore.h"
#include "battle/damage/HealthComponent.h"
#include "core/ecs/Entity.h"
#include "support/battle/ai/AIFighterWorld.h"
#include "support/core/AllocationCounter.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::AIFighterWorld;
using testing::ScriptedCondition;

// A record that never ends by itself: its exit waits for a long duration.
ActionConfig Lasting(ActionName name, int32_t id, float score, AIExcuteLevel level = AIExcuteLevel::DEFAULT) {
    ActionConfig record = AIFighterWorld::Record(name, id);
    record.score = score;
    record.actionLevel = level;
    record.exitConditionConfigs = {AIFighterWorld::Duration(100.0f)};
    return record;
}

class NewMonsterAISystemTest : public ::testing::Test {
protected:
    NewMonsterAIComponent& MobWith(std::vector<ActionConfig> records,
                                   NewAIAdvanceConfig advance = NewAIAdvanceConfig("test")) {
        hero = &world.AddHero({3.0f, 0.0f, 0.0f});
        mob = &world.AddMob({0.0f, 0.0f, 0.0f}, std::move(records), std::move(advance));
        return world.AI(*mob);
    }
    AbsAction* Action(int32_t id) { return world.AI(*mob).GetAction(id); }

    AIFighterWorld world;
    core::Entity* hero = nullptr;
    core::Entity* mob = nullptr;
};

// The enabling delay is drawn from delayEnable; until it has passed only
// the life time, the delay and the target move on.
TEST_F(NewMonsterAISystemTest, NoDecisionBeforeTheEnablingDelay) {
    struct Case {
        float delay;
        int firstDecisionStep;
    };
    for (const Case c : {Case{0.0f, 1}, Case{0.09f, 5}}) {
        AIFighterWorld local;
        local.AddHero({3.0f, 0.0f, 0.0f});
        NewAIAdvanceConfig advance("test");
        advance.delayEnable = {c.delay, c.delay};
        core::Entity& localMob = local.AddMob({0.0f, 0.0f, 0.0f}, {Lasting(ActionName::ATTACK, 1, 1.0f)}, advance);
        NewMonsterAIComponent& ai = local.AI(localMob);
        int decidedAt = 0;
        for (int step = 1; step <= 8 && decidedAt == 0; ++step) {
            local.Step();
            EXPECT_NE(ai.currentTarget, nullptr) << "the target is kept while waiting";
            if (ai.currentAction != nullptr) decidedAt = step;
        }
        EXPECT_EQ(decidedAt, c.firstDecisionStep) << c.delay;
        EXPECT_FLOAT_EQ(ai.GetLifeTime(), AIFighterWorld::kStep * static_cast<float>(decidedAt));
    }
}

// Without enabled records a fighter has no actions and never decides; it
// still counts its life time.
TEST_F(NewMonsterAISystemTest, AFighterWithoutActionsOnlyCountsTime) {
    ActionConfig disabled = Lasting(ActionName::ATTACK, 1, 1.0f);
    disabled.enableAction = false;
    NewMonsterAIComponent& ai = MobWith({disabled});
    world.Step(3);
    EXPECT_TRUE(ai.Actions().empty());
    EXPECT_EQ(ai.currentAction, nullptr);
    EXPECT_FLOAT_EQ(ai.GetLifeTime(), 0.06f);
}

// The current flag's actions by score, then the ALL actions by score, an
// ALL action first only among the ALL actions.
TEST_F(NewMonsterAISystemTest, ActionsAreTriedByFlagThenScore) {
    ActionConfig all = Lasting(ActionName::ATTACK, 1, 9.0f);
    all.flagEnable = AIFlag::ALL;
    ActionConfig rage = Lasting(ActionName::ATTACK, 4, 8.0f);
    rage.flagEnable = AIFlag::RAGE;
    NewMonsterAIComponent& ai =
        MobWith({all, Lasting(ActionName::ATTACK, 2, 1.0f), Lasting(ActionName::ATTACK, 3, 2.0f), rage});
    auto ids = [&] {
        std::vector<int32_t> out;
        for (AbsAction* action : ai.GetActions()) out.push_back(action->id);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<int32_t>{3, 2, 1}));
    EXPECT_TRUE(ai.HasFlag(AIFlag::NORMAL));
    EXPECT_TRUE(ai.HasFlag(AIFlag::ALL));
    EXPECT_FALSE(ai.HasFlag(AIFlag::RAGE));
    ai.AddFlag(AIFlag::RAGE);
    EXPECT_EQ(ids(), (std::vector<int32_t>{4, 1}));
    EXPECT_TRUE(ai.HasExcuteFlag(AIFlag::RAGE));
    world.Step();
    EXPECT_EQ(ai.currentAction->id, 4);
}

// Actions of equal score keep the order of their records, within each flag.
TEST_F(NewMonsterAISystemTest, ActionsOfEqualScoreKeepTheirRecordOrder) {
    ActionConfig rageFirst = Lasting(ActionName::ATTACK, 2, 2.0f);
    rageFirst.flagEnable = AIFlag::RAGE;
    ActionConfig rageSecond = Lasting(ActionName::ATTACK, 5, 2.0f);
    rageSecond.flagEnable = AIFlag::RAGE;
    NewMonsterAIComponent& ai = MobWith({Lasting(ActionName::ATTACK, 1, 2.0f), rageFirst,
                                         Lasting(ActionName::ATTACK, 3, 2.0f), Lasting(ActionName::ATTACK, 4, 5.0f),
                                         rageSecond, Lasting(ActionName::ATTACK, 6, 2.0f)});
    auto ids = [&] {
        std::vector<int32_t> out;
        for (AbsAction* action : ai.GetActions()) out.push_back(action->id);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<int32_t>{4, 1, 3, 6}));
    ai.AddFlag(AIFlag::RAGE);
    EXPECT_EQ(ids(), (std::vector<int32_t>{2, 5}));
}

// Chosen in step n, an action is first processed in step n+1; the action
// it replaced is processed once more, in its exit state.
TEST_F(NewMonsterAISystemTest, AChosenActionRunsFromTheNextStep) {
    NewMonsterAIComponent& ai = MobWith({Lasting(ActionName::ATTACK, 1, 1.0f)});
    world.Step();
    AbsAction& attack = *Action(1);
    EXPECT_EQ(ai.currentAction, &attack);
    EXPECT_TRUE(attack.IsInAwakeState());
    EXPECT_TRUE(world.input.In(1).empty());
    world.Step();
    EXPECT_TRUE(attack.IsInExecuteState());
    EXPECT_EQ(world.input.In(2), (std::vector<ActionType>{ActionType::ATTACK}));
}

// An action without exit conditions ends in its first processed step; with
// its points back at 0 and no cooldown the next decision chooses it again,
// and being the one current at the start of that step it runs in it.
TEST_F(NewMonsterAISystemTest, AnExitedActionChosenAgainRunsInTheSameStep) {
    ActionConfig record = AIFighterWorld::Record(ActionName::CASTSKILL_1, 1);
    record.exitConditionConfigs = {};
    NewMonsterAIComponent& ai = MobWith({record});
    world.Step();
    AbsAction& cast = *Action(1);
    world.Step(3);  // press, release, exit
    EXPECT_TRUE(cast.IsInExitState());
    const int wakeStep = world.input.step + 1;
    world.Step();
    EXPECT_EQ(ai.currentAction, &cast);
    EXPECT_EQ(world.input.In(wakeStep), (std::vector<ActionType>{ActionType::CAST_SKILL1}));
}

// What may replace a running action: a SUPER one anything but a running
// SUPER one; anything above SUB_ACTION a running SUB_ACTION; nothing else.
TEST_F(NewMonsterAISystemTest, WhoMayPreemptWhom) {
    struct Case {
        AIExcuteLevel running, next;
        bool preempts;
    };
    using L = AIExcuteLevel;
    const std::vector<Case> cases = {
        {L::DEFAULT, L::SUPER, true},
        {L::SUPER, L::SUPER, false},
        {L::SUB_ACTION, L::DEFAULT, true},
        {L::SUB_ACTION, L::SUB_ACTION, false},
        {L::DEFAULT, L::DEFAULT, false},
        {L::DEFAULT, L::BYPASS_GLOBAL_COOLDOWN, false},
        {L::BYPASS_GLOBAL_COOLDOWN, L::SUPER, true},
    };
    for (const Case& c : cases) {
        AIFighterWorld local;
        local.AddHero({3.0f, 0.0f, 0.0f});
        ActionConfig running = Lasting(ActionName::ATTACK, 1, 5.0f, c.running);
        ActionConfig next = Lasting(ActionName::ATTACK, 2, 1.0f, c.next);
        next.basicPoint = {10.0f, 10.0f};
        core::Entity& localMob = local.AddMob({0.0f, 0.0f, 0.0f}, {running, next});
        NewMonsterAIComponent& ai = local.AI(localMob);
        local.Step(2);
        AbsAction& first = *ai.GetAction(1);
        ASSERT_EQ(ai.currentAction, &first);
        ai.GetAction(2)->point = 0.0f;
        local.Step();
        const bool preempted = ai.currentAction == ai.GetAction(2);
        EXPECT_EQ(preempted, c.preempts) << static_cast<int>(c.running) << " -> " << static_cast<int>(c.next);
        if (preempted) {
            EXPECT_TRUE(first.IsInExitState()) << "moved to its exit in the same step";
        }
    }
}

// After an exit the global cooldown holds DEFAULT actions back; one that
// bypasses it does not wait, and the local cooldown holds every level.
TEST_F(NewMonsterAISystemTest, CooldownsHoldTheNextChoice) {
    struct Case {
        const char* name;
        AIExcuteLevel level;
        float globalCooldown, localCooldown;
        bool chosenAtOnce;
    };
    const std::vector<Case> cases = {
        {"no cooldown", AIExcuteLevel::DEFAULT, 0.0f, 0.0f, true},
        {"global cooldown", AIExcuteLevel::DEFAULT, 1.0f, 0.0f, false},
        {"bypasses the global cooldown", AIExcuteLevel::BYPASS_GLOBAL_COOLDOWN, 1.0f, 0.0f, true},
        {"local cooldown", AIExcuteLevel::SUPER, 0.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        AIFighterWorld local;
        local.AddHero({3.0f, 0.0f, 0.0f});
        ActionConfig record = AIFighterWorld::Record(ActionName::ATTACK, 1);
        record.actionLevel = c.level;
        record.globalCooldown = c.globalCooldown;
        record.originalLocalCooldown = c.localCooldown;
        core::Entity& localMob = local.AddMob({0.0f, 0.0f, 0.0f}, {record});
        NewMonsterAIComponent& ai = local.AI(localMob);
        AbsAction& attack = *ai.GetAction(1);
        int wakes = 0;
        attack.ListenOnAwake([&] { ++wakes; });
        local.Step(2);  // chosen, then run and exited
        ASSERT_TRUE(attack.IsInExitState()) << c.name;
        ASSERT_EQ(wakes, 1) << c.name;
        local.Step();
        EXPECT_EQ(wakes, c.chosenAtOnce ? 2 : 1) << c.name;
    }
}

// The default target: equal scores go to the nearer fighter; a higher
// score wins though farther; a fighter beyond its entry's range is left
// out; a dead target is replaced in the first step that finds it dead.
TEST_F(NewMonsterAISystemTest, TheDefaultTargetGoesByScoreThenDistance) {
    const NewAIAdvanceConfig advance = AIFighterWorld::ScoringHeroes();
    const TargetScore allies = advance.group.front();
    core::Entity& near = world.AddHero({2.0f, 0.0f, 0.0f});
    near.SetTag("");
    core::Entity& far = world.AddHero({-6.0f, 0.0f, 0.0f});
    far.SetTag("");
    mob = &world.AddMob({0.0f, 0.0f, 0.0f}, {Lasting(ActionName::ATTACK, 1, 1.0f)}, advance);
    NewMonsterAIComponent& ai = world.AI(*mob);
    EXPECT_EQ(ai.GetDefaultTarget(true), &near);

    TargetScore shortRange = allies;
    shortRange.applyScoreRange = 1.0f;
    EXPECT_EQ(ai.GetTarget({shortRange}, {}, true), nullptr) << "both beyond the entry's range";

    world.Step();
    EXPECT_EQ(ai.currentTarget, &near);
    world.Kill(near);
    world.Step();
    EXPECT_EQ(ai.currentTarget, &far) << "replaced without waiting for the 2 s";

    // The player's tag scores too: the tagged fighter outscores a nearer one.
    core::Entity& nearer = world.AddHero({1.0f, 0.0f, 0.0f});
    nearer.SetTag("");
    far.SetTag("m");
    EXPECT_EQ(ai.GetTarget({allies}, {}, true), &far) << "the higher score, though farther";
}

// Whether a trigger may lower its action's points: with no running action
// always; past a running SUB_ACTION for a higher action; otherwise by its
// level: DEFAULT needs the running action exited and both cooldowns over,
// BYPASS_LOCAL_COOLDOWN the exit and the global cooldown, BYPASS_GLOBAL the
// exit alone, SUPER nothing.
TEST_F(NewMonsterAISystemTest, TheTriggerGateGoesByLevelAndCooldowns) {
    struct Case {
        const char* name;
        bool running;  // a current action that has not exited
        AIExcuteLevel currentLevel;
        AITriggerLevel triggerLevel;
        bool globalOver, localOver;
        bool passes;
    };
    using T = AITriggerLevel;
    using L = AIExcuteLevel;
    const std::vector<Case> cases = {
        {"running, default trigger", true, L::DEFAULT, T::DEFAULT, true, true, false},
        {"running, super trigger", true, L::DEFAULT, T::SUPER, true, true, true},
        {"running sub action", true, L::SUB_ACTION, T::DEFAULT, false, false, true},
        {"exited, all over", false, L::DEFAULT, T::DEFAULT, true, true, true},
        {"exited, local running", false, L::DEFAULT, T::DEFAULT, true, false, false},
        {"exited, local running, bypassed", false, L::DEFAULT, T::BYPASS_LOCAL_COOLDOWN, true, false, true},
        {"exited, global running", false, L::DEFAULT, T::BYPASS_LOCAL_COOLDOWN, false, true, false},
        {"exited, global running, bypassed", false, L::DEFAULT, T::BYPASS_GLOBAL_COOLDOWN, false, false, true},
        {"running, global bypass is not enough", true, L::DEFAULT, T::BYPASS_GLOBAL_COOLDOWN, true, true, false},
    };
    for (const Case& c : cases) {
        AIFighterWorld local;
        local.AddHero({3.0f, 0.0f, 0.0f});
        ActionConfig current = Lasting(ActionName::ATTACK, 1, 5.0f, c.currentLevel);
        ActionConfig next = Lasting(ActionName::ATTACK, 2, 1.0f);
        ActionTriggerConfig always("test", ActionTriggerType::ALWAYS_TRUE);
        always.triggerLevel = c.triggerLevel;
        next.trigger = {always};
        core::Entity& localMob = local.AddMob({0.0f, 0.0f, 0.0f}, {current, next});
        NewMonsterAIComponent& ai = local.AI(localMob);
        AbsAction& running = *ai.GetAction(1);
        AbsAction& woken = *ai.GetAction(2);
        ASSERT_EQ(woken.GetListTriggers().size(), 1u);
        if (c.running) running.SetAwakeState(false);
        ai.SetNewTimeToResetCooldown(c.globalOver ? 0.0f : 5.0f);
        woken.SetNewTimeToFinishLocalCooldown(c.localOver ? 0.0f : 5.0f);
        EXPECT_EQ(NewMonsterAISystem::CanTrigger(ai, &running, woken, *woken.GetListTriggers().front()), c.passes)
            << c.name;
        EXPECT_TRUE(NewMonsterAISystem::CanTrigger(ai, nullptr, woken, *woken.GetListTriggers().front())) << c.name;
    }
}

// A trigger the gate lets through lowers its action's points in the
// decision, which then chooses the action.
TEST_F(NewMonsterAISystemTest, ATriggerLowersThePointsAndTheActionIsChosen) {
    ActionConfig record = Lasting(ActionName::ATTACK, 1, 1.0f);
    record.basicPoint = {50.0f, 50.0f};
    record.trigger = {ActionTriggerConfig("test", ActionTriggerType::ALWAYS_TRUE)};
    ActionConfig untriggered = Lasting(ActionName::ATTACK, 2, 2.0f);
    untriggered.basicPoint = {50.0f, 50.0f};
    NewMonsterAIComponent& ai = MobWith({record, untriggered});
    world.Step();
    EXPECT_EQ(ai.currentAction, Action(1));
    EXPECT_EQ(Action(2)->point, 50.0f);
}

// A dead fighter's AI exits its action and is removed in the first step
// that finds it dead; later steps leave it (and the draws) alone.
TEST_F(NewMonsterAISystemTest, ADeadFighterIsRemovedOnce) {
    NewMonsterAIComponent& ai = MobWith({Lasting(ActionName::ATTACK, 1, 1.0f)});
    world.Step(2);
    AbsAction& attack = *Action(1);
    int exits = 0;
    ai.On_ExitAction.Add([&](AbsAction&) { ++exits; });
    world.Kill(*mob);
    world.Step();
    EXPECT_TRUE(ai.IsRemoved());
    EXPECT_TRUE(attack.IsInExitState());
    const int32_t draws = world.draws.Count();
    const float lifeTime = ai.GetLifeTime();
    world.Step(3);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(world.draws.Count(), draws);
    EXPECT_EQ(ai.GetLifeTime(), lifeTime);
}

// A fighter raised after its AI was removed (the hero's resurrection on
// auto-play) decides again from the step that finds it alive.
TEST_F(NewMonsterAISystemTest, AFighterStandingUpAgainDecidesAgain) {
    NewMonsterAIComponent& ai = MobWith({Lasting(ActionName::ATTACK, 1, 1.0f)});
    world.Step(2);
    AbsAction& attack = *Action(1);
    world.Kill(*mob);
    world.Step(3);
    ASSERT_TRUE(ai.IsRemoved());
    ASSERT_TRUE(attack.IsInExitState());
    const float lifeTime = ai.GetLifeTime();

    mob->GetComponent<HealthComponent>()->SetCurHealth(100.0f);
    world.Step(2);
    EXPECT_FALSE(ai.IsRemoved());
    EXPECT_GT(ai.GetLifeTime(), lifeTime);
    EXPECT_EQ(ai.currentAction, &attack);
    EXPECT_FALSE(attack.IsInExitState()) << "the attack was chosen again";
}

// Switched off, a fighter's AI keeps only its life time and delay; its
// running action stands still. The system's switch stops every fighter.
TEST_F(NewMonsterAISystemTest, TheSwitchesFreezeTheAI) {
    NewMonsterAIComponent& ai = MobWith({Lasting(ActionName::ATTACK, 1, 1.0f)});
    world.Step(2);
    const std::size_t sent = world.input.sent.size();
    ai.SetEnable(false);
    EXPECT_FALSE(ai.Enable());
    world.Step(3);
    EXPECT_EQ(world.input.sent.size(), sent);
    EXPECT_FLOAT_EQ(ai.GetLifeTime(), 0.1f);
    ai.SetEnable(true);
    world.system.enable = false;
    world.Step(2);
    EXPECT_EQ(world.input.sent.size(), sent);
    EXPECT_FLOAT_EQ(ai.GetLifeTime(), 0.1f);
}

// An exception in one fighter's step ends that step and is logged once per
// fighter and message; the other fighters and the next steps go on.
TEST_F(NewMonsterAISystemTest, AFailingStepIsLoggedOnceAndTheOthersGoOn) {
    test_support::LogCapture log;
    ActionConfig failing = Lasting(ActionName::ATTACK, 1, 1.0f);
    failing.awakeConditions = {AIFighterWorld::Scripted(true)};
    world.AddHero({3.0f, 0.0f, 0.0f});
    core::Entity& bad = world.AddMob({0.0f, 0.0f, 0.0f}, {failing});
    core::Entity& good = world.AddMob({1.0f, 0.0f, 0.0f}, {Lasting(ActionName::ATTACK, 1, 1.0f)});
    auto& condition = static_cast<ScriptedCondition&>(*world.FirstAction(bad).GetAwakeConditions().front());
    condition.throws = true;
    world.Step(4);
    EXPECT_EQ(condition.asked, 4);
    EXPECT_EQ(log.CountErrors("scripted failure"), 1);
    EXPECT_NE(world.AI(good).currentAction, nullptr);
}

// Once its lists have grown, an AI step allocates nothing: deciding,
// scoring targets every 2 s, walking, casting, attacking and backing off.
TEST_F(NewMonsterAISystemTest, WarmedUpStepsAllocateNothing) {
    world.input.keep = false;
    world.AddHero({0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 10; ++i) {
        world.AddMob({(i % 2 == 0 ? 1.0f : -1.0f) * (3.0f + static_cast<float>(i) * 0.5f), 0.0f, 0.0f},
                     AIFighterWorld::MixedMobRecords());
    }
    world.Step(300);
    const std::size_t before = testsupport::AllocationCount();
    const int64_t sentBefore = world.input.count;
    world.Step(300);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    EXPECT_GT(world.input.count, sentBefore) << "the fighters kept acting";
}

// Fighters score in turn through one list of candidates: each keeps the
// targets of its own scoring, nearest first, and a hero found both by its
// group and by its tag is listed once.
TEST_F(NewMonsterAISystemTest, FightersScoringInTurnKeepTheirOwnTargets) {
    core::Entity& west = world.AddHero({-4.0f, 0.0f, 0.0f});
    west.SetTag("");
    core::Entity& east = world.AddHero({4.0f, 0.0f, 0.0f});
    NewAIAdvanceConfig advance = AIFighterWorld::ScoringHeroes();
    advance.group.front().tag = EntityTagType::NULL_TAG;  // both heroes score the same
    advance.tag = {TargetScore{}};                         // the main character's tag: east
    NewMonsterAIComponent& westMob = world.AI(world.AddMob({-3.0f, 0.0f, 0.0f}, {}, advance));
    NewMonsterAIComponent& eastMob = world.AI(world.AddMob({3.0f, 0.0f, 0.0f}, {}, advance));
    const NewMonsterAIComponent::Targets& westTargets = westMob.GetTargetList();
    const NewMonsterAIComponent::Targets& eastTargets = eastMob.GetTargetList();
    EXPECT_EQ(westTargets, (NewMonsterAIComponent::Targets{&west, &east}));
    EXPECT_EQ(eastTargets, (NewMonsterAIComponent::Targets{&east, &west}));
}

// Fighters' AIs are made by the wave: a new one's lists take the room an
// ended one handed back, so making it allocates nothing.
TEST_F(NewMonsterAISystemTest, AnAIMadeAfterAnEndedOneAllocatesNothing) {
    core::Entity& fighter = world.AddHero({0.0f, 0.0f, 0.0f});
    const auto records = std::make_shared<const std::vector<ActionConfig>>();
    const auto delay = std::make_shared<const NewAIDelayEnableConfig>("test");
    const auto advance = std::make_shared<const NewAIAdvanceConfig>(AIFighterWorld::ScoringHeroes());
    const auto make = [&] {
        const std::size_t before = testsupport::AllocationCount();
        NewMonsterAIComponent ai(world.context, fighter, records, delay, advance, "test", {});
        const std::size_t made = testsupport::AllocationCount() - before;
        EXPECT_TRUE(ai.GetTargetList().empty()) << "only itself to score";
        return made;
    };
    make();
    EXPECT_EQ(make(), 0u);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
