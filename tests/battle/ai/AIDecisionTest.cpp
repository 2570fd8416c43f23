#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleUtils.h"
#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/NewMonsterAISystem.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/buffs/AIBuffComponent.h"
#include "battle/ai/buffs/AbsAIBuff.h"
#include "battle/ai/config/AIBuffConfig.h"
#include "core/ecs/Entity.h"
#include "support/battle/ai/AIFighterWorld.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::AIFighterWorld;
using testing::ScriptedCondition;

// A record that never ends by itself: its exit waits for a long duration.
ActionConfig Lasting(ActionName name, int32_t id) {
    ActionConfig record = AIFighterWorld::Record(name, id);
    record.exitConditionConfigs = {AIFighterWorld::Duration(100.0f)};
    return record;
}

// An AI buff that fells a fighter each time it updates.
class FellingBuff final : public AbsAIBuff {
public:
    FellingBuff(NewMonsterAIComponent& ai, const AIBuffConfig& record, AIFighterWorld& world, core::Entity& victim)
        : AbsAIBuff(ai, record, ai.Context().Services()), world_(&world), victim_(&victim) {}
    void OnEnter() override {}
    void OnUpdate(float) override { world_->Kill(*victim_); }
    void OnExit() override {}
    std::string GetName() const override { return "FellingBuff"; }

private:
    AIFighterWorld* world_;
    core::Entity* victim_;
};

// A mob at x 0 scoring the heroes by distance alone: `near` at x 2 is the
// best target, `far` at x -6 the other one, `fallen` at x 1 is dead.
class AIDecisionTest : public ::testing::Test {
protected:
    AIDecisionTest() {
        for (core::Entity* hero : {&near, &far, &fallen}) hero->SetTag("");
        world.Kill(fallen);
    }

    AIFighterWorld world;
    core::Entity& near = world.AddHero({2.0f, 0.0f, 0.0f});
    core::Entity& far = world.AddHero({-6.0f, 0.0f, 0.0f});
    core::Entity& fallen = world.AddHero({1.0f, 0.0f, 0.0f});
    core::Entity& mob =
        world.AddMob({0.0f, 0.0f, 0.0f}, {Lasting(ActionName::ATTACK, 1)}, AIFighterWorld::ScoringHeroes());
    NewMonsterAIComponent& ai = world.AI(mob);
};

// Within a decision the default target is looked up once; every later
// look-up answers what it would have found itself. When the delay has run
// out, the first look-up scores afresh (the best fighter) and sets the delay
// again, so those after it hand back the current target; without a standing
// current target every look-up scores the same fighter. Outside a decision
// the same sequence is found.
TEST_F(AIDecisionTest, EveryLookUpOfADecisionFindsWhatItWouldHaveFound) {
    struct Case {
        std::string name;
        core::Entity* current;
        float delayLeft;
        core::Entity* first;
        core::Entity* later;
    };
    const std::vector<Case> cases = {
        {"the delay running keeps the current target", &far, 1.0f, &far, &far},
        {"the delay run out: the first scores, the later keep the current", &far, -0.01f, &near, &far},
        {"no current target: each scores", nullptr, 1.0f, &near, &near},
        {"a dead current target: each scores", &fallen, 1.0f, &near, &near},
    };
    for (const Case& c : cases) {
        for (const bool deciding : {false, true}) {
            ai.currentTarget = c.current;
            ai.timeUpdateTarget = c.delayLeft;
            if (deciding) ai.BeginDecision();
            const std::vector<core::Entity*> found = {ai.GetDefaultTarget(false), ai.GetDefaultTarget(false),
                                                      ai.GetDefaultTarget(false)};
            if (deciding) ai.EndDecision();
            const std::string context = c.name + (deciding ? ", deciding" : ", not deciding");
            EXPECT_EQ(found, (std::vector<core::Entity*>{c.first, c.later, c.later})) << context;
            const float delayAfter = c.first == c.current ? c.delayLeft : NewMonsterAIComponent::kDelayUpdateTarget;
            EXPECT_EQ(ai.timeUpdateTarget, delayAfter) << context;
        }
    }
}

// A forced look-up scores afresh even within a decision, and what the
// decision keeps goes with it: the next decision sees a death.
TEST_F(AIDecisionTest, AForcedLookUpScoresAndTheNextDecisionSeesADeath) {
    ai.currentTarget = &far;
    ai.timeUpdateTarget = 1.0f;
    ai.BeginDecision();
    EXPECT_EQ(ai.GetDefaultTarget(false), &far);
    EXPECT_EQ(ai.GetDefaultTarget(true), &near) << "forced: scored";
    EXPECT_EQ(ai.GetDefaultTarget(false), &far);
    ai.EndDecision();

    world.Kill(far);
    ai.BeginDecision();
    EXPECT_EQ(ai.GetDefaultTarget(false), &near);
    ai.EndDecision();
}

// The gap on x to the kept target, measured once per decision, answers as
// a fresh measure for every range, its square's bounds included; other
// fighters and none are measured as always; the next decision measures the
// moved target, and the moved fighter itself, again.
TEST_F(AIDecisionTest, TheKeptGapAnswersAsAFreshMeasure) {
    struct Case {
        core::Entity* fighter;
        float squareRange;
        bool within;
    };
    ai.currentTarget = &near;
    ai.timeUpdateTarget = 1.0f;
    const std::vector<Case> cases = {
        {&near, 3.99f, false}, {&near, 4.0f, true},  {&near, 4.01f, true},  {&near, 0.0f, false},
        {&far, 35.9f, false},  {&far, 36.0f, true},  {nullptr, 100.0f, false},
    };
    ai.BeginDecision();
    ASSERT_EQ(ai.GetDefaultTarget(false), &near);
    for (const Case& c : cases) {
        const float x = c.fighter == nullptr ? 0.0f : world.X(*c.fighter);
        EXPECT_EQ(ai.InRangeX(c.fighter, c.squareRange), c.within) << x << " within " << c.squareRange;
        EXPECT_EQ(ai.InRangeX(c.fighter, c.squareRange), BattleUtils::IsInRangeX(&mob, c.fighter, c.squareRange));
    }
    ai.EndDecision();

    world.PlaceAt(near, 5.0f);
    ai.BeginDecision();
    ASSERT_EQ(ai.GetDefaultTarget(false), &near);
    EXPECT_FALSE(ai.InRangeX(&near, 4.01f)) << "measured again";
    EXPECT_TRUE(ai.InRangeX(&near, 25.0f));
    ai.EndDecision();
    EXPECT_FALSE(ai.InRangeX(&near, 4.01f)) << "no decision: measured";

    world.PlaceAt(mob, 4.0f);
    ai.BeginDecision();
    ASSERT_EQ(ai.GetDefaultTarget(false), &near);
    EXPECT_TRUE(ai.InRangeX(&near, 1.0f)) << "measured from where the fighter itself stands now";
    EXPECT_FALSE(ai.InRangeX(&near, 0.99f));
    ai.EndDecision();
}

// A step whose decision throws still ends it: the next steps see the
// target die and choose another.
TEST_F(AIDecisionTest, AThrowingDecisionEndsAndTheNextStepsSeeTheBattle) {
    ActionConfig failing = Lasting(ActionName::ATTACK, 1);
    failing.awakeConditions = {AIFighterWorld::Scripted(true)};
    core::Entity& other = world.AddMob({0.5f, 0.0f, 0.0f}, {failing}, AIFighterWorld::ScoringHeroes());
    NewMonsterAIComponent& otherAI = world.AI(other);
    auto& condition = static_cast<ScriptedCondition&>(*world.FirstAction(other).GetAwakeConditions().front());
    condition.throws = true;
    world.Step();
    ASSERT_GT(condition.asked, 0);
    EXPECT_EQ(otherAI.currentTarget, &near);
    world.Kill(near);
    EXPECT_EQ(otherAI.GetDefaultTarget(false), &far) << "no decision left open";
    world.Step();
    EXPECT_EQ(otherAI.currentTarget, &far);
}

// The step's own look-up finds the current target standing, and the
// decision keeps it without looking again while only the clocks ran in
// between: the delay runs on. A buff updating in between may fell it, so
// the decision looks again then, finds it fallen and scores afresh (the
// delay starts again).
TEST_F(AIDecisionTest, TheDecisionLooksAgainAfterABuffUpdate) {
    struct Case {
        std::string name;
        bool buffFells;
        float delayAfter;
    };
    ActionConfig waiting = AIFighterWorld::Record(ActionName::ATTACK, 1);
    waiting.basicPoint = {100.0f, 100.0f};
    core::Entity& other = world.AddMob({0.5f, 0.0f, 0.0f}, {waiting}, AIFighterWorld::ScoringHeroes());
    NewMonsterAIComponent& otherAI = world.AI(other);
    const AIBuffConfig record;
    const std::vector<Case> cases = {
        {"no buff: the target kept", false, 1.0f - AIFighterWorld::kStep},
        {"a buff fells the target: scored", true, NewMonsterAIComponent::kDelayUpdateTarget},
    };
    for (const Case& c : cases) {
        if (c.buffFells) {
            other.GetComponent<AIBuffComponent>()->AddBuff(std::make_shared<FellingBuff>(otherAI, record, world, far));
        }
        otherAI.currentTarget = &far;
        otherAI.timeUpdateTarget = 1.0f;
        world.Step();
        EXPECT_FLOAT_EQ(otherAI.timeUpdateTarget, c.delayAfter) << c.name;
        EXPECT_EQ(otherAI.currentAction, nullptr) << c.name << ": with points left nothing wakes";
    }
}

// A hand-disabled action lowers no points, yet with none left it is still
// chosen: it is asked at the choice. An action with points left is not.
TEST_F(AIDecisionTest, AHandDisabledActionIsAskedAtTheChoice) {
    struct Case {
        std::string name;
        float points;
        bool chosen;
    };
    for (const Case& c : {Case{"no points left", 0.0f, true}, Case{"points left", 50.0f, false}}) {
        AIFighterWorld local;
        local.AddHero({2.0f, 0.0f, 0.0f});
        ActionConfig record = Lasting(ActionName::ATTACK, 1);
        record.basicPoint = {c.points, c.points};
        ActionTriggerConfig always("test", ActionTriggerType::ALWAYS_TRUE);
        record.trigger = {always};
        core::Entity& localMob = local.AddMob({0.0f, 0.0f, 0.0f}, {record});
        AbsAction& action = local.FirstAction(localMob);
        action.manualDisable = true;
        local.Step();
        EXPECT_EQ(local.AI(localMob).currentAction == &action, c.chosen) << c.name;
        EXPECT_EQ(action.point, c.points) << c.name << ": its trigger did not run";
    }
}

// A trigger on the gap on x to the target lowers the points only while the
// running action lets its level through: the level is asked first when the
// action's target is already looked up, and the answer is the same.
TEST_F(AIDecisionTest, AGapTriggerLowersThePointsWhenItsLevelAndTheGapLetIt) {
    struct Case {
        std::string name;
        float heroX;
        bool ownActionRunning;
        bool lowered;
    };
    const std::vector<Case> cases = {
        {"within range, nothing running", 2.0f, false, true},
        {"within range, its own action awake holds the level", 2.0f, true, false},
        {"out of range", 8.0f, false, false},
    };
    for (const Case& c : cases) {
        AIFighterWorld local;
        local.AddHero({c.heroX, 0.0f, 0.0f});
        ActionConfig record = Lasting(ActionName::ATTACK, 1);
        record.basicPoint = {100.0f, 100.0f};
        ActionTriggerConfig closer("test", ActionTriggerType::CLOSER_THAN_RANGE_X);
        closer.rangeX = 5.0f;
        closer.pointPerSeconds = 10.0f;
        record.trigger = {closer};
        core::Entity& localMob = local.AddMob({0.0f, 0.0f, 0.0f}, {record}, AIFighterWorld::ScoringHeroes());
        AbsAction& action = local.FirstAction(localMob);
        if (c.ownActionRunning) local.Wake(action);
        local.Step();
        EXPECT_FLOAT_EQ(action.point, c.lowered ? 100.0f - 10.0f * AIFighterWorld::kStep : 100.0f) << c.name;
    }
}

// An action that needs no target has not looked it up when its triggers
// run: a gap trigger's test is then the decision's first look-up, which
// scores when the current target is gone, and it runs even while the level
// is held. Here no hero is in view: the look-up scores and sets the delay.
TEST_F(AIDecisionTest, AGapTriggerOfAnActionWithoutTargetStillLooksTheTargetUp) {
    AIFighterWorld local;
    ActionConfig record = Lasting(ActionName::BERSERK, 1);
    record.basicPoint = {100.0f, 100.0f};
    ActionTriggerConfig closer("test", ActionTriggerType::CLOSER_THAN_RANGE_X);
    closer.rangeX = 5.0f;
    record.trigger = {closer};
    core::Entity& localMob = local.AddMob({0.0f, 0.0f, 0.0f}, {record}, AIFighterWorld::ScoringHeroes());
    NewMonsterAIComponent& localAI = local.AI(localMob);
    AbsAction& action = local.FirstAction(localMob);
    ASSERT_FALSE(action.IsRequireTarget());
    local.Wake(action);
    localAI.timeUpdateTarget = 0.0f;
    local.Step();
    EXPECT_EQ(localAI.currentTarget, nullptr);
    EXPECT_FLOAT_EQ(localAI.timeUpdateTarget, NewMonsterAIComponent::kDelayUpdateTarget);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
