/*
 * Tests the triggers that change an AI action's points, in a small battle with one monster and one
 * hero. A trigger is built by the factory from a record and works in one of two ways: it is
 * polled, with IsTrigger deciding and OnTrigger changing the points, or it subscribes to battle
 * events and changes them when one is raised. Some kinds mix both, collecting events and deducting
 * at the next poll. The fixture owns the records and triggers, starts each action at 400 points
 * and takes triggers out through OnRemove, which ends their subscriptions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/ai/EntityActionListenerComponent.h"
#include "battle/ai/triggers/ActionEventTriggers.h"
#include "battle/ai/triggers/BattleEventTriggers.h"
#include "battle/ai/triggers/DistanceTriggers.h"
#include "battle/ai/triggers/HealthTriggers.h"
#include "battle/ai/triggers/PointTriggers.h"
#include "battle/ai/triggers/SkillRangeTriggers.h"
#include "battle/ai/triggers/TriggerFactory.h"
#include "battle/damage/HealthComponent.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "platform/json/Mapper.h"
#include "skills/engine/status/TimedModifier.h"
#include "support/battle/AITriggerTestWorld.h"
#include "support/core/LogCapture.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::engine::Vector3;
using T = ActionTriggerType;

// One step is 0.02 s, so 50 steps make a second; the step counts below rest on that.
constexpr float kStep = test_support::AITriggerTestWorld::kStep;

// A modifier of a chosen kind, for the attach events.
class KindOnlyModifier final : public skills::TimedModifier {
public:
    explicit KindOnlyModifier(skills::ModifierType type) : type(type) {}
    skills::ModifierType Type() const override { return type; }
    float Duration() const override { return 1.0f; }
    bool IsBuff() const override { return false; }
    // The attach hooks do nothing, because the tests hand the modifier straight to the observer's
    // notification and just its kind matters there.
    void OnAttach(skills::Character&) override {}
    void OnDetach(skills::Character&) override {}

private:
    skills::ModifierType type;
};

// Shared set-up for the trigger tests. The action pointer follows the action made last, so a test
// that builds several triggers reads and changes the points of the newest action, and an earlier
// trigger still works on its own older one.
class PointTriggers : public ::testing::Test {
protected:
    // An action of the monster with one trigger built from the record.
    AbsTrigger& WithTrigger(ActionTriggerConfig record, int32_t actionId = 1) {
        ActionConfig config("mob", ActionName::ATTACK);
        config.id = actionId;
        // Both ends of the pair are 400, so the starting points are exactly 400 and the expected
        // values can be worked out by subtraction.
        config.basicPoint = {400.0f, 400.0f};
        action = &battle.AddAction(config);
        // Held through a pointer so that the record keeps its address when the list grows; the
        // factory is given a reference to it.
        records.push_back(std::make_unique<ActionTriggerConfig>(std::move(record)));
        triggers.push_back(CreateTrigger(*battle.ai, *action, *records.back(), battle.services));
        return *triggers.back();
    }
    static ActionTriggerConfig Record(T type) { return ActionTriggerConfig("mob", type); }
    void Evaluate(AbsTrigger& trigger, int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            // Polls as the AI would: the points are handed over to be changed just when the test
            // holds. They are those of the newest action, so call this with the trigger built
            // last.
            if (trigger.IsTrigger()) trigger.OnTrigger(kStep, action->point);
        }
    }
    // Takes every trigger built so far out of the battle.
    void Fresh() {
        // The triggers must drop their subscriptions before they are destroyed, or a later event
        // could reach one that no longer exists. The records and the old actions stay.
        for (const auto& trigger : triggers) trigger->OnRemove();
        triggers.clear();
    }
    // A fighter that cannot be beaten is not chosen as a target; used on the hero, it leaves the
    // monster with none.
    void Unbeatable(core::Entity& fighter) { fighter.GetComponent<HealthComponent>()->SetBeatable(false); }

    test_support::AITriggerTestWorld battle;
    test_support::ProbeAction* action = nullptr;
    std::vector<std::unique_ptr<ActionTriggerConfig>> records;
    // Declared last and so destroyed first, before the records and the battle the triggers were
    // built from.
    std::vector<std::unique_ptr<AbsTrigger>> triggers;
};

TEST_F(PointTriggers, DeductOverTimeLowersByPointsPerSecondEachStep) {
    auto record = Record(T::DEDUCT_OVER_TIME);
    record.pointPerSeconds = 50.0f;
    AbsTrigger& trigger = WithTrigger(record);
    Evaluate(trigger, 3);
    // 50 points a second over 0.02 s is 1 point a step, so three steps bring 400 to 397.
    EXPECT_FLOAT_EQ(action->point, 397.0f);
}

// The distance tests with the monster at the origin and the hero placed.
TEST_F(PointTriggers, DistanceTestsCountTheBoundaryAsInRange) {
    struct Case {
        std::string name;
        ActionTriggerType type;
        float range, rangeX;
        bool ignoreY;
        Vector3 hero;
        bool fires;
    };
    // The hero at (3, 4, 0) is exactly 5 away, which sits on the range of 5: the closer and
    // approached tests hold there and the further test does not. The x tests treat 4 against 4 the
    // same way. TARGET_ON_AIR needs both the hero above the monster and an x distance within
    // rangeX.
    const std::vector<Case> cases = {
        {"closer, out", T::CLOSER_THAN_RANGE, 5, 0, false, {10, 0, 0}, false},
        {"closer, at the range", T::CLOSER_THAN_RANGE, 5, 0, false, {3, 4, 0}, true},
        {"closer, ignoring y, right above", T::CLOSER_THAN_RANGE, 5, 0, true, {0, 8, 0}, true},
        {"further, at the range", T::FUTHER_THAN_RANGE, 5, 0, false, {3, 4, 0}, false},
        {"further, out", T::FUTHER_THAN_RANGE, 5, 0, false, {10, 0, 0}, true},
        {"further, ignoring y, above", T::FUTHER_THAN_RANGE, 5, 0, true, {0, 8, 0}, true},
        {"closer on x, high up", T::CLOSER_THAN_RANGE_X, 0, 4, false, {4, 9, 0}, true},
        {"closer on x, out", T::CLOSER_THAN_RANGE_X, 0, 4, false, {5, 0, 0}, false},
        {"further on x, out", T::FUTHER_THAN_RANGE_X, 0, 4, false, {5, 0, 0}, true},
        {"further on x, at the range", T::FUTHER_THAN_RANGE_X, 0, 4, false, {4, 0, 0}, false},
        {"on x but out of range", T::CLOSER_THAN_RANGE_X_BUT_OUT_OF_RANGE, 3, 4, false, {4, 0, 0}, true},
        {"on x and in range", T::CLOSER_THAN_RANGE_X_BUT_OUT_OF_RANGE, 3, 4, false, {2, 0, 0}, false},
        {"approached at the range", T::TARGET_APPROACHED, 5, 0, false, {3, 4, 0}, true},
        {"not approached", T::TARGET_APPROACHED, 5, 0, false, {6, 0, 0}, false},
        {"target above the head", T::TARGET_ON_AIR, 0, 4, false, {2, 3, 0}, true},
        {"target below the head", T::TARGET_ON_AIR, 0, 4, false, {2, -1, 0}, false},
        {"target above but far on x", T::TARGET_ON_AIR, 0, 4, false, {6, 3, 0}, false},
    };
    for (const Case& c : cases) {
        // The cases share one battle, so the previous trigger is taken out first. The monster
        // stays at the origin and just the hero moves.
        Fresh();
        auto record = Record(c.type);
        record.range = c.range;
        record.rangeX = c.rangeX;
        record.ignoreY = c.ignoreY;
        battle.MoveTo(*battle.hero, c.hero);
        AbsTrigger& trigger = WithTrigger(record);
        EXPECT_EQ(trigger.IsTrigger(), c.fires) << c.name;
    }
}

TEST_F(PointTriggers, WithoutATargetOnlyTheFurtherOnXAndNoTargetTestsHold) {
    // The hero is the monster's one opponent here, so this leaves it without a target.
    Unbeatable(*battle.hero);
    auto furtherX = Record(T::FUTHER_THAN_RANGE_X);
    furtherX.pointPerSeconds = 50.0f;
    EXPECT_TRUE(WithTrigger(furtherX).IsTrigger());
    EXPECT_FALSE(WithTrigger(Record(T::FUTHER_THAN_RANGE)).IsTrigger());
    EXPECT_FALSE(WithTrigger(Record(T::CLOSER_THAN_RANGE)).IsTrigger());
    EXPECT_FALSE(WithTrigger(Record(T::TARGET_APPROACHED)).IsTrigger());
    EXPECT_FALSE(WithTrigger(Record(T::TARGET_HOLD_ATTACK)).IsTrigger());
    AbsTrigger& noTarget = WithTrigger(Record(T::NO_TARGET));
    ASSERT_TRUE(noTarget.IsTrigger());
    Evaluate(noTarget);
    // NO_TARGET does not deduct an amount: a single poll takes the points from 400 straight to 0.
    EXPECT_FLOAT_EQ(action->point, 0.0f);
}

TEST_F(PointTriggers, ATargetWithoutClipsHoldsNoAttack) {
    EXPECT_FALSE(WithTrigger(Record(T::TARGET_HOLD_ATTACK)).IsTrigger());
}

TEST_F(PointTriggers, AlwaysTrueForcesThePointsToZero) {
    AbsTrigger& trigger = WithTrigger(Record(T::ALWAYS_TRUE));
    // Starts below zero to show that the trigger sets the points to 0, here raising them, rather
    // than lowering them.
    action->point = -30.0f;
    Evaluate(trigger);
    EXPECT_FLOAT_EQ(action->point, 0.0f);
}

TEST_F(PointTriggers, GuardedDeductionStopsAtZeroButOneTimeSubtractsAnyway) {
    auto approached = Record(T::TARGET_APPROACHED);
    approached.range = 20.0f;
    approached.pointDeduct = 300.0f;
    AbsTrigger& guarded = WithTrigger(approached);
    Evaluate(guarded, 3);
    // The guard looks at the points before the deduction: 400 becomes 100, then 100 becomes -200
    // because the whole 300 is taken, and the third poll takes nothing as the points are already
    // below zero.
    EXPECT_FLOAT_EQ(action->point, -200.0f);

    auto once = Record(T::ONE_TIME_TRIGGER);
    once.pointDeduct = 50.0f;
    AbsTrigger& oneTime = WithTrigger(once);
    // Already below zero, where the guarded kind would stop. This kind still goes from -10 to -60,
    // and the second poll finds it used up, so the progress line is logged once.
    action->point = -10.0f;
    test_support::LogCapture capture;
    Evaluate(oneTime, 2);
    EXPECT_FLOAT_EQ(action->point, -60.0f);
    EXPECT_EQ(capture.Count("ATTACK -60"), 1);
    EXPECT_EQ(capture.Errors(), std::vector<std::string>{}) << "progress, not an error";
    EXPECT_FALSE(oneTime.IsTrigger());
}

TEST_F(PointTriggers, HealthThresholdDeductsOnceInItsLife) {
    auto record = Record(T::HP_THRESHOLD);
    record.hpDrop = 50.0f;
    record.pointDeduct = 100.0f;
    AbsTrigger& trigger = WithTrigger(record);
    auto* health = battle.monster->GetComponent<HealthComponent>();
    health->SetCurHealth(60.0f);
    // A health of 60 is above the threshold, so nothing happens; at 49 the trigger deducts its
    // 100.
    Evaluate(trigger);
    EXPECT_FLOAT_EQ(action->point, 400.0f);
    health->SetCurHealth(49.0f);
    Evaluate(trigger);
    EXPECT_FLOAT_EQ(action->point, 300.0f);
    // Healing above the threshold does not arm the trigger again: the later drop to 40 leaves the
    // points at 300.
    health->SetCurHealth(80.0f);
    Evaluate(trigger);
    health->SetCurHealth(40.0f);
    Evaluate(trigger);
    EXPECT_FLOAT_EQ(action->point, 300.0f);
}

TEST_F(PointTriggers, BossHealthThresholdWatchesTheBoss) {
    auto record = Record(T::BOSS_HP_THRESHOLD);
    record.hpDrop = 50.0f;
    record.pointDeduct = 100.0f;
    AbsTrigger& trigger = WithTrigger(record);
    // The monster's own health is low, but without a boss in the battle the trigger has nothing to
    // watch and stays silent.
    battle.monster->GetComponent<HealthComponent>()->SetCurHealth(10.0f);
    EXPECT_FALSE(trigger.IsTrigger());
    core::Entity& boss = battle.AddFighter("e", {5, 0, 0});
    // The tag is what makes the fighter a boss for the trigger. At full health it does not fire;
    // with the health set to 50, equal to hpDrop, it does.
    boss.SetTag("b");
    EXPECT_FALSE(trigger.IsTrigger());
    boss.GetComponent<HealthComponent>()->SetCurHealth(50.0f);
    Evaluate(trigger);
    EXPECT_FLOAT_EQ(action->point, 300.0f);
}

TEST_F(PointTriggers, HealthLostInWholeStepsKeepsTheRest) {
    battle.monster->GetComponent<HealthComponent>()->SetMaxHealth(1000.0f);
    battle.monster->GetComponent<HealthComponent>()->SetCurHealth(1000.0f);
    auto record = Record(T::HP_LOST);
    // hpLost is a percentage of the maximum: 10 of 1000 health makes a step of 100.
    record.hpLost = 10.0f;
    record.pointDeduct = 30.0f;
    AbsTrigger& trigger = WithTrigger(record);
    // Polling never fires this kind; the points change inside the damage event, so the checks
    // below need no Evaluate.
    EXPECT_FALSE(trigger.IsTrigger());
    battle.Hit(*battle.monster, 250.0f);
    // 250 damage holds two whole steps, so 2 x 30 = 60 points go and 50 damage is kept. The next
    // 40 makes 90, still short of a step, and the last 10 completes it for another 30.
    EXPECT_FLOAT_EQ(action->point, 340.0f);
    battle.Hit(*battle.monster, 40.0f);
    EXPECT_FLOAT_EQ(action->point, 340.0f);
    battle.Hit(*battle.monster, 10.0f);
    EXPECT_FLOAT_EQ(action->point, 310.0f);
    // Damage to another fighter is not counted.
    battle.Hit(*battle.hero, 500.0f);
    EXPECT_FLOAT_EQ(action->point, 310.0f);
}

TEST_F(PointTriggers, HealthLostWithinTheTimeFiresOnlyInsideTheWindow) {
    struct Case {
        std::string name;
        int stepsBetweenHits;
        bool fires;
    };
    // At 0.02 s a step, 25 steps are 0.5 s and 60 steps are 1.2 s, on either side of the 1 s
    // window.
    const std::vector<Case> cases = {{"0.5 s apart", 25, true}, {"1.2 s apart", 60, false}};
    for (const Case& c : cases) {
        Fresh();
        // The previous case's hits lowered the monster's health, so it is restored before the next
        // one.
        battle.monster->GetComponent<HealthComponent>()->SetCurHealth(100.0f);
        auto record = Record(T::HP_LOST_IN_TIME);
        record.hpLost = 20.0f;
        record.timeThreshold = 1.0f;
        record.pointDeduct = 100.0f;
        AbsTrigger& trigger = WithTrigger(record);
        battle.Hit(*battle.monster, 15.0f);
        // The trigger's time passes through these polls; the battle itself is not stepped.
        Evaluate(trigger, c.stepsBetweenHits);
        battle.Hit(*battle.monster, 10.0f);
        // The two hits add up to 25, past the 20 required, while neither reaches it alone. The
        // event just records the loss, and the points change at the poll that follows.
        EXPECT_FLOAT_EQ(action->point, 400.0f) << c.name;
        Evaluate(trigger);
        EXPECT_FLOAT_EQ(action->point, c.fires ? 300.0f : 400.0f) << c.name;
    }
}

TEST_F(PointTriggers, AfterActionIgnoresInterruptedExitsAndPushesTheCooldown) {
    auto record = Record(T::AFTER_ACTION);
    // The id names the action that is watched, not the one that owns the trigger: action 1 loses
    // points when action 7 ends.
    record.actionId = 7;
    record.pointDeduct = 100.0f;
    record.resetCooldown = true;
    record.newCooldown = 3.0f;
    WithTrigger(record, 1);
    ActionConfig watchedRecord("mob", ActionName::FORWARD);
    watchedRecord.id = 7;
    test_support::ProbeAction& watched = battle.AddAction(watchedRecord);
    // An exit marked as interrupted must change nothing; the same exit without the mark deducts
    // 100 and sets the cooldown.
    watched.isInterupt = true;
    battle.ai->InvokeExit(watched);
    EXPECT_FLOAT_EQ(action->point, 400.0f);
    watched.isInterupt = false;
    battle.ai->InvokeExit(watched);
    EXPECT_FLOAT_EQ(action->point, 300.0f);
    EXPECT_FLOAT_EQ(action->timeToFinishRecovery, battle.ai->GetLifeTime() + 3.0f);
    action->timeToFinishRecovery = battle.ai->GetLifeTime() + 10.0f;
    battle.ai->InvokeExit(watched);
    // The new cooldown can push the recovery later but never bring it forward: an end 10 s away
    // stays, although the trigger asks for 3 s.
    EXPECT_FLOAT_EQ(action->timeToFinishRecovery, battle.ai->GetLifeTime() + 10.0f);
}

TEST_F(PointTriggers, RateDrawsPassWhenTheRateIsAtLeastTheDraw) {
    struct Case {
        float rate;
        float draw;
        bool passes;
    };
    // Equality passes, so 30 against 30 succeeds and even a rate of 0 passes when the draw is 0.
    const std::vector<Case> cases = {{30, 30, true}, {29, 30, false}, {0, 0, true}, {100, 99, true}};
    for (const Case& c : cases) {
        Fresh();
        auto record = Record(T::ON_EXCUTE_ACTION);
        record.actionId = 1;
        record.rate = c.rate;
        record.pointDeduct = 100.0f;
        WithTrigger(record, 1);
        // Queues the number the trigger will draw, which makes the chance predictable.
        battle.draws.next = {c.draw};
        const int before = battle.draws.count;
        battle.ai->InvokeExcuteAction(*action);
        // Exactly one draw for each event, whether it passes or not; an extra draw would shift the
        // numbers handed to everything that draws later.
        EXPECT_EQ(battle.draws.count, before + 1);
        EXPECT_FLOAT_EQ(action->point, c.passes ? 300.0f : 400.0f) << c.rate << " against " << c.draw;
    }
}

TEST_F(PointTriggers, RunningActionTakesAFloatDraw) {
    auto record = Record(T::ON_RUN_ACTION);
    record.actionId = 1;
    record.rate = 50.0f;
    record.pointDeduct = 10.0f;
    WithTrigger(record, 1);
    // 50.5 against a rate of 50 fails, but cut down to a whole number it would pass, so the first
    // value shows that the fraction is kept. The second equals the rate and passes, taking 10
    // points.
    battle.draws.next = {50.5f, 50.0f};
    battle.ai->InvokeRunAction(*action);
    EXPECT_FLOAT_EQ(action->point, 400.0f);
    battle.ai->InvokeRunAction(*action);
    EXPECT_FLOAT_EQ(action->point, 390.0f);
}

TEST_F(PointTriggers, ResetPointAnswersOtherActionsOnly) {
    WithTrigger(Record(T::RESET_POINT_WHEN_ANOTHER_ACTION_AWAKE), 1);
    action->point = -5.0f;
    // The trigger's own action starting is ignored and the points stay at -5. Another action
    // starting puts them back to the basic 400.
    battle.ai->InvokeExcuteAction(*action);
    EXPECT_FLOAT_EQ(action->point, -5.0f);
    ActionConfig otherRecord("mob", ActionName::FORWARD);
    otherRecord.id = 2;
    battle.ai->InvokeExcuteAction(battle.AddAction(otherRecord));
    EXPECT_FLOAT_EQ(action->point, 400.0f);
}

TEST_F(PointTriggers, TargetCastingTheSkill) {
    auto record = Record(T::AFTER_TARGET_CAST_SKILL);
    record.skillId = "1_1_1003";
    record.rate = 100.0f;
    record.pointDeduct = 100.0f;
    WithTrigger(record);
    // Each of these two calls is wrong in one way, the first in the skill and the second in the
    // caster, so both conditions are shown to matter before the matching cast deducts.
    battle.observer.NotifyCastSkill(battle.hero->Id(), "1_1_1002");
    battle.observer.NotifyCastSkill(battle.monster->Id(), "1_1_1003");
    EXPECT_FLOAT_EQ(action->point, 400.0f);
    battle.observer.NotifyCastSkill(battle.hero->Id(), "1_1_1003");
    EXPECT_FLOAT_EQ(action->point, 300.0f);
}

TEST_F(PointTriggers, ModifiersOnTheTargetAndCountedOnTheFighter) {
    auto onTarget = Record(T::ON_TARGET_BEATTACH_MODIFIER);
    onTarget.modifier = skills::ModifierType::Burn;
    onTarget.rate = 100.0f;
    onTarget.pointDeduct = 100.0f;
    WithTrigger(onTarget);
    KindOnlyModifier burn(skills::ModifierType::Burn);
    KindOnlyModifier attack(skills::ModifierType::Attack);
    // The target gets the wrong kind and then the monster gets the right kind; neither may count.
    // Just Burn on the hero deducts.
    battle.observer.NotifyOnAttachModifier(battle.hero->Id(), attack);
    battle.observer.NotifyOnAttachModifier(battle.monster->Id(), burn);
    EXPECT_FLOAT_EQ(action->point, 400.0f);
    battle.observer.NotifyOnAttachModifier(battle.hero->Id(), burn);
    EXPECT_FLOAT_EQ(action->point, 300.0f);

    Fresh();
    auto counted = Record(T::ON_ATTACH_MODIFIER);
    counted.modifier = skills::ModifierType::Burn;
    counted.attachTimesRequireInTime = 2;
    counted.timeThreshold = 0.1f;
    counted.rate = 100.0f;
    counted.pointDeduct = 100.0f;
    AbsTrigger& trigger = WithTrigger(counted);
    battle.observer.NotifyOnAttachModifier(battle.monster->Id(), burn);
    // Ten steps are 0.2 s, twice the window of 0.1 s, so the window has lapsed with one of the two
    // required attachments counted.
    Evaluate(trigger, 10);
    EXPECT_FLOAT_EQ(action->point, 400.0f);
    // The count of the lapsed window carries into the next one.
    battle.observer.NotifyOnAttachModifier(battle.monster->Id(), burn);
    Evaluate(trigger);
    EXPECT_FLOAT_EQ(action->point, 300.0f);
}

TEST_F(PointTriggers, TargetActionsAreHeardFromTheTargetsOwnListener) {
    auto& listener = battle.hero->AddComponent(EntityActionListenerComponent());
    auto record = Record(T::AFTER_TARGET_ACTION);
    record.rate = 100.0f;
    record.pointDeduct = 100.0f;
    AbsTrigger& trigger = WithTrigger(record);
    // The trigger has not been polled yet and so has not subscribed to the hero's listener; this
    // first action goes unheard.
    listener.NotifyAction(EntityAction::CastSkill);
    EXPECT_FLOAT_EQ(action->point, 400.0f);
    const std::size_t before = listener.On_Callback.Count();
    Evaluate(trigger, 3);
    // The subscription is made during polling, and three polls must add one handler, not three, or
    // one action would deduct several times.
    EXPECT_EQ(listener.On_Callback.Count(), before + 1);
    listener.NotifyAction(EntityAction::CastSkill);
    EXPECT_FLOAT_EQ(action->point, 300.0f);
    trigger.OnRemove();
    // OnRemove takes away just the trigger's own handler, bringing the count back to where it was
    // before polling.
    EXPECT_EQ(listener.On_Callback.Count(), before);
    listener.NotifyAction(EntityAction::CastSkill);
    EXPECT_FLOAT_EQ(action->point, 300.0f);
}

TEST_F(PointTriggers, DeathsOfFightersWithoutBuildArgumentsAreIgnored) {
    auto record = Record(T::ON_ENTITY_DEATH);
    record.pointDeduct = 100.0f;
    WithTrigger(record);
    battle.entityDeath.Raise(*battle.hero);
    EXPECT_FLOAT_EQ(action->point, 400.0f);
}

TEST_F(PointTriggers, RemovedTriggersHearNoMoreEvents) {
    auto record = Record(T::HP_LOST);
    record.hpLost = 10.0f;
    record.pointDeduct = 100.0f;
    WithTrigger(record);
    WithTrigger(Record(T::AFTER_TARGET_CAST_SKILL));
    WithTrigger(Record(T::ON_ENTITY_DEATH));
    WithTrigger(Record(T::AFTER_ACTION));
    // Each event has a single subscriber, made when the trigger was built, so the zero counts
    // after removal mean something.
    EXPECT_EQ(battle.beDealDamage.Count(), 1u);
    EXPECT_EQ(battle.observer.onCastSkillEvent.Count(), 1u);
    EXPECT_EQ(battle.entityDeath.Count(), 1u);
    for (const auto& trigger : triggers) trigger->OnRemove();
    // The second pass checks that OnRemove can be called again without harm once the subscriptions
    // are gone.
    for (const auto& trigger : triggers) trigger->OnRemove();
    EXPECT_EQ(battle.beDealDamage.Count(), 0u);
    EXPECT_EQ(battle.observer.onCastSkillEvent.Count(), 0u);
    EXPECT_EQ(battle.entityDeath.Count(), 0u);
    EXPECT_TRUE(battle.ai->On_ExitAction.Empty());
    battle.Hit(*battle.monster, 50.0f);
    EXPECT_FLOAT_EQ(action->point, 400.0f);
}

// Kinds outside the enumeration are refused; every kind inside it has a
// class, whose tunables the battle's set-up builds.
TEST_F(PointTriggers, TheFactoryRefusesKindsItCannotBuild) {
    // The factory throws before anything is added to the trigger list, so a refused kind leaves no
    // half-built trigger behind, though its action and record have been added.
    EXPECT_THROW(WithTrigger(Record(static_cast<ActionTriggerType>(28))), core::ArgumentError);
    EXPECT_THROW(WithTrigger(Record(static_cast<ActionTriggerType>(-1))), core::ArgumentError);
    EXPECT_NO_THROW(BuildTriggerTunables());
}

TEST_F(PointTriggers, EveryTunableIsARecordFieldAndIsCopied) {
    // The keys of a serialised default record stand for the fields a trigger may copy.
    const platform::json::Json tree = platform::json::ToJson(ActionTriggerConfig());
    std::set<std::string> keys;
    for (const auto& [key, value] : tree.items()) keys.insert(key);
    // Generic because each trigger class has its own type of field table. The classes are listed
    // by hand below, so a new one with tunables is covered just when a line is added for it.
    const auto expectMembers = [&keys](const auto& fields, const std::string& name) {
        for (const std::string_view field : fields.Names()) EXPECT_TRUE(keys.contains(std::string(field))) << name << ": " << field;
    };
    expectMembers(CloserThanRangeTrigger::Fields(), "CloserThanRangeTrigger");
    expectMembers(FutherThanRangeTriger::Fields(), "FutherThanRangeTriger");
    expectMembers(CloserThanRangeXTrigger::Fields(), "CloserThanRangeXTrigger");
    expectMembers(FutherThanRangeXTrigger::Fields(), "FutherThanRangeXTrigger");
    expectMembers(CloserThanRangeXButOutOfRangeTrigger::Fields(), "CloserThanRangeXButOutOfRangeTrigger");
    expectMembers(TargetOnAirTrigger::Fields(), "TargetOnAirTrigger");
    expectMembers(TargetHoldAttackTrigger::Fields(), "TargetHoldAttackTrigger");
    expectMembers(TargetApproachedTrigger::Fields(), "TargetApproachedTrigger");
    expectMembers(DeductOverTimeTrigger::Fields(), "DeductOverTimeTrigger");
    expectMembers(OneTimeTrigger::Fields(), "OneTimeTrigger");
    expectMembers(HpThresholdTrigger::Fields(), "HpThresholdTrigger");
    expectMembers(HpLostTrigger::Fields(), "HpLostTrigger");
    expectMembers(HpLostInTimeTrigger::Fields(), "HpLostInTimeTrigger");
    expectMembers(AfterActionTrigger::Fields(), "AfterActionTrigger");
    expectMembers(OnExcuteActionTrigger::Fields(), "OnExcuteActionTrigger");
    expectMembers(OnRunActionTrigger::Fields(), "OnRunActionTrigger");
    expectMembers(AfterPlayerActionTrigger::Fields(), "AfterPlayerActionTrigger");
    expectMembers(AfterTargetCastSkillTrigger::Fields(), "AfterTargetCastSkillTrigger");
    expectMembers(OnTargetBeAttachModifierTrigger::Fields(), "OnTargetBeAttachModifierTrigger");
    expectMembers(OnAttachModifierTrigger::Fields(), "OnAttachModifierTrigger");
    expectMembers(OnEntitySpawnTrigger::Fields(), "OnEntitySpawnTrigger");
    expectMembers(OnEntityDeathTrigger::Fields(), "OnEntityDeathTrigger");
    expectMembers(InTargetSkillRangeTrigger::Fields(), "InTargetSkillRangeTrigger");
    expectMembers(InTargetSkillProjectileRangeTrigger::Fields(), "InTargetSkillProjectileRangeTrigger");

    // Different numbers for the three amounts make a value copied into the wrong field show up.
    auto record = Record(T::HP_LOST_IN_TIME);
    record.triggerLevel = AITriggerLevel::SUPER;
    record.pointDeduct = 7.0f;
    record.hpLost = 8.0f;
    record.timeThreshold = 9.0f;
    // The cast on a reference throws if the factory built another class, so the line also checks
    // which class the kind leads to.
    auto& trigger = dynamic_cast<HpLostInTimeTrigger&>(WithTrigger(record));
    EXPECT_EQ(trigger.triggerLevel, AITriggerLevel::SUPER);
    EXPECT_FLOAT_EQ(trigger.pointDeduct, 7.0f);
    EXPECT_FLOAT_EQ(trigger.hpLost, 8.0f);
    EXPECT_FLOAT_EQ(trigger.timeThreshold, 9.0f);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
