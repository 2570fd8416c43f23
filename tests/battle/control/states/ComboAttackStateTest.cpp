/*
 * Plays scripted key presses against the hero's combo strikes and compares two strings with what
 * is expected: the transitions, each led by the number of its step, and the hero and skill calls.
 * ComboRig puts real strike states into a machine, a test sets lock and input flags, pushes a
 * strike and lets Play run the script. Flags go in before the push, because entering a strike
 * already casts its skill and sees which keys are held. At normal speed the active phase lies
 * between 4/30 s and 11/30 s (steps 7 to 18 at 0.02 s a step) and the strike ends at 20/30 s (step
 * 34); the expected numbers are built from these.
 */
#include "battle/control/states/ComboAttackState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/control/HeroStateMachine.h"
#include "battle/control/StateName.h"
#include "battle/control/states/ComboAttack1State.h"
#include "battle/control/states/ComboAttack2State.h"
#include "battle/control/states/ComboAttack3State.h"
#include "battle/control/states/ComboAttack4State.h"
#include "battle/control/states/ComboAttackDecorator.h"
#include "support/battle/control/AttackStepRig.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::AttackStepRig;
using testing::At;
using testing::Held;
using testing::Press;

using Frames = testing::StrikeFrames;

// The three steps of the generic hero's combo, over "Idle", with their
// combo skills "c1", "c2" and "c3".
class ComboRig {
public:
    // The table decides which strikes exist. A longer or shorter lengthFrame moves the end of the
    // strikes, and a bonusScaleTime of 0.5 plays them at 1.5 times the speed.
    explicit ComboRig(const HeroStateMachine::TransitionTable& table = HeroStateMachine::HeroTransitions(),
                      int lengthFrame = Frames::LENGTH, float bonusScaleTime = 0.0f)
        : steps(table) {
        Define<ComboAttack2State>("c1", lengthFrame, bonusScaleTime);
        // The second strike is defined only if the machine built from the table already knows it,
        // so a table without "ComboAttack3" yields a machine that really lacks the state. The
        // skill ids do not move up in that case: the last strike keeps "c3".
        if (steps.machine.IsDefined(StateName::COMBO_ATTACK_3)) {
            Define<ComboAttack3State>("c2", lengthFrame, bonusScaleTime);
        }
        Define<ComboAttack4State>("c3", lengthFrame, bonusScaleTime);
    }

    // The slot is made first, since the strike takes its skill id, ignore window and phase lengths
    // from it. Step is the concrete strike class, and its own name decides which state of the
    // machine it fills.
    template <class Step>
    void Define(const std::string& skillId, int lengthFrame, float bonusScaleTime) {
        const auto slot = steps.Slot(skillId, Frames::ACTIVE, Frames::RECOVERY, lengthFrame, 0, 0, bonusScaleTime);
        testing::ControlRig& r = steps.rig;
        steps.Define(std::make_shared<Step>(r.input, r.animation, r.movement, r.event, r.hero, *r.character,
                                            slot->SkillId(), slot->IgnoreInputWindow(), slot->AnimationFrame()));
    }

    AttackStepRig steps;
};

// The three numbers of a frame are lengths, not points in time: 0.1, 0.2 and 0.3 add up to 0.6,
// the active phase starts at 0.1 and the recovery at 0.1 + 0.2 = 0.3.
TEST(ComboAttackTimingRecordsTest, PhasesWindowsAndBounds) {
    const ComboAttackState::AnimationFrame frame{0.1f, 0.2f, 0.3f};
    EXPECT_FLOAT_EQ(frame.Duration(), 0.6f);
    EXPECT_FLOAT_EQ(frame.ActiveFrameStart(), 0.1f);
    EXPECT_FLOAT_EQ(frame.RecoveryFrameStart(), 0.3f);
    struct Probe {
        float time;
        bool startup, active, recovery;
    };
    // A time on a border belongs to the phase that ends there: 0.1 is still startup, 0.3 still
    // active and 0.6 still recovery. Past the full length, as at 0.61, no phase holds.
    for (const Probe& p : {Probe{0.0f, true, false, false}, Probe{0.1f, true, false, false},
                           Probe{0.11f, false, true, false}, Probe{0.3f, false, true, false},
                           Probe{0.31f, false, false, true}, Probe{0.6f, false, false, true},
                           Probe{0.61f, false, false, false}}) {
        EXPECT_EQ(frame.IsInStartup(p.time), p.startup) << p.time;
        EXPECT_EQ(frame.IsInActive(p.time), p.active) << p.time;
        EXPECT_EQ(frame.IsInRecovery(p.time), p.recovery) << p.time;
    }

    const ComboAttackState::AcceptInputWindow accept = ComboAttackState::AcceptInputWindow::OfActivePhase(frame);
    const ComboAttackState::IgnoreInputWindow ignore{0.1f, 0.3f};
    // Both windows include their two ends. The accept window therefore takes 0.1, although
    // IsInActive(0.1) is false because that instant still counts as startup.
    for (const float time : {0.1f, 0.2f, 0.3f}) {
        EXPECT_TRUE(accept.IsAccept(time)) << time;
        EXPECT_TRUE(ignore.IsIgnore(time)) << time;
    }
    for (const float time : {0.09f, 0.31f}) {
        EXPECT_FALSE(accept.IsAccept(time)) << time;
        EXPECT_FALSE(ignore.IsIgnore(time)) << time;
    }
    // The attack states' test leaves the end to the recovery.
    EXPECT_TRUE(accept.IsAcceptBeforeEnd(0.1f));
    // Only the end is treated differently here: IsAccept(0.3) is true while IsAcceptBeforeEnd(0.3)
    // is false, so an instant shared by two phases is not taken by both.
    EXPECT_FALSE(accept.IsAcceptBeforeEnd(0.3f));
}

// One row of a table test. The script holds the presses by step number, transitions and calls are
// the complete expected logs, and an empty string means that nothing at all may be logged. The two
// flags come last so that most rows can leave them out.
struct StrikeCase {
    const char* name;
    std::vector<Held> script;
    std::string transitions;
    std::string calls;
    bool lockNextStrike = false;
    bool runHeldAtEnter = false;
};

// The first strike, pushed over "Idle" and played for 60 steps.
TEST(ComboAttackStrikeTest, InputGatheredDuringTheStrikeDecidesWhatFollows) {
    // A press in the active phase is remembered and acted on at step 19, the first step past 11/30
    // s; a later attack acts at once. A follow-up strike starts its own count, so one entered at
    // step 19 ends at 19 + 34 = 53 and one restarted at step 22 ends at 22 + 34 = 56. A "c1
    // OnFinish" in the calls marks a strike whose skill was stopped; where it is missing the skill
    // plays on.
    const std::vector<StrikeCase> cases = {
        {"no input: back when the strike ends", {}, "34 ComboAttack2>Idle", "character.CastSkill(c1)"},
        {"attack in startup only is not counted", {At(3, Press::Attack), At(6, Press::Attack)},
         "34 ComboAttack2>Idle", "character.CastSkill(c1)"},
        {"attack on the first active step chains when the active phase ends",
         {At(7, Press::Attack)},
         "19 ComboAttack2>ComboAttack3, 53 ComboAttack3>Idle",
         "character.CastSkill(c1), character.CastSkill(c2)"},
        {"attack on the last active step chains", {At(18, Press::Attack)},
         "19 ComboAttack2>ComboAttack3, 53 ComboAttack3>Idle",
         "character.CastSkill(c1), character.CastSkill(c2)"},
        {"attack after the active phase casts the first strike anew", {At(19, Press::Attack)},
         "19 ComboAttack2>ComboAttack2, 53 ComboAttack2>Idle",
         "character.CastSkill(c1), character.CastSkill(c1)"},
        {"a locked next strike: the press in the active phase is kept but a later press restarts",
         {At(10, Press::Attack), At(22, Press::Attack)},
         "22 ComboAttack2>ComboAttack2, 56 ComboAttack2>Idle",
         "character.CastSkill(c1), character.CastSkill(c1)",
         true},
        {"a locked next strike alone ends the strike", {At(10, Press::Attack)}, "34 ComboAttack2>Idle",
         "character.CastSkill(c1)", true},
        {"jump breaks the strike in startup", {At(2, Press::Jump)}, "2 ComboAttack2>JumpFall",
         "character.CastSkill(c1), c1 OnFinish"},
        {"dash breaks the strike in recovery", {At(25, Press::Dash)}, "25 ComboAttack2>Dash",
         "character.CastSkill(c1), c1 OnFinish"},
        {"a backward run after the active phase goes back before a jump", {At(30, Press::Jump), At(30, Press::RunBack)},
         "30 ComboAttack2>Idle", "character.CastSkill(c1), hero.FaceOppositeDirection, c1 OnFinish"},
        {"a jump with the run held backwards since entry turns the hero",
         {Held{1, 40, Press::RunBack}, At(3, Press::Jump)}, "3 ComboAttack2>JumpFall",
         "character.CastSkill(c1), hero.FaceOppositeDirection, c1 OnFinish", false, true},
        {"forward run counts once the active phase is over; the combo skill plays on",
         {Held{5, 40, Press::Run}}, "19 ComboAttack2>Idle", "character.CastSkill(c1)"},
        {"backward run counts at once, turns the hero and stops the skill", {At(3, Press::RunBack)},
         "3 ComboAttack2>Idle", "character.CastSkill(c1), hero.FaceOppositeDirection, c1 OnFinish"},
        {"a run held at entry does not end startup and active", {Held{1, 40, Press::Run}}, "19 ComboAttack2>Idle",
         "character.CastSkill(c1)", false, true},
        {"a backward run held at entry counts only after the active phase", {Held{1, 40, Press::RunBack}},
         "19 ComboAttack2>Idle", "character.CastSkill(c1), hero.FaceOppositeDirection, c1 OnFinish", false, true},
        {"a chain with the run turned backwards turns the hero into the next strike",
         {At(10, Press::Attack), At(19, Press::RunBack)}, "19 ComboAttack2>ComboAttack3, 53 ComboAttack3>Idle",
         "character.CastSkill(c1), hero.FaceOppositeDirection, character.CastSkill(c2)"},
    };
    for (const StrikeCase& c : cases) {
        // Each case gets a rig of its own, so neither flags nor logged calls carry over to the
        // next one.
        ComboRig combo;
        combo.steps.rig.hero.comboAttack3 = !c.lockNextStrike;
        // Set before the push, so the strike is entered with the run key down. A run held since
        // entry is judged differently from one begun during the strike: backwards it waits until
        // step 19 instead of counting at once.
        combo.steps.rig.input.run = c.runHeldAtEnter;
        combo.steps.Push(StateName::COMBO_ATTACK_2);
        EXPECT_EQ(combo.steps.Play(c.script, 60), c.transitions) << c.name;
        // The log is not cleared after the push, which is why each expected string opens with the
        // cast made on entry.
        EXPECT_EQ(combo.steps.HeroAndSkillCalls(), c.calls) << c.name;
    }
}

TEST(ComboAttackStrikeTest, TheWholeChainLoopsBackToTheFirstStrike) {
    ComboRig combo;
    combo.steps.Push(StateName::RUN);
    combo.steps.Push(StateName::COMBO_ATTACK_2);
    // Each press comes 10 steps into its own strike: 10, 19 + 10 = 29 and 38 + 10 = 48. The
    // strikes hand over every 19 steps, and the last one, with no press, runs its full 34: 57 + 34
    // = 91. Chaining replaces the strike, so "Run" is still directly below when the combo ends.
    EXPECT_EQ(combo.steps.Play({At(10, Press::Attack), At(29, Press::Attack), At(48, Press::Attack)}, 100),
              "19 ComboAttack2>ComboAttack3, 38 ComboAttack3>ComboAttack4, 57 ComboAttack4>ComboAttack2, "
              "91 ComboAttack2>Run");
}

// The last strike, reached through the chain and played for 60 steps.
TEST(ComboAttackStrikeTest, TheFourthStrikeHandsBackAtItsRecovery) {
    // Without a press this strike ends at step 19, where its recovery begins, not at step 34 like
    // the others. Looping back enters the first strike, which then plays in full: 19 + 34 = 53.
    const std::vector<StrikeCase> cases = {
        {"no input: back when the recovery begins", {}, "19 ComboAttack4>Idle", ""},
        {"attack in startup only", {At(3, Press::Attack)}, "19 ComboAttack4>Idle", ""},
        {"attack in the active phase loops to the first strike although it is locked", {At(10, Press::Attack)},
         "19 ComboAttack4>ComboAttack2, 53 ComboAttack2>Idle", "character.CastSkill(c1)", true},
        {"a forward run is ignored", {Held{1, 30, Press::Run}}, "19 ComboAttack4>Idle", ""},
        {"a backward run stops the skill and goes back without turning", {At(4, Press::RunBack)},
         "4 ComboAttack4>Idle", "c3 OnFinish"},
        {"jump breaks it", {At(5, Press::Jump)}, "5 ComboAttack4>JumpFall", "c3 OnFinish"},
        {"dash breaks it", {At(12, Press::Dash)}, "12 ComboAttack4>Dash", "c3 OnFinish"},
    };
    for (const StrikeCase& c : cases) {
        ComboRig combo;
        // Here the lock falls on the first strike, the one this strike loops to. The case that
        // sets it still expects the loop, so that flag must not be consulted on this path.
        combo.steps.rig.hero.comboAttack2 = !c.lockNextStrike;
        combo.steps.Push(StateName::COMBO_ATTACK_2);
        combo.steps.machine.ReplaceCurrentStateBy(StateName::COMBO_ATTACK_3);
        combo.steps.machine.ReplaceCurrentStateBy(StateName::COMBO_ATTACK_4);
        // Drops the three casts made on the way here, so that the expected calls hold only what
        // the last strike causes.
        combo.steps.rig.ClearCalls();
        EXPECT_EQ(combo.steps.Play(c.script, 60), c.transitions) << c.name;
        EXPECT_EQ(combo.steps.HeroAndSkillCalls(), c.calls) << c.name;
    }
}

// With half again the attack speed the windows shrink by a third: the
// active phase runs from 4/45 s to 11/45 s (steps 5 to 12) and the strike
// ends at 20/45 s (step 23).
TEST(ComboAttackStrikeTest, AttackSpeedShrinksTheWindows) {
    // Step 4 is at 0.08 s, just before 4/45 s, and is lost as a startup press. Step 12 is at 0.24
    // s, just inside 11/45 s, and chains at step 13; the next strike, equally fast, ends 23 steps
    // later at 36.
    for (const auto& [script, transitions] : std::vector<std::pair<std::vector<Held>, std::string>>{
             {{}, "23 ComboAttack2>Idle"},
             {{At(4, Press::Attack)}, "23 ComboAttack2>Idle"},
             {{At(12, Press::Attack)}, "13 ComboAttack2>ComboAttack3, 36 ComboAttack3>Idle"},
         }) {
        ComboRig combo(HeroStateMachine::HeroTransitions(), Frames::LENGTH, 0.5f);
        combo.steps.Push(StateName::COMBO_ATTACK_2);
        EXPECT_EQ(combo.steps.Play(script, 40), transitions);
    }
}

TEST(ComboAttackStrikeTest, AFourthStrikeWithoutRecoveryStillHandsBack) {
    // The strike is made to end where its recovery would begin, which leaves a recovery of no
    // length. Handing back must then not depend on a step ever falling inside the recovery.
    ComboRig combo(HeroStateMachine::HeroTransitions(), Frames::RECOVERY);
    combo.steps.Push(StateName::COMBO_ATTACK_2);
    combo.steps.machine.ReplaceCurrentStateBy(StateName::COMBO_ATTACK_3);
    combo.steps.machine.ReplaceCurrentStateBy(StateName::COMBO_ATTACK_4);
    EXPECT_EQ(combo.steps.Play({}, 30), "19 ComboAttack4>Idle");
}

TEST(ComboAttackStrikeTest, AResumedStrikeCastsItsComboSkillAgain) {
    ComboRig combo;
    combo.steps.Push(StateName::COMBO_ATTACK_2);
    // "Skill" is stacked above the strike, not put in its place, so going back enters the same
    // strike a second time, and entering is what casts.
    combo.steps.Push(StateName::SKILL);
    combo.steps.machine.GoBackToPreviousState();
    EXPECT_EQ(combo.steps.HeroAndSkillCalls(), "character.CastSkill(c1), character.CastSkill(c1)");
    // The resumed strike starts its timing anew.
    EXPECT_EQ(combo.steps.Play({}, 40), "34 ComboAttack2>Idle");
}

// A strike never asks for a state its machine lacks or its row forbids: the
// press is ignored and the strike plays out.
TEST(ComboAttackStrikeTest, MovesTheMachineLacksOrForbidsAreIgnored) {
    {
        // A machine without the second strike, whose first strike's row
        // still names it.
        HeroStateMachine::TransitionTable table;
        // Copies the hero's table without the row of the second strike and without its name in the
        // other rows, so that nothing in the copy mentions the state.
        for (const auto& [from, to] : HeroStateMachine::HeroTransitions()) {
            if (from == StateName::COMBO_ATTACK_3) continue;
            std::vector<std::string> kept;
            std::copy_if(to.begin(), to.end(), std::back_inserter(kept),
                         [](const std::string& name) { return name != StateName::COMBO_ATTACK_3; });
            table.emplace_back(from, kept);
        }
        ComboRig combo(table);
        ASSERT_FALSE(combo.steps.machine.IsDefined(StateName::COMBO_ATTACK_3));
        // The full row is put back only after the rig is built. The first strike may now go to
        // "ComboAttack3" by its row, yet the machine has no such state, which tests the missing
        // state apart from a forbidden transition.
        for (const auto& [from, to] : HeroStateMachine::HeroTransitions()) {
            if (from == StateName::COMBO_ATTACK_2) combo.steps.machine.DefineTransition(from, to);
        }
        combo.steps.Push(StateName::COMBO_ATTACK_2);
        EXPECT_EQ(combo.steps.Play({At(10, Press::Attack)}, 40), "34 ComboAttack2>Idle");
    }
    {
        ComboRig combo;
        // Defining a row again replaces it. With only "ComboAttack3" left, the jump, the dash and
        // the restart that an attack at step 20 would cause are all forbidden.
        combo.steps.machine.DefineTransition(StateName::COMBO_ATTACK_2, {"ComboAttack3"});
        combo.steps.Push(StateName::COMBO_ATTACK_2);
        EXPECT_EQ(combo.steps.Play({At(5, Press::Jump), At(6, Press::Dash), At(20, Press::Attack)}, 40),
                  "34 ComboAttack2>Idle");
        EXPECT_EQ(combo.steps.HeroAndSkillCalls(), "character.CastSkill(c1)");
    }
    {
        ComboRig combo;
        // An empty row forbids the loop and the jump but not the way back: the strike still
        // returns to "Idle" at step 19, since going back does not need an entry in the row.
        combo.steps.machine.DefineTransition(StateName::COMBO_ATTACK_4, {});
        combo.steps.Push(StateName::COMBO_ATTACK_2);
        combo.steps.machine.ReplaceCurrentStateBy(StateName::COMBO_ATTACK_3);
        combo.steps.machine.ReplaceCurrentStateBy(StateName::COMBO_ATTACK_4);
        EXPECT_EQ(combo.steps.Play({At(10, Press::Attack), At(11, Press::Jump)}, 30), "19 ComboAttack4>Idle");
    }
}

TEST(ComboAttackStrikeTest, TheFirstStrikeStateChainsWithoutRestart) {
    AttackStepRig steps;
    const auto slot = steps.Slot("c0", Frames::ACTIVE, Frames::RECOVERY, Frames::LENGTH);
    testing::ControlRig& r = steps.rig;
    auto first = std::make_shared<ComboAttack1State>(r.input, r.animation, r.movement, r.event, r.hero, *r.character,
                                                     slot->SkillId(), slot->IgnoreInputWindow(), slot->AnimationFrame());
    EXPECT_EQ(first->Name(), "ComboAttack1");
    EXPECT_EQ(first->NextState(), "ComboAttack2");
    // An empty name means that an attack after the active phase restarts nothing. The press at
    // step 20 below would cast the first strike of the generic hero anew; here it is dropped and
    // the strike ends at step 34.
    EXPECT_TRUE(first->StateWhenInputAttackAtRecovery().empty());
    steps.Define(first);
    // The push from "Idle" needs a row that allows this state.
    steps.machine.DefineTransition(StateName::IDLE, {"ComboAttack1"});
    steps.Push(StateName::COMBO_ATTACK_1);
    EXPECT_EQ(steps.Play({At(20, Press::Attack)}, 40), "34 ComboAttack1>Idle");
}

TEST(ComboAttackDecoratorTest, AttackPushesSkillOtherwiseTheStateRuns) {
    AttackStepRig steps;
    const auto slot = steps.Slot("c1", Frames::ACTIVE, Frames::RECOVERY, Frames::LENGTH);
    testing::ControlRig& r = steps.rig;
    auto decorated = std::make_shared<ComboAttackDecorator>(
        std::make_shared<ComboAttack2State>(r.input, r.animation, r.movement, r.event, r.hero, *r.character,
                                            slot->SkillId(), slot->IgnoreInputWindow(), slot->AnimationFrame()),
        r.input);
    EXPECT_EQ(decorated->Name(), "ComboAttack2");
    steps.Define(decorated);
    steps.Push(StateName::COMBO_ATTACK_2);
    EXPECT_EQ(steps.HeroAndSkillCalls(), "character.CastSkill(c1)");
    // A bare strike would ignore a press at step 3, which is still startup, so the move to "Skill"
    // comes from the decorator.
    EXPECT_EQ(steps.Play({At(3, Press::Attack)}, 5), "3 ComboAttack2>Skill");

    // Where "Skill" is forbidden the wrapped strike runs and ignores the press.
    steps.machine.GoBackToPreviousState();
    steps.machine.DefineTransition(StateName::COMBO_ATTACK_2, {});
    // The strike had already run when "Skill" interrupted it, yet it ends a full 34 steps after
    // being resumed.
    EXPECT_EQ(steps.Play({At(3, Press::Attack)}, 40), "34 ComboAttack2>Idle");
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
