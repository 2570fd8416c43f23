/*
 * Drives the monster AI's mode, stun, immunity and vulnerable actions in a small simulated fight
 * and checks when each may start, what it changes on the AI and when it ends. Each test builds its
 * records, lets the fixture place a hero and a mob, and then looks the action up by the id given
 * in its record. Some tests call the action's hooks directly, to check one rule at a time; others
 * wake it and process steps, to see its states change. The mode actions of one mob work on the
 * same flag list of its AI component, so the order in which they execute decides which of them is
 * enabled next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/ai/NewMonsterAIComponent.h"
#include "battle/ai/actions/AbsAction.h"
#include "battle/ai/actions/ModeActions.h"
#include "battle/ai/actions/StatusActions.h"
#include "battle/ai/config/ActionConfig.h"
#include "core/ecs/Entity.h"
#include "helpers/EnumNames.h"
#include "support/battle/ai/AIFighterWorld.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::AIFighterWorld;

// The world is shared by all calls within one test, so a test that loops over cases adds a further
// hero and mob per case, and the helpers work on the mob added last.
class ModeStatusActions : public ::testing::Test {
protected:
    // A mob with the records, a hero 5 units away as its target.
    NewMonsterAIComponent& MobWith(std::vector<ActionConfig> records) {
        // The hero has to stand in the world before the default target is asked for below, or
        // there would be no one to find.
        world.AddHero({5.0f, 0.0f, 0.0f});
        mob = &world.AddMob({0.0f, 0.0f, 0.0f}, std::move(records));
        NewMonsterAIComponent& ai = world.AI(*mob);
        ai.currentTarget = ai.GetDefaultTarget(true);
        return ai;
    }
    // Dereferences the lookup without a check: MobWith must have run, and the id must be that of
    // one of its records.
    AbsAction& Action(int32_t id) { return *world.AI(*mob).GetAction(id); }

    AIFighterWorld world;
    // Null until MobWith runs, then the newest mob. A reference taken from Action before another
    // MobWith call still belongs to the earlier mob.
    core::Entity* mob = nullptr;
};

TEST_F(ModeStatusActions, EachModeActionMakesItsFlagActiveWithItsOwnTargetAndBypassRules) {
    struct Case {
        ActionName name;
        AIFlag flag;
        bool requiresTarget;
        bool forcesBypass;
    };
    // Rage is the one mode here that asks for a target; all four must set both bypass switches.
    const std::vector<Case> cases = {
        {ActionName::RAGE, AIFlag::RAGE, true, true},
        {ActionName::BERSERK, AIFlag::BESERK, false, true},
        {ActionName::FURY, AIFlag::FURY, false, true},
        {ActionName::FORTIFY, AIFlag::FORTIFY, false, true},
    };
    for (const Case& c : cases) {
        const std::string name(helpers::EnumToString(c.name));
        NewMonsterAIComponent& ai = MobWith({AIFighterWorld::Record(c.name, 1)});
        AbsAction& mode = Action(1);
        EXPECT_EQ(mode.IsRequireTarget(), c.requiresTarget) << name;
        // The two switches are joined, so a case expecting true fails as soon as either of them is
        // off.
        EXPECT_EQ(mode.bypassCheckState && mode.bypassSkillState, c.forcesBypass) << name;
        ASSERT_TRUE(mode.IsEnable()) << name;
        mode.OnExcute();
        // The whole list is compared, so the flag of the mode that was active before must be gone
        // and not merely joined by the new one.
        EXPECT_EQ(ai.flags, (platform::memory::ObjectList<AIFlag>{c.flag, AIFlag::ALL})) << name;
        // With its own flag already active, the mode has nothing left to switch to and disables
        // itself.
        EXPECT_FALSE(mode.IsEnable()) << name << " fires once";
        EXPECT_TRUE(mode.IsExit()) << name;
    }
}

// The AI starts in NORMAL: its action waits until another mode executed.
TEST_F(ModeStatusActions, AModeIsReEnabledOnlyAfterAnotherModeExecuted) {
    // Both actions sit on one mob because each is enabled or blocked by the flag the other one
    // leaves behind.
    MobWith({AIFighterWorld::Record(ActionName::NORMAL, 1), AIFighterWorld::Record(ActionName::RAGE, 2)});
    AbsAction& normal = Action(1);
    AbsAction& rage = Action(2);
    EXPECT_FALSE(normal.IsRequireTarget());
    EXPECT_FALSE(normal.bypassCheckState);
    EXPECT_FALSE(normal.IsEnable());
    ASSERT_TRUE(rage.IsEnable());
    world.Wake(rage);
    // Six steps are enough for an action without exit conditions to run and reach its exit state.
    world.Process(rage, 6);
    EXPECT_TRUE(rage.IsInExitState());
    EXPECT_TRUE(normal.IsEnable());
    EXPECT_FALSE(rage.IsEnable());
    // Calling the execute hook alone is enough to replace the rage flag, which is what frees the
    // rage again.
    normal.OnExcute();
    EXPECT_TRUE(rage.IsEnable());
}

// With exit conditions the rage waits for them; the fury ends anyway.
TEST_F(ModeStatusActions, ExitConditionsHoldARageButNotAFury) {
    struct Case {
        ActionName name;
        bool exits;
    };
    for (const Case& c : std::vector<Case>{{ActionName::RAGE, false}, {ActionName::FURY, true}}) {
        ActionConfig record = AIFighterWorld::Record(c.name, 1);
        record.exitConditionConfigs.push_back(AIFighterWorld::Scripted(true));
        NewMonsterAIComponent& ai = MobWith({record});
        AbsAction& mode = Action(1);
        // Changes the live condition, since the record was already consumed when the mob was
        // built. The reference cast throws if the first exit condition is of another type.
        dynamic_cast<testing::ScriptedCondition&>(*mode.GetExitConditions().front()).meets = false;
        mode.OnExcute();
        EXPECT_EQ(mode.CheckExit(), c.exits) << helpers::EnumToString(c.name);
        // The flag is set in both cases: an unmet exit condition delays the end of the mode, not
        // its start.
        EXPECT_TRUE(ai.HasExcuteFlag(c.name == ActionName::RAGE ? AIFlag::RAGE : AIFlag::FURY));
    }
}

// [1, 2]: a tenth-step draw; the action ends after the same time.
TEST_F(ModeStatusActions, StunAndImmunityLastTheirDurations) {
    ActionConfig stunRecord = AIFighterWorld::Record(ActionName::STUN, 1);
    stunRecord.originalDuration = {1.0f, 2.0f};
    ActionConfig immunityRecord = AIFighterWorld::Record(ActionName::IMMUNITY, 2);
    immunityRecord.originalDuration = {0.5f, 3.0f};
    MobWith({stunRecord, immunityRecord});
    auto& stun = dynamic_cast<StunAction&>(Action(1));
    // The high end is left out: a range of 1 to 2 gives 1.0 to 1.9, so 20 tenths would be a
    // failure.
    const std::set<int> tenths = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    stun.OnChangeToAwake(false);
    const float drawn = stun.RandomDuration();
    // Rounding to whole tenths avoids comparing floats, as 1.3 times 10 need not be exactly 13.
    EXPECT_TRUE(tenths.count(static_cast<int>(std::lround(drawn * 10.0f))) == 1) << drawn;
    int steps = 0;
    // The cap of 1000 steps turns a stun that never ends into a failed expectation instead of a
    // hanging test.
    while (!stun.IsExit() && steps < 1000) {
        stun.OnExcute(AIFighterWorld::kStep);
        ++steps;
    }
    // The stun can only end on a step, so the counted time may be off from the drawn one by up to
    // one step.
    EXPECT_NEAR(steps * AIFighterWorld::kStep, drawn, AIFighterWorld::kStep);
    stun.ResetTime();
    EXPECT_FALSE(stun.IsExit());
    // Leaving the stun marks it as ended with no time run, whereas leaving the immunity further
    // down rewinds it.
    stun.OnExit();
    EXPECT_TRUE(stun.IsExit());

    auto& immunity = dynamic_cast<ImmunityAction&>(Action(2));
    // Five half seconds make 2.5 s, past the low end of 0.5 but short of 3; the sixth reaches 3
    // exactly, which already counts as over.
    for (int i = 0; i < 5; ++i) immunity.OnExcute(0.5f);
    EXPECT_FALSE(immunity.IsExit()) << "the high end, 3 s, not the low one";
    immunity.OnExcute(0.5f);
    EXPECT_TRUE(immunity.IsExit());
    immunity.OnExit();
    EXPECT_FALSE(immunity.IsExit());
}

TEST_F(ModeStatusActions, AVulnerablePhaseStandsForItsTimeOrUntilTheTargetComesClose) {
    ActionConfig record = AIFighterWorld::Record(ActionName::VULNERABLE, 1);
    record.originalDuration = {0.0f, 1.0f};
    // The hero starts 5 units away, outside this distance, so the phase is enabled and does not
    // end at once.
    record.noTargetInRangeX = 2.0f;
    MobWith({record});
    auto& vulnerable = dynamic_cast<VulnerableAction&>(Action(1));
    EXPECT_FLOAT_EQ(vulnerable.VulnerableTime(), 1.0f);
    EXPECT_TRUE(vulnerable.IsEnable());
    EXPECT_FALSE(vulnerable.IsExit());
    vulnerable.OnExcute(0.5f);
    EXPECT_FALSE(vulnerable.IsExit());
    // Only half of the 1 s has run here, so the exit can come from the distance alone: 1.5 is
    // within 2.
    world.PlaceAt(*world.AI(*mob).currentTarget, 1.5f);
    EXPECT_TRUE(vulnerable.IsExit()) << "the target within 2 units";
    EXPECT_FALSE(vulnerable.IsEnable());
    // Moving the target back out rules out the distance, leaving 0.5 + 0.5 = 1 s as the reason for
    // the next exit.
    world.PlaceAt(*world.AI(*mob).currentTarget, 5.0f);
    vulnerable.OnExcute(0.5f);
    EXPECT_TRUE(vulnerable.IsExit()) << "its time is up";
    vulnerable.OnChangeToAwake(false);
    EXPECT_FLOAT_EQ(vulnerable.VulnerableTime(), 1.0f);
}

// The attack is interrupted into the vulnerable phase; a to-class that is
// no interrupt action makes no entry.
TEST_F(ModeStatusActions, TheInterruptTableSwitchesTheCurrentActionIntoItsInterruptAction) {
    ActionConfig attack = AIFighterWorld::Record(ActionName::ATTACK, 1);
    ActionConfig vulnerable = AIFighterWorld::Record(ActionName::VULNERABLE, 2);
    // Equal ends fix the starting points at 50, so the 0 expected after the switch must come from
    // the interrupt.
    vulnerable.basicPoint = {50.0f, 50.0f};
    NewMonsterAIComponent& ai = MobWith({attack, vulnerable});
    // The first name is the action being interrupted, the second the one to switch to. Setup takes
    // bare class names, while the lookup below needs the fully qualified one.
    ai.SetupInterupt("VulnerableAction", "AttackAction");
    EXPECT_EQ(ai.GetInteruptAction("KREL.BattleSystem.AI.VulnerableAction"), nullptr);
    ai.SetupInterupt("AttackAction", "VulnerableAction");
    ASSERT_NE(ai.GetInteruptAction("KREL.BattleSystem.AI.AttackAction"), nullptr);
    AbsAction& attacking = Action(1);
    world.Wake(attacking);
    world.Process(attacking, 3);
    // The attack must already be running, because the switch starts from the current action: it
    // sends that one to its exit state and wakes the replacement with its points at 0.
    ai.ChangeToInterupt();
    EXPECT_EQ(ai.currentAction, &Action(2));
    EXPECT_TRUE(Action(2).IsInAwakeState());
    EXPECT_FLOAT_EQ(Action(2).point, 0.0f);
    EXPECT_TRUE(attacking.IsInExitState());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
