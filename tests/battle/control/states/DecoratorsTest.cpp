/*
 * Checks how the skill, modifier and death decorators take a state over, and how the states they
 * lead to hand back. DecoratedMachine wraps logging probes in the decorators, adds the real skill,
 * modifier and death states, and loads the hero's transitions. Tests raise events or set input,
 * call Step, and compare the history, the ongoing skills and the call log. Events and presses take
 * effect in the next machine update, so a Step has to follow them before the state is read. Tests
 * that rebuild the machine in a loop also clear the crowd control, input or skills left in the
 * shared rig.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/control/HeroStateMachine.h"
#include "battle/control/StateName.h"
#include "battle/control/states/BeHitDecorator.h"
#include "battle/control/states/BeHitState.h"
#include "battle/control/states/DieDecorator.h"
#include "battle/control/states/DieState.h"
#include "battle/control/states/SkillDecorator.h"
#include "battle/control/states/SkillModifierDecorator.h"
#include "battle/control/states/SkillModifierState.h"
#include "battle/control/states/SkillState.h"
#include "core/fsm/StateMachine.h"
#include "skills/assembly/EquippedSkills.h"
#include "skills/engine/casting/SkillCastingRequirement.h"
#include "skills/engine/casting/TimeCooldown.h"
#include "support/battle/control/ChannelledSkill.h"
#include "support/battle/control/ControlRig.h"
#include "support/battle/control/RigPrompts.h"
#include "support/battle/control/StateHarness.h"
#include "support/core/LogCapture.h"
#include "support/core/Thrown.h"
#include <gmock/gmock.h>

using ::testing::ElementsAreArray;

namespace battle::testing {
namespace GAME_FILE_LOCAL {

using CharacterState = skills::Character::CharacterState;
using test_support::Thrown;
using test_support::ThrownBy;

constexpr float kStep = 0.02f;

// Slots differ by skill id alone; both windows are empty and the last argument is null.
std::shared_ptr<const skills::EquippedSkill> Slot(const std::string& skillId) {
    return std::make_shared<const skills::EquippedSkill>(skillId, ComboAttackState::IgnoreInputWindow{},
                                                         ComboAttackState::AnimationFrame{}, nullptr);
}

// A hero machine in miniature: probes stand in for the moves, wearing the
// hero's decorators, around the real skill, modifier and death states, on
// the hero's transition table.
class DecoratedMachine : public ::testing::Test {
protected:
    // Equips one dash, one dash attack, two jump attacks and three combo skills. "fireball" is
    // defined but not equipped, so it can be requested while it is not one of the moves that the
    // decorators look through for something to stop.
    DecoratedMachine() {
        equipped.AddDash(Slot("dash"));
        equipped.AddDashAtk(Slot("dashAtk"));
        equipped.AddJumpAtk(Slot("jumpAtk1"));
        equipped.AddJumpAtk(Slot("jumpAtk2"));
        for (const char* id : {"combo1", "combo2", "combo3"}) equipped.AddCombo(Slot(id));
        for (const char* id : {"dash", "dashAtk", "jumpAtk1", "jumpAtk2", "combo1", "combo2", "combo3"})
            rig.DefineSkill(id, 1.0f);
        DefineChannelledSkill(rig, "fireball", {});
    }

    // The probe sits innermost, then come the modifier, the skill and the death decorator. A call
    // from the machine therefore reaches the death decorator first and the probe last, and an
    // outer decorator that takes the step over keeps the inner ones from running.
    std::shared_ptr<core::State> Chain(std::string_view name, bool isReplaceCurrentState) {
        auto probe = std::make_shared<TraceState>(std::string(name), rig.log, true);
        // The flag chooses what crowd control does to this state: false stacks "Modifier" above
        // it, true puts "Modifier" in its place. Only "Idle" passes false, so it is there to come
        // back to.
        auto modifier =
            std::make_shared<SkillModifierDecorator>(probe, rig.character.get(), &rig.event, isReplaceCurrentState);
        auto skill = std::make_shared<SkillDecorator>(modifier, &rig.input, rig.character.get(),
                                                      SkillDecorator::WhiteList::Any(), &equipped);
        return std::make_shared<DieDecorator>(skill, &rig.event);
    }

    // Starts in "Spawn" (a bare probe in a death decorator) or in "Idle".
    void Build(bool startInSpawn = false) {
        // "Spawn" has the death decorator only, so neither a skill request nor crowd control can
        // take the fighter out of it.
        std::shared_ptr<core::State> spawn =
            std::make_shared<DieDecorator>(std::make_shared<TraceState>("Spawn", rig.log, true), &rig.event);
        std::shared_ptr<core::State> idle = Chain(StateName::IDLE, false);
        machine = std::make_unique<core::StateMachine>(startInSpawn ? spawn : idle);
        // The state the machine started with is registered again under its name, so a later change
        // to that name finds the same object.
        machine->DefineState(StateName::SPAWN, spawn);
        machine->DefineState(StateName::IDLE, idle);
        machine->DefineState(StateName::RUN, Chain(StateName::RUN, true));
        machine->DefineState(StateName::JUMP_FALL, Chain(StateName::JUMP_FALL, true));
        machine->DefineState(StateName::COMBO_ATTACK_2, Chain(StateName::COMBO_ATTACK_2, true));
        machine->DefineState(StateName::COMBO_ATTACK_3, Chain(StateName::COMBO_ATTACK_3, true));
        machine->DefineState(
            StateName::SKILL,
            std::make_shared<DieDecorator>(
                std::make_shared<SkillState>(&rig.input, rig.character.get(), &rig.event, &rig.movement), &rig.event));
        auto modifierState = std::make_shared<SkillModifierState>(&rig.input, &rig.animation, &rig.movement, &rig.event,
                                                                  rig.character.get());
        // The white list is handed over while building, so a test that wants another one has to
        // set it before Build. This state wears no modifier decorator, as it is itself where crowd
        // control leads.
        machine->DefineState(StateName::MODIFIER,
                             std::make_shared<DieDecorator>(
                                 std::make_shared<SkillDecorator>(modifierState, &rig.input, rig.character.get(),
                                                                  modifierWhiteList, &equipped),
                                 &rig.event));
        machine->DefineState(StateName::DIE, std::make_shared<DieState>(&rig.animation, &rig.event));
        // The whole hero table is loaded, including rows of moves that this machine does not
        // define, such as the fourth strike.
        for (const auto& [from, destinations] : HeroStateMachine::HeroTransitions())
            machine->DefineTransition(from, destinations);
    }

    // One battle step: the machine, then the skills.
    void Step() {
        // States act before the skills advance, so a skill that runs out in the second call meets
        // the next machine update only in the following step.
        machine->Update(kStep);
        rig.character->Update(kStep);
    }
    // The third strike, chained from the first as the combo does.
    void StrikeThrice() {
        // The second call replaces the first strike, so one strike, "ComboAttack3", lies above the
        // earlier states. The probes cast nothing; a test that needs a running combo skill casts
        // it itself.
        machine->ChangeStateWithHistory(StateName::COMBO_ATTACK_2);
        machine->ReplaceCurrentStateBy(StateName::COMBO_ATTACK_3);
    }
    void Press(const std::string& skillId) { PressSkill(rig, skillId); }
    void CrowdControl(CharacterState state) { ChangeCrowdControl(rig, state); }
    std::string Current() const { return std::string(machine->GetCurrentStateName()); }
    bool Logged(const std::string& entry) const {
        // Compares whole entries, so "Idle.Execute" does not match a longer line, and sees only
        // what was logged since the last ClearCalls.
        return std::find(rig.Calls().begin(), rig.Calls().end(), entry) != rig.Calls().end();
    }

    // The states keep pointers into the rig and to the equipped skills. The machine is declared
    // last and so destroyed first, which lets its states end their subscriptions while the event
    // source still exists.
    ControlRig rig;
    skills::EquippedSkills equipped;
    SkillDecorator::WhiteList modifierWhiteList = SkillDecorator::WhiteList::None();
    std::unique_ptr<core::StateMachine> machine;
};

using Names = std::vector<std::string>;

TEST_F(DecoratedMachine, ASkillOverAStrikeStillRunningTakesTheStrikesPlaceAndReturnsBelowIt) {
    Build();
    machine->ChangeStateWithHistory(StateName::RUN);
    StrikeThrice();
    // Cast by hand to make the strike count as still running. This is what separates the case from
    // the next test, where no move skill is ongoing and the strike stays in the history.
    rig.character->CastSkill("combo2");
    Press("fireball");
    Step();
    EXPECT_THAT(machine->History(), ElementsAreArray(Names{"Idle", "Run", "Skill"}));
    EXPECT_EQ(rig.OngoingSkills(), (std::vector<std::string>{"fireball"}));
    EXPECT_TRUE(Logged("combo2 OnFinish"));
    EXPECT_TRUE(Logged("input.OnSkillCastingRequestConsumed"));
    // The decorator used up the step, so the strike it wraps was not run once more before being
    // replaced.
    EXPECT_FALSE(Logged("ComboAttack3.Execute"));
    while (Current() == "Skill") Step();
    EXPECT_THAT(machine->History(), ElementsAreArray(Names{"Idle", "Run"}));
}

TEST_F(DecoratedMachine, ASkillFromAMoveThatHasEndedOrFromAJumpStacksAboveIt) {
    Build();
    // Neither state has an equipped skill running: the strike's was never cast, as if it had
    // ended, and the jump has none. Nothing is stopped, so "Skill" is stacked on top.
    for (const std::string_view from : {StateName::COMBO_ATTACK_3, StateName::JUMP_FALL}) {
        SCOPED_TRACE(std::string(from));
        if (from == StateName::COMBO_ATTACK_3)
            StrikeThrice();
        else
            machine->ChangeStateWithHistory(from);
        Press("fireball");
        Step();
        EXPECT_THAT(machine->History(), ElementsAreArray(Names{"Idle", std::string(from), "Skill"}));
        // Cleared so that the Enter entry checked below can only come from the return, not from
        // the first time the state was entered.
        rig.ClearCalls();
        while (Current() == "Skill") Step();
        EXPECT_THAT(machine->History(), ElementsAreArray(Names{"Idle", std::string(from)}));
        EXPECT_TRUE(Logged(std::string(from) + ".Enter(true, Skill)"));
        // Both rounds share one machine. It goes back to "Idle", and the cooldowns are reset so
        // that "fireball" can be cast again.
        machine->GoBackToPreviousState();
        rig.character->CoolAllSkillDown();
    }
}

TEST_F(DecoratedMachine, TheScanStopsAtTheFirstMoveTheFighterLacks) {
    // Leaves a gap on purpose: a dash and a combo skill but no dash attack. The moves are looked
    // through in that order, so "combo2" lies behind the gap.
    equipped = skills::EquippedSkills();
    equipped.AddDash(Slot("dash"));
    equipped.AddCombo(Slot("combo2"));
    Build();
    StrikeThrice();
    rig.character->CastSkill("dash");
    rig.character->CastSkill("combo2");
    Press("fireball");
    Step();
    // The dash was stopped; "Dash atk has not been set" ended the scan
    // before the combo step.
    EXPECT_EQ(rig.OngoingSkills(), (std::vector<std::string>{"combo2", "fireball"}));
    // Stopping the dash is enough for "Skill" to take the strike's place, even though "combo2" is
    // still running.
    EXPECT_THAT(machine->History(), ElementsAreArray(Names{"Idle", "Skill"}));
}

TEST_F(DecoratedMachine, ASkillThatCannotBeCastNowLeavesTheStateRunningAndTheRequestPending) {
    rig.character->AddSkillCastingRequirement("fireball", std::make_shared<skills::SkillCastingRequirement>(
                                                              std::make_shared<skills::TimeCooldown>(10.0f),
                                                              skills::SkillCastingRequirement::Conditions{}));
    // Casting and interrupting at once starts the 10 s cooldown without leaving the skill ongoing,
    // so the later refusal is due to the cooldown alone.
    rig.character->CastSkill("fireball");
    rig.character->InterruptSkill("fireball");
    Build();
    Press("fireball");
    rig.ClearCalls();
    Step();
    EXPECT_EQ(Current(), "Idle");
    EXPECT_TRUE(Logged("Idle.Execute"));
    // The request is kept, so it can still be served by a later step once the cooldown is over.
    EXPECT_TRUE(rig.input.skill);
    EXPECT_FALSE(Logged("input.OnSkillCastingRequestConsumed"));
}

TEST_F(DecoratedMachine, TheModifierStateCastsOnlyTheSkillsItsWhiteListHolds) {
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed);
        modifierWhiteList = allowed ? SkillDecorator::WhiteList::One("fireball") : SkillDecorator::WhiteList::None();
        // The old machine goes first, so that its states do not listen to the shared events next
        // to those of the new one.
        machine.reset();
        Build();
        CrowdControl(CharacterState::Stun);
        Step();
        Press("fireball");
        Step();
        EXPECT_EQ(Current(), allowed ? "Skill" : "Modifier");
        rig.input.skill = false;
        // Crowd control takes hold only on a change from the default state. Were the stun left on,
        // the second round's stun would be no such change and "Modifier" would not be entered.
        CrowdControl(CharacterState::Default);
        rig.character->CoolAllSkillDown();
        rig.character->InterruptOngoingSkills();
    }
}

TEST(SkillDecoratorWhiteList, AnyHoldsEveryIdOneItsOwnNoneNothing) {
    EXPECT_TRUE(SkillDecorator::WhiteList::Any().Contains("3_1"));
    EXPECT_TRUE(SkillDecorator::WhiteList::One("4_2").Contains("4_2"));
    EXPECT_FALSE(SkillDecorator::WhiteList::One("4_2").Contains("4_3"));
    EXPECT_FALSE(SkillDecorator::WhiteList::None().Contains(""));
}

TEST_F(DecoratedMachine, CrowdControlPushesModifierAboveIdleAndReplacesAnyOtherState) {
    struct Case {
        std::string_view from;
        Names during;
    };
    // Both histories look the same for different reasons: "Modifier" is stacked above "Idle",
    // whereas "Run" is replaced and thus missing from the list.
    for (const Case& c : {Case{StateName::IDLE, {"Idle", "Modifier"}}, Case{StateName::RUN, {"Idle", "Modifier"}}}) {
        SCOPED_TRACE(std::string(c.from));
        machine.reset();
        Build();
        // For the first case this asks for the state the machine is already in, and "Idle" must
        // still appear only once in the history.
        machine->ChangeStateWithHistory(c.from);
        CrowdControl(CharacterState::Knockback);
        Step();
        EXPECT_THAT(machine->History(), ElementsAreArray(c.during));
        // Another effect following the first keeps the fighter held.
        CrowdControl(CharacterState::Stun);
        Step();
        EXPECT_EQ(Current(), "Modifier");
        // From here on the log holds only the release, which has to play the idle animation
        // exactly once.
        rig.ClearCalls();
        CrowdControl(CharacterState::Default);
        Step();
        EXPECT_THAT(machine->History(), ElementsAreArray(Names{"Idle"}));
        EXPECT_EQ(rig.log.Starting("animation."), (std::vector<std::string>{"animation.PlayIdle"}));
    }
}

TEST_F(DecoratedMachine, OnlyAChangeFromNoCrowdControlTakesTheFighterOut) {
    // Changes the character before the decorators exist, so the stun itself is never reported to
    // them.
    rig.character->ChangeToState(CharacterState::Stun);
    Build();
    // The decorators were made while the fighter was stunned: a change from
    // one effect to another is no new hold.
    CrowdControl(CharacterState::Freeze);
    Step();
    EXPECT_EQ(Current(), "Idle");
    // No step lies between the two changes, yet the second one counts as a new hold. The decorator
    // therefore has to follow each change as it is raised; comparing the state from step to step
    // would see freeze both times.
    CrowdControl(CharacterState::Default);
    CrowdControl(CharacterState::Freeze);
    Step();
    EXPECT_EQ(Current(), "Modifier");
}

TEST_F(DecoratedMachine, DeathPushesDieAboveIdleReplacesOtherStatesAndResurrectionGoesBack) {
    struct Case {
        std::string_view from;
        Names dead;
        Names resurrected;
    };
    for (const Case& c :
         {Case{StateName::IDLE, {"Idle", "Die"}, {"Idle"}}, Case{StateName::RUN, {"Idle", "Die"}, {"Idle"}},
          Case{StateName::SKILL, {"Idle", "Die"}, {"Idle"}}}) {
        SCOPED_TRACE(std::string(c.from));
        machine.reset();
        Build();
        // The request alone does not change the state; the Step below takes the machine into
        // "Skill". For the other two cases that step merely runs the state they are in.
        if (c.from == StateName::SKILL) Press("fireball");
        if (c.from == StateName::RUN) machine->ChangeStateWithHistory(StateName::RUN);
        Step();
        ASSERT_EQ(Current(), std::string(c.from));
        rig.ClearCalls();
        rig.event.Dies();
        Step();
        // "Run" and "Skill" are replaced and only "Idle" stays below "Die", so resurrection leads
        // to "Idle" in all three cases.
        EXPECT_THAT(machine->History(), ElementsAreArray(c.dead));
        EXPECT_TRUE(Logged("animation.PlayDie"));
        // A further step without resurrection must not end the death.
        Step();
        EXPECT_EQ(Current(), "Die");
        rig.event.Resurrects();
        Step();
        EXPECT_THAT(machine->History(), ElementsAreArray(c.resurrected));
        // In the "Skill" case the cast, its cooldown and the request could otherwise reach into a
        // following round.
        rig.character->InterruptOngoingSkills();
        rig.character->CoolAllSkillDown();
        rig.input.ReleaseAll();
    }
}

TEST_F(DecoratedMachine, DeathDuringTheSpawnLeavesIdleBelowDieSoResurrectionHasSomewhereToGo) {
    Build(true);
    rig.event.Dies();
    Step();
    // The machine has never been in "Idle" here. Death puts it in the place of "Spawn", because
    // going back from "Die" needs a state underneath and a dead fighter should not return to
    // spawning.
    EXPECT_THAT(machine->History(), ElementsAreArray(Names{"Idle", "Die"}));
    rig.event.Resurrects();
    EXPECT_NO_THROW(Step());
    EXPECT_THAT(machine->History(), ElementsAreArray(Names{"Idle"}));
}

TEST_F(DecoratedMachine, AChannelledSkillThatAllowsItMovesAndJumpsTheFighterWithoutLeaving) {
    DefineChannelledSkill(rig, "whirl",
                          {.duration = 2.0f, .channelingDuration = 2.0f, .moveable = true, .jumpable = true});
    Build();
    Press("whirl");
    Step();
    rig.ClearCalls();
    // A backward run ends an interruptible skill in a later test; with a moveable skill it only
    // moves the fighter.
    rig.input.run = true;
    rig.input.runInOppositeDirection = true;
    Step();
    rig.input.jump = true;
    Step();
    rig.event.FallEnds();
    EXPECT_EQ(Current(), "Skill");
    // The run key is still down in the second step, yet "movement.Run" is expected once: that step
    // belongs to the jump. The end of the jump reaches the skill directly from the event, without
    // another step.
    EXPECT_EQ(rig.Calls(),
              (std::vector<std::string>{"movement.Run", "movement.Jump", "whirl OnJumpBegin", "whirl OnJumpEnd"}));
}

TEST_F(DecoratedMachine, AnUninterruptibleSkillIgnoresBackwardRunsOtherSkillsAndJumpsItDoesNotAllow) {
    DefineChannelledSkill(rig, "whirl", {.duration = 0.2f, .channelingDuration = 0.2f});
    Build();
    Press("whirl");
    Step();
    // Presses everything that could break the skill at once. None of it is allowed by the
    // definition above, which sets only the two durations.
    rig.input.run = rig.input.runInOppositeDirection = rig.input.jump = true;
    Press("fireball");
    rig.ClearCalls();
    // Together with the entering step this makes 6 steps, or 0.12 s, well inside the 0.2 s of the
    // skill, so it cannot have ended by itself.
    for (int step = 0; step < 5; ++step) Step();
    EXPECT_EQ(Current(), "Skill");
    EXPECT_EQ(rig.OngoingSkills(), (std::vector<std::string>{"whirl"}));
    EXPECT_TRUE(rig.log.Starting("movement.").empty());
    // The keys are let go before the skill runs out, so the fall back to "Idle" is due to its end
    // and not to a press.
    rig.input.ReleaseAll();
    while (Current() == "Skill") Step();
    EXPECT_THAT(machine->History(), ElementsAreArray(Names{"Idle"}));
}

TEST_F(DecoratedMachine, AnInterruptibleSkillGivesWayToAJumpOnlyWhereTheStateBelowMayJump) {
    struct Case {
        bool castFromModifier;
        Names after;
    };
    // From "Idle" the jump follows the skill in the same step. From "Modifier", whose row does not
    // lead to "JumpFall", the skill is still stopped but the fighter stays in "Modifier".
    for (const Case& c : {Case{false, {"Idle", "JumpFall"}}, Case{true, {"Idle", "Modifier"}}}) {
        SCOPED_TRACE(c.castFromModifier);
        machine.reset();
        // With the default list, which holds nothing, "Modifier" would refuse "whirl" and the
        // second case would never reach "Skill".
        modifierWhiteList = SkillDecorator::WhiteList::Any();
        DefineChannelledSkill(rig, "whirl", {.duration = 2.0f, .channelingDuration = 2.0f, .interruptible = true});
        Build();
        if (c.castFromModifier) {
            CrowdControl(CharacterState::Stun);
            Step();
        }
        Press("whirl");
        Step();
        ASSERT_EQ(Current(), "Skill");
        rig.input.jump = true;
        EXPECT_NO_THROW(Step());
        EXPECT_THAT(machine->History(), ElementsAreArray(c.after));
        EXPECT_TRUE(rig.OngoingSkills().empty());
        rig.input.ReleaseAll();
        CrowdControl(CharacterState::Default);
    }
}

TEST_F(DecoratedMachine, AnInterruptibleSkillGivesWayToABackwardRunAndToAnotherSkill) {
    DefineChannelledSkill(rig, "whirl", {.duration = 2.0f, .channelingDuration = 2.0f, .interruptible = true});
    Build();
    Press("whirl");
    Step();
    Press("fireball");
    rig.ClearCalls();
    Step();
    EXPECT_EQ(Current(), "Skill");
    EXPECT_EQ(rig.OngoingSkills(), (std::vector<std::string>{"fireball"}));
    // The old skill has to finish before anything else happens, so the two never run side by side.
    EXPECT_EQ(rig.Calls().front(), "whirl OnFinish");
    // One press casts once.
    EXPECT_TRUE(Logged("input.OnSkillCastingRequestConsumed"));

    // Sets up the second half by hand: back to "Idle", "fireball" stopped and the cooldowns reset,
    // so that "whirl" can be cast a second time.
    machine->GoBackToPreviousState();
    rig.character->InterruptOngoingSkills();
    Press("whirl");
    rig.character->CoolAllSkillDown();
    Step();
    rig.input.run = rig.input.runInOppositeDirection = true;
    rig.ClearCalls();
    Step();
    EXPECT_THAT(machine->History(), ElementsAreArray(Names{"Idle"}));
    // The run is passed on to the movement before "whirl" is stopped, although the skill is not
    // marked as moveable.
    EXPECT_EQ(rig.Calls().front(), "movement.Run");
}

TEST_F(DecoratedMachine, PressingTheChannelledSkillAgainIsLoggedAndChangesNothing) {
    DefineChannelledSkill(rig, "whirl", {.duration = 2.0f, .channelingDuration = 2.0f, .interruptible = true});
    Build();
    Press("whirl");
    Step();
    Press("whirl");
    // Created after the first cast, so that only messages of the repeated press are counted.
    test_support::LogCapture capture;
    Step();
    EXPECT_EQ(capture.Count("Skill to cast is the same as channeling skill. Skip casting"), 1);
    // "whirl" may be interrupted, but not by itself: the request is skipped and the running cast
    // is neither stopped nor started over.
    EXPECT_EQ(Current(), "Skill");
    EXPECT_EQ(rig.OngoingSkills(), (std::vector<std::string>{"whirl"}));
}

TEST_F(DecoratedMachine, InsideTheInputIgnoreWindowEveryInputIsIgnored) {
    DefineChannelledSkill(
        rig, "whirl",
        {.duration = 2.0f, .channelingDuration = 2.0f, .interruptible = true, .inputIgnoreWindow = {0.0f, 0.1f}});
    Build();
    Press("whirl");
    Step();
    // The key stays down for the whole window and is not pressed again, so a held press is taken
    // by the first step outside it.
    rig.input.jump = true;
    int steps = 0;
    // The loop ends even if the jump is never taken, because the skill runs out after 2 s; the
    // step count then differs from 6.
    while (Current() == "Skill") {
        Step();
        ++steps;
    }
    // Entered at 0, 0.02 .. 0.1 ignored, the press taken at 0.12.
    EXPECT_EQ(steps, 6);
    EXPECT_EQ(Current(), "JumpFall");
}

TEST_F(DecoratedMachine, CrowdControlWhileChannellingHandsOverToModifierAndReturnsBelow) {
    Build();
    machine->ChangeStateWithHistory(StateName::RUN);
    Press("fireball");
    Step();
    CrowdControl(CharacterState::Stun);
    Step();
    // "Modifier" takes the place of "Skill" and leaves "Run" alone, which it would have replaced
    // had the fighter been running without a skill.
    EXPECT_THAT(machine->History(), ElementsAreArray(Names{"Idle", "Run", "Modifier"}));
    CrowdControl(CharacterState::Default);
    Step();
    EXPECT_THAT(machine->History(), ElementsAreArray(Names{"Idle", "Run"}));
}

TEST_F(DecoratedMachine, TheModifierStatesLastingSubscriptionEndsWithTheMachine) {
    Build();
    CrowdControl(CharacterState::Stun);
    Step();
    CrowdControl(CharacterState::Default);
    Step();
    ASSERT_EQ(Current(), "Idle");
    // Idle's decorator, and the modifier state although it was left.
    EXPECT_EQ(rig.event.modifierState.Count(), 2u);
    // Leaving the modifier state does not end its subscription, only its destruction does, so the
    // count falls to zero just when the machine goes.
    machine.reset();
    EXPECT_EQ(rig.event.SubscriptionCount(), 0u);
    // With the states gone, a further change must not call into any of them.
    EXPECT_NO_THROW(CrowdControl(CharacterState::Stun));
}

TEST_F(DecoratedMachine, StatesLeaveNoSubscriptionBehindWhenTheyExit) {
    Build();
    // The count at rest is taken as the base, since the decorators of the current state are
    // subscribed even while nothing happens.
    const std::size_t atRest = rig.event.SubscriptionCount();
    Press("fireball");
    Step();
    EXPECT_GT(rig.event.SubscriptionCount(), atRest);
    while (Current() == "Skill") Step();
    // Returning to exactly the same number shows both that "Skill" gave up what it added and that
    // "Idle" did not subscribe twice when it was entered again.
    EXPECT_EQ(rig.event.SubscriptionCount(), atRest);
    rig.event.Dies();
    Step();
    rig.event.Resurrects();
    Step();
    EXPECT_EQ(rig.event.SubscriptionCount(), atRest);
}

TEST(DecoratorGuards, EachMissingCollaboratorIsNamed) {
    ControlRig rig;
    auto origin = std::make_shared<DieState>(&rig.animation, &rig.event);
    skills::Character* character = rig.character.get();
    // Both the kind of the error and its text are compared. The names differ from class to class
    // ("Origin state", "origin", "original"), so each expectation has to spell its own.
    const auto nullError = [](const char* name) {
        return Thrown{"NullReferenceError", std::string(name) + " is null"};
    };
    // Each check passes null for one argument and real objects for the others it names, so the
    // error can be traced to that argument.
    EXPECT_EQ(ThrownBy([&] { SkillDecorator(nullptr, &rig.input, character); }), nullError("Origin state"));
    EXPECT_EQ(ThrownBy([&] { SkillDecorator(origin, nullptr, character); }), nullError("user input"));
    EXPECT_EQ(ThrownBy([&] { SkillDecorator(origin, &rig.input, nullptr); }), nullError("character"));
    EXPECT_EQ(ThrownBy([&] { SkillModifierDecorator(nullptr, character, &rig.event, true); }), nullError("origin"));
    EXPECT_EQ(ThrownBy([&] { SkillModifierDecorator(origin, nullptr, &rig.event, true); }), nullError("character"));
    EXPECT_EQ(ThrownBy([&] { SkillModifierDecorator(origin, character, nullptr, true); }), nullError("event"));
    EXPECT_EQ(ThrownBy([&] { DieDecorator(nullptr, &rig.event); }), nullError("original"));
    EXPECT_EQ(ThrownBy([&] { DieDecorator(origin, nullptr); }), nullError("event"));
    EXPECT_EQ(ThrownBy([&] { SkillState(&rig.input, character, &rig.event, nullptr); }), nullError("movement"));
    EXPECT_EQ(ThrownBy([&] { SkillModifierState(&rig.input, &rig.animation, &rig.movement, &rig.event, nullptr); }),
              nullError("character"));
    EXPECT_EQ(ThrownBy([&] { SkillModifierState(nullptr, &rig.animation, &rig.movement, &rig.event, character); }),
              nullError("userInput"));
    EXPECT_EQ(ThrownBy([&] { BeHitState(&rig.input, &rig.animation, &rig.movement, nullptr); }), nullError("event"));
    EXPECT_EQ(ThrownBy([&] { BeHitDecorator(origin, nullptr, false); }), nullError("event"));
    EXPECT_EQ(ThrownBy([&] { DieState(nullptr, &rig.event); }), nullError("animation"));
}

TEST(BeHitState, AHitInTheAirEndsOnLandingAndOneOnTheGroundWithItsAnimation) {
    for (const bool inTheAir : {false, true}) {
        SCOPED_TRACE(inTheAir);
        ControlRig rig;
        // Set before the state is entered, as it decides which event will end the hit.
        rig.movement.inTheAir = inTheAir;
        auto idle = std::make_shared<TraceState>("Idle", rig.log, true);
        core::StateMachine machine(idle);
        machine.DefineState(StateName::IDLE, idle);
        auto beHit = std::make_shared<BeHitState>(&rig.input, &rig.animation, &rig.movement, &rig.event);
        machine.DefineState(StateName::BE_HIT, std::make_shared<BeHitDecorator>(beHit, &rig.event, false));
        machine.DefineTransition(StateName::IDLE, {"BeHit"});
        machine.ChangeStateWithHistory(StateName::BE_HIT);
        // Without either event a step must leave the fighter in "BeHit".
        machine.Update(kStep);
        EXPECT_EQ(machine.GetCurrentStateName(), "BeHit");
        rig.ClearCalls();
        if (inTheAir)
            rig.event.FallEnds();
        else
            rig.animation.Raise(AnimationMoment::BeHitAnimationEnd);
        // The event only marks the hit as over; the way back to "Idle" is taken in this update.
        machine.Update(kStep);
        EXPECT_EQ(machine.GetCurrentStateName(), "Idle");
        // After a hit in the air two animations are expected in this order. The hit on the ground
        // ends with its own animation and must start no other.
        const std::vector<std::string> landing = {"animation.PlayFallIdle", "animation.PlayIdle"};
        EXPECT_EQ(rig.log.Starting("animation."), inTheAir ? landing : std::vector<std::string>());
        // Checked while the machine is still alive, so the subscriptions have to end on leaving
        // the state and not on its destruction.
        EXPECT_EQ(rig.event.SubscriptionCount() + rig.animation.SubscriptionCount(), 0u);
    }
}

TEST(BeHitDecorator, RunsItsStateAndLogsTheHitsItIsTold) {
    ControlRig rig;
    auto idle = std::make_shared<TraceState>("Idle", rig.log, true);
    BeHitDecorator decorator(idle, &rig.event, false);
    core::StateMachine machine(idle);
    // The decorator is not registered in the machine; Execute is called directly and the machine
    // is merely passed along.
    decorator.Execute(kStep, machine);
    test_support::LogCapture capture;
    decorator.OnBeHit(nullptr, EventArgs::Empty());
    EXPECT_EQ(decorator.Name(), "Idle");
    EXPECT_TRUE(decorator.IsBeHit());
    EXPECT_EQ(capture.Count("BeHitDecorator OnBeHit"), 1);
    // The last entry is still the one from Execute, so being told of a hit sets the flag and
    // writes a message but calls nothing on the wrapped state.
    EXPECT_EQ(rig.Calls().back(), "Idle.Execute");
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle::testing
