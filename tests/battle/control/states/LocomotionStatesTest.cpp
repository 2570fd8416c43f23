#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/control/states/DashState.h"
#include "battle/control/states/IdleState.h"
#include "battle/control/states/JumpFallState.h"
#include "battle/control/states/RunState.h"
#include "battle/control/states/SpawnState.h"
#include "support/battle/control/ControlRig.h"
#include "support/battle/control/StateHarness.h"
#include <gmock/gmock.h>

using ::testing::ElementsAreArray;

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::AnimationMoment;
using testing::ControlRig;
using testing::StateHarness;
using Calls = std::vector<std::string>;
using History = std::vector<std::string>;

// A fighter whose states under test sit in a machine of stand-ins with the
// generic hero's transitions.
class LocomotionTest : public ::testing::Test {
protected:
    // Entering a dash or a jump casts its skill, so the skills are defined before a test can reach
    // those states.
    LocomotionTest() {
        rig.DefineSkill("dash");
        rig.DefineSkill("jump");
        rig.DefineSkill("jump2");
    }

    // With the defaults there is no second-jump skill, no take-off frame is skipped and no
    // animation makes the fall loop wait. The fall animation starts 0.09 s before the top of the
    // jump.
    std::shared_ptr<JumpFallState> MakeJumpFall(std::string jump2ndSkillId = "", int32_t skippedFrames = 0,
                                                std::vector<std::string> animationToQueue = {}) {
        return std::make_shared<JumpFallState>(rig.input, rig.animation, rig.movement, rig.event, rig.hero,
                                               *rig.character, "jump", std::move(jump2ndSkillId), skippedFrames,
                                               std::move(animationToQueue), 0.09f);
    }
    std::shared_ptr<DashState> MakeDash() {
        return std::make_shared<DashState>(rig.input, rig.animation, rig.movement, rig.event, rig.hero,
                                           *rig.character, "dash");
    }
    // Must stay above the harness, which is built from this rig's log; members are initialised in
    // declaration order.
    ControlRig rig;
    StateHarness harness{rig.log};
};

TEST(SpawnState, GivesWayToIdleOnceItsAnimationHasEnded) {
    ControlRig rig;
    // The state is handed over as the machine's first state, so it is entered while the harness is
    // being built. That is why the log already holds the spawn animation before any step.
    StateHarness harness(rig.log, std::make_shared<SpawnState>(rig.animation));
    EXPECT_EQ(rig.Calls(), Calls{"animation.PlaySpawn"}) << "the spawn animation starts on entry";
    EXPECT_EQ(rig.animation.SubscriptionCount(AnimationMoment::SpawnAnimationEnd), 1u);
    // Time alone does not end the spawn: without the animation's end the state stays however often
    // it is stepped.
    for (int i = 0; i < 3; ++i) harness.Step();
    EXPECT_EQ(harness.Current(), "Spawn");
    // Raising the end just notes it. The change waits for the state's next step, so the machine
    // does not switch states in the middle of an animation callback.
    rig.animation.Raise(AnimationMoment::SpawnAnimationEnd);
    EXPECT_EQ(harness.Current(), "Spawn") << "the end is acted on in the next step";
    harness.Step();
    // "Spawn" is not kept below "Idle", so going back can never lead to it from here.
    EXPECT_THAT(harness.History(), ElementsAreArray(History{"Idle"}));
    // Leaving has to drop the subscription made on entry, or a later animation end would still
    // reach the state.
    EXPECT_EQ(rig.animation.SubscriptionCount(), 0u);
}

// One step of Idle with the controls held and moves unlocked as the case says.
TEST_F(LocomotionTest, IdleStartsTheFirstMoveTheInputAsksForAndTheHeroHas) {
    struct Case {
        const char* what;
        std::function<void(ControlRig&)> press;
        std::string next;
    };
    // Pairs of inputs show the order in which the state asks: run comes before attack, and dash
    // before jump. A locked move is passed over and does not block the ones after it, which is why
    // a locked dash with jump held gives "JumpFall".
    const Case cases[] = {
        {"nothing held", [](ControlRig&) {}, "Idle"},
        {"run", [](ControlRig& r) { r.input.run = true; }, "Run"},
        {"run and attack: run first", [](ControlRig& r) { r.input.run = r.input.attack = true; }, "Run"},
        {"dash", [](ControlRig& r) { r.input.dash = true; }, "Dash"},
        {"dash locked", [](ControlRig& r) { r.input.dash = true, r.hero.dashMove = false; }, "Idle"},
        {"dash locked, jump next", [](ControlRig& r) { r.input.dash = r.input.jump = true, r.hero.dashMove = false; },
         "JumpFall"},
        {"jump", [](ControlRig& r) { r.input.jump = true; }, "JumpFall"},
        {"jump not allowed now", [](ControlRig& r) { r.input.jump = true, r.hero.jumpMove = false; }, "Idle"},
        {"attack: the first combo state", [](ControlRig& r) { r.input.attack = true; }, "ComboAttack2"},
    };
    for (const auto& c : cases) {
        ControlRig rig;
        StateHarness harness(rig.log);
        harness.Put(std::make_shared<IdleState>(rig.input, rig.animation, rig.movement, rig.hero));
        harness.Reach({"Idle"});
        c.press(rig);
        harness.Step();
        // A move started from "Idle" is put on top of it, so "Idle" stays in the history as the
        // state to return to.
        History expected{"Idle"};
        if (c.next != "Idle") expected.push_back(c.next);
        EXPECT_THAT(harness.History(), ElementsAreArray(expected)) << c.what;
    }
}

TEST_F(LocomotionTest, IdlePlaysTheStandingLoopOnEveryEntry) {
    harness.Put(std::make_shared<IdleState>(rig.input, rig.animation, rig.movement, rig.hero));
    // Clears what was logged up to here, since this test compares the whole log and does not go
    // through Reach.
    rig.ClearCalls();
    // Two kinds of entry follow: a new one, replacing "Spawn", and a return from "Run". Both must
    // start the standing loop, as the run's animation would otherwise keep playing after the
    // return.
    harness.machine.ReplaceCurrentStateBy("Idle");
    harness.machine.ChangeStateWithHistory("Run");
    harness.machine.GoBackToPreviousState();
    EXPECT_EQ(rig.Calls(), (Calls{"Spawn.Exit", "animation.PlayIdle", "Run.Enter(false, Idle)", "Run.Exit",
                                  "animation.PlayIdle"}));
}

// Machines without a move ignore the input asking for it: a monster's
// machine has neither "Dash" nor "JumpFall" nor a combo.
TEST_F(LocomotionTest, IdleAndRunIgnoreMovesTheirMachineLacks) {
    // The table has no row or target for "Dash", "JumpFall" or a combo state, so asking for one
    // has to leave the machine where it is instead of failing.
    const HeroStateMachine::TransitionTable monster = {{"Spawn", {"Idle", "Die"}},
                                                       {"Idle", {"Run", "Skill", "Die", "Modifier"}},
                                                       {"Run", {"Idle", "Skill", "Die", "Modifier"}}};
    StateHarness machine(rig.log, nullptr, monster);
    machine.Put(std::make_shared<IdleState>(rig.input, rig.animation, rig.movement, rig.hero));
    machine.Put(std::make_shared<RunState>(rig.input, rig.animation, rig.movement, rig.hero, *rig.character));
    machine.Reach({"Idle"});
    // All three moves are asked for at once, and they stay held during the run below, so both
    // states are tested against them.
    rig.input.dash = rig.input.jump = rig.input.attack = true;
    machine.Step();
    EXPECT_THAT(machine.History(), ElementsAreArray(History{"Idle"}));
    rig.input.run = true;
    // This step changes from "Idle" to "Run", and the run takes its first step as part of being
    // entered. The next call is the run's own step, so two steps give two pairs of calls, not
    // three.
    machine.Step();
    machine.Step();
    EXPECT_THAT(machine.History(), ElementsAreArray(History{"Idle", "Run"}));
    EXPECT_EQ(rig.Calls(), (Calls{"animation.PlayRun", "movement.Run", "animation.PlayRun", "movement.Run"}))
        << "the run's first step on entry, then the next step's";
}

TEST_F(LocomotionTest, RunMovesWhileHeldAndStartsTheMovesAskedFor) {
    struct Case {
        const char* what;
        std::function<void(ControlRig&)> press;
        History history;
        // The whole log of the step. When a move starts there is no run animation or movement
        // before it, so a run does not push the hero on in the step that leaves it. The flag in an
        // Enter entry is true for a state gone back to and false for a new one.
        Calls calls;
    };
    const auto run = [](ControlRig& r) { r.input.run = true; };
    // In the air the hero still moves but the run animation is left out. A locked dash falls
    // through to ordinary running, while letting go returns to "Idle" without another movement
    // step.
    const Case cases[] = {
        {"run held on the ground", run, {"Idle", "Run"}, {"animation.PlayRun", "movement.Run"}},
        {"run held in the air: no run animation",
         [](ControlRig& r) { r.input.run = true, r.character->SetOnGround(false); },
         {"Idle", "Run"},
         {"movement.Run"}},
        {"run let go", [](ControlRig&) {}, {"Idle"}, {"Idle.Enter(true, Run)"}},
        {"dash", [](ControlRig& r) { r.input.run = r.input.dash = true; }, {"Idle", "Run", "Dash"},
         {"Dash.Enter(false, Run)"}},
        {"dash locked keeps running",
         [](ControlRig& r) { r.input.run = r.input.dash = true, r.hero.dashMove = false; },
         {"Idle", "Run"},
         {"animation.PlayRun", "movement.Run"}},
        {"jump", [](ControlRig& r) { r.input.run = r.input.jump = true; }, {"Idle", "Run", "JumpFall"},
         {"JumpFall.Enter(false, Run)"}},
        {"attack", [](ControlRig& r) { r.input.run = r.input.attack = true; }, {"Idle", "Run", "ComboAttack2"},
         {"ComboAttack2.Enter(false, Run)"}},
    };
    for (const auto& c : cases) {
        ControlRig rig;
        StateHarness harness(rig.log);
        harness.Put(std::make_shared<RunState>(rig.input, rig.animation, rig.movement, rig.hero, *rig.character));
        harness.Reach({"Idle", "Run"});
        c.press(rig);
        harness.Step();
        EXPECT_THAT(harness.History(), ElementsAreArray(c.history)) << c.what;
        EXPECT_EQ(rig.Calls(), c.calls) << c.what;
    }
}

TEST_F(LocomotionTest, ANewRunTakesItsFirstStepOnEntry) {
    harness.Put(std::make_shared<RunState>(rig.input, rig.animation, rig.movement, rig.hero, *rig.character));
    harness.Reach({"Idle"});
    rig.input.run = true;
    // The run moves the hero on entry, so a press takes effect in the step that notices it and not
    // 20 ms later.
    harness.machine.ChangeStateWithHistory("Run");
    EXPECT_EQ(rig.Calls(), (Calls{"Idle.Exit", "animation.PlayRun", "movement.Run"}));
    harness.machine.ChangeStateWithHistory("JumpFall");
    rig.ClearCalls();
    // Going back to the run is not a new start. The button is still held, but neither animation
    // nor movement may follow until the run is stepped.
    harness.machine.GoBackToPreviousState();
    EXPECT_EQ(rig.Calls(), Calls{"JumpFall.Exit"}) << "a run resumed waits for its step";
}

TEST_F(LocomotionTest, DashCastsItsSkillAndGoesBackWhenTheDashEnds) {
    harness.Put(MakeDash());
    harness.Reach({"Idle"});
    harness.machine.ChangeStateWithHistory("Dash");
    // The skill is cast by entering the state, before any step.
    EXPECT_EQ(rig.Calls(), (Calls{"Idle.Exit", "character.CastSkill(dash)"}));
    EXPECT_EQ(rig.OngoingSkills(), Calls{"dash"});
    harness.Step();
    EXPECT_EQ(harness.Current(), "Dash");
    // The event is noted and acted on in the next step, as with the end of the spawn animation.
    rig.event.DashEnds();
    harness.Step();
    EXPECT_THAT(harness.History(), ElementsAreArray(History{"Idle"}));
    // The counts cannot be negative, so a sum of zero means that neither source still holds a
    // subscription of the dash.
    EXPECT_EQ(rig.event.SubscriptionCount() + rig.animation.SubscriptionCount(), 0u);
}

// One step of a dash with the press, body and brake as the case says.
TEST_F(LocomotionTest, DashTurnsIntoTheMoveThePressAsksFor) {
    struct Case {
        const char* what;
        std::function<void(ControlRig&)> press;
        History history;
        bool dashStopped;
    };
    // The two helpers outlive the table, which matters because some cases capture them by
    // reference.
    const auto air = [](ControlRig& r) { r.movement.inTheAir = true; };
    // Reaches the dash only through the subscription made on entry, so the press has to run after
    // Reach.
    const auto brake = [](ControlRig& r) { r.animation.Raise(AnimationMoment::DashBrakeBegin); };
    // On the ground an attack needs the dash attack unlocked and the brake not yet begun. In the
    // air the brake does not matter, but a jump-attack charge is needed. Where a move starts it
    // takes the place of "Dash" in the history, so that move later returns to "Idle" and not to
    // the dash.
    const Case cases[] = {
        {"nothing", [](ControlRig&) {}, {"Idle", "Dash"}, false},
        {"jump on the ground", [](ControlRig& r) { r.input.jump = true; }, {"Idle", "JumpFall"}, true},
        {"jump in the air", [&](ControlRig& r) { r.input.jump = true, air(r); }, {"Idle", "Dash"}, false},
        {"attack on the ground", [](ControlRig& r) { r.input.attack = true; }, {"Idle", "DashAttack1"}, true},
        {"attack on the ground after the brake", [&](ControlRig& r) { r.input.attack = true, brake(r); },
         {"Idle", "Dash"}, false},
        {"attack with the dash attack locked", [](ControlRig& r) { r.input.attack = true, r.hero.dashAttack = false; },
         {"Idle", "Dash"}, false},
        {"attack in the air after the brake", [&](ControlRig& r) { r.input.attack = true, air(r), brake(r); },
         {"Idle", "JumpAttack1"}, true},
        {"attack in the air without a jump-attack charge",
         [&](ControlRig& r) { r.input.attack = true, air(r), r.hero.jumpAttack1Charges = 0; },
         {"Idle", "Dash"}, false},
        {"run the other way", [](ControlRig& r) { r.input.runInOppositeDirection = true; }, {"Idle"}, true},
    };
    for (const auto& c : cases) {
        ControlRig rig;
        rig.DefineSkill("dash");
        StateHarness harness(rig.log);
        harness.Put(std::make_shared<DashState>(rig.input, rig.animation, rig.movement, rig.event, rig.hero,
                                                *rig.character, "dash"));
        harness.Reach({"Idle", "Dash"});
        c.press(rig);
        harness.Step();
        EXPECT_THAT(harness.History(), ElementsAreArray(c.history)) << c.what;
        // The dash's skill is the one skill cast in this setup, so an empty list means it was
        // stopped. A refused press must leave it running.
        EXPECT_EQ(rig.OngoingSkills().empty(), c.dashStopped) << c.what;
    }
}

TEST_F(LocomotionTest, ADashLeftBeforeItsEndDoesNotCarryTheEndIntoTheNextDash) {
    harness.Put(MakeDash());
    harness.Reach({"Idle", "Dash"});
    // The end is noted but no step follows, so the dash is left with the note still unread. The
    // history then goes from {"Idle", "JumpFall"} to {"Idle"} and to {"Idle", "Dash"}.
    rig.event.DashEnds();
    harness.machine.ReplaceCurrentStateBy("JumpFall");  // left before its step saw the end
    harness.machine.GoBackToPreviousState();
    harness.machine.ChangeStateWithHistory("Dash");
    // An end left over from the first dash would send the new one back to "Idle" in this very
    // step. Entering therefore has to start without it.
    harness.Step();
    EXPECT_THAT(harness.History(), ElementsAreArray(History{"Idle", "Dash"}));
}

// A jump of 0.2 s to the top: the fall animation starts 0.09 s before it,
// in the sixth 20 ms step.
TEST_F(LocomotionTest, AJumpRisesTurnsLoopsTheFallAndLandsBack) {
    // The fall animation is due at 0.2 - 0.09 = 0.11 s. Five steps reach 0.10 s and log nothing;
    // the sixth reaches 0.12 s and starts it.
    rig.movement.jumpDuration = 0.2f;
    harness.Put(MakeJumpFall());
    harness.Reach({"Idle", "Run"});
    harness.machine.ChangeStateWithHistory("JumpFall");
    // Taking off casts the skill, then uses up the charge, then plays the animation from frame 0.
    EXPECT_EQ(rig.Calls(), (Calls{"Run.Exit", "character.CastSkill(jump)", "hero.ConsumeJumpCharge",
                                  "animation.PlayJump(0)"}));
    rig.ClearCalls();
    for (int i = 0; i < 5; ++i) harness.Step();
    EXPECT_EQ(rig.Calls(), Calls{}) << "rising";
    harness.Step();
    EXPECT_EQ(rig.Calls(), Calls{"animation.PlayJumpFall"});
    // The fall animation is still playing, so this step adds nothing to the log. The loop may
    // start only after the animation's end has been raised.
    harness.Step();
    rig.animation.Raise(AnimationMoment::JumpFallAnimationEnd);
    harness.Step();
    harness.Step();
    // The log was not cleared after the sixth step, so it still begins with the fall animation.
    // The loop is asked for again in each step while the hero falls.
    EXPECT_EQ(rig.Calls(), (Calls{"animation.PlayJumpFall", "animation.PlayFallLoop", "animation.PlayFallLoop"}));
    rig.ClearCalls();
    // The landing step still asks for the loop, then plays the landing animation and goes back to
    // "Run", the state below, which is told that it is being resumed.
    rig.event.FallEnds();
    harness.Step();
    EXPECT_EQ(rig.Calls(), (Calls{"animation.PlayFallLoop", "animation.PlayFallIdle", "Run.Enter(true, JumpFall)"}));
    EXPECT_THAT(harness.History(), ElementsAreArray(History{"Idle", "Run"}));
    EXPECT_EQ(rig.event.SubscriptionCount() + rig.animation.SubscriptionCount(), 0u);
}

TEST_F(LocomotionTest, TheRunSteersInTheAirWithoutEndingTheStep) {
    harness.Put(MakeJumpFall());
    harness.Reach({"Idle", "JumpFall"});
    // Run and dash together show that steering does not use up the step: the horizontal speed is
    // changed and the run applied, and the dash is still started afterwards.
    rig.input.run = rig.input.dash = true;
    harness.Step();
    // The jump's skill finishes after "Dash" has been entered. "JumpFall" stays below the dash in
    // the history, so the dash can come back to the fall.
    EXPECT_EQ(rig.Calls(), (Calls{"movement.ChangeJumpXSpeed", "movement.Run", "Dash.Enter(false, JumpFall)",
                                  "jump OnFinish"}))
        << "an air dash stops the jump skill";
    EXPECT_THAT(harness.History(), ElementsAreArray(History{"Idle", "JumpFall", "Dash"}));
}

// The jump button held from take-off: the first 0.1 s of 20 ms steps (five
// steps summing to just under 0.1) ignore it; the sixth starts a new jump.
TEST_F(LocomotionTest, AFurtherJumpWaitsForTheDelayAndACharge) {
    struct Case {
        const char* what;
        std::string jump2ndSkillId;
        int32_t maxJumps;
        // The step in which the second jump starts, counted from 1; 0 stands for none within the
        // ten steps tried.
        int jumpStep;
        std::string secondCast;
    };
    const Case cases[] = {
        {"a second jump casts the jump skill again", "", 2, 6, "character.CastSkill(jump)"},
        {"a second jump casts the second-jump skill", "jump2", 2, 6, "character.CastSkill(jump2)"},
        {"no charge left", "", 1, 0, ""},
    };
    for (const auto& c : cases) {
        ControlRig rig;
        rig.DefineSkill("jump", 5.0f);
        rig.DefineSkill("jump2", 5.0f);
        rig.hero.maxJumps = c.maxJumps;
        // Keeps the hero airborne, since a jump stepped on the ground can hand back before its
        // further jump is due.
        rig.movement.inTheAir = true;
        StateHarness harness(rig.log);
        harness.Put(std::make_shared<JumpFallState>(rig.input, rig.animation, rig.movement, rig.event, rig.hero,
                                                    *rig.character, "jump", c.jump2ndSkillId, 0,
                                                    std::vector<std::string>{}, 0.09f));
        harness.Reach({"Idle", "JumpFall"});
        rig.input.jump = true;
        int jumpStep = 0;
        for (int step = 1; step <= 10 && jumpStep == 0; ++step) {
            harness.Step();
            // Take-off uses the first charge, so a count of 2 marks the second jump. With a
            // maximum of 1 it is never reached and the loop runs out.
            if (rig.hero.jumpsUsed == 2) jumpStep = step;
        }
        EXPECT_EQ(jumpStep, c.jumpStep) << c.what;
        EXPECT_THAT(harness.History(), ElementsAreArray(History{"Idle", "JumpFall"})) << c.what << ": the jump replaces itself";
        // Without a second jump there is no second cast to compare, so the remaining checks do not
        // apply.
        if (c.jumpStep == 0) continue;
        // Reach emptied the log after the first take-off, so the second jump's cast is the one
        // entry expected here.
        EXPECT_EQ(rig.log.Starting("character."), Calls{c.secondCast}) << c.what;
        // Exactly one skill may be ongoing. When the same skill is cast twice, a single "jump"
        // shows that the first was stopped before or while the second started.
        EXPECT_EQ(rig.OngoingSkills(), Calls{c.secondCast == "character.CastSkill(jump)" ? "jump" : "jump2"})
            << c.what << ": the first jump's skill is stopped";
    }
}

// The attack button held from entry: ignored for three steps.
TEST_F(LocomotionTest, AJumpAttackStartsOnTheFourthStepAndOnlyFromANewJumpOrADash) {
    struct Case {
        const char* what;
        std::function<void(core::StateMachine&)> reach;
        int attackStep;
        int32_t chargesLeft;
    };
    // Builds a detour that ends in "JumpFall" again. The first move is put on top of the jump,
    // each further one replaces the one before, and going back uncovers the jump. For {"Dash",
    // "DashAttack1"} the jump is thus resumed from "DashAttack1". The views point at string
    // literals, so keeping them in the lambda is valid.
    const auto resumedFrom = [](std::vector<std::string_view> moves) {
        return [moves](core::StateMachine& m) {
            m.ChangeStateWithHistory(moves.front());
            for (std::size_t i = 1; i < moves.size(); ++i) m.ReplaceCurrentStateBy(moves[i]);
            m.GoBackToPreviousState();
        };
    };
    // The wait of three steps counts anew after a resume, so all allowed cases attack in step 4.
    // Only the attack out of a new jump takes the charge; after a dash or dash attack it is free,
    // and after a skill it is refused for all eight steps.
    const Case cases[] = {
        {"a new jump uses a charge", [](core::StateMachine&) {}, 4, 0},
        {"back from a dash keeps the charge", resumedFrom({"Dash"}), 4, 1},
        {"back from a dash attack keeps the charge", resumedFrom({"Dash", "DashAttack1"}), 4, 1},
        {"back from a skill: no jump attack", resumedFrom({"Skill"}), 0, 1},
    };
    for (const auto& c : cases) {
        ControlRig rig;
        rig.DefineSkill("jump", 5.0f);
        rig.DefineSkill("dash", 5.0f);
        rig.movement.inTheAir = true;
        StateHarness harness(rig.log);
        harness.Put(std::make_shared<JumpFallState>(rig.input, rig.animation, rig.movement, rig.event, rig.hero,
                                                    *rig.character, "jump", "", 0, std::vector<std::string>{}, 0.09f));
        harness.Reach({"Idle", "JumpFall"});
        c.reach(harness.machine);
        // Stops the case if the detour did not return to the jump, since the step count would then
        // say nothing about it.
        ASSERT_EQ(harness.Current(), "JumpFall") << c.what;
        rig.input.attack = true;
        int attackStep = 0;
        for (int step = 1; step <= 8 && attackStep == 0; ++step) {
            harness.Step();
            // The counter starts at 0 and the loop stops at the first hit, so a jump attack that
            // never starts is reported as 0.
            if (harness.Current() == "JumpAttack1") attackStep = step;
        }
        EXPECT_EQ(attackStep, c.attackStep) << c.what;
        EXPECT_EQ(rig.hero.jumpAttack1Charges, c.chargesLeft) << c.what;
    }
}

TEST_F(LocomotionTest, AJumpResumedOnTheGroundHandsBackOnItsFirstStep) {
    harness.Put(MakeJumpFall());
    harness.Reach({"Idle", "JumpFall", "Dash"});
    // The hero lands while the dash is on top of the jump, so the resumed jump gets no fall end to
    // wait for and has to look at the movement itself.
    rig.movement.inTheAir = false;
    harness.machine.GoBackToPreviousState();
    rig.ClearCalls();
    // Both inputs would normally steer or start a dash. The ground check comes first in the step,
    // so neither may be acted on before "Idle" takes over.
    rig.input.run = rig.input.dash = true;
    harness.Step();
    EXPECT_THAT(harness.History(), ElementsAreArray(History{"Idle"}));
    EXPECT_EQ(rig.Calls(), Calls{"Idle.Enter(true, JumpFall)"}) << "no animation, run or dash in that step";
}

TEST_F(LocomotionTest, AJumpResumedInTheAirFallsAndQueuesTheLoopAfterListedAnimations) {
    struct Case {
        const char* what;
        std::string playing;
        std::string fallLoop;
    };
    // "DashAttack1" is on the state's list, so the loop is queued behind it and that animation may
    // finish. "Dash" is not listed, so the loop starts at once and cuts it off.
    const Case cases[] = {
        {"after a listed animation", "DashAttack1", "animation.QueueAnimation(Fall_Loop)"},
        {"after any other", "Dash", "animation.PlayFallLoop"},
    };
    for (const auto& c : cases) {
        ControlRig rig;
        rig.DefineSkill("jump");
        rig.DefineSkill("dash");
        rig.movement.inTheAir = true;
        StateHarness harness(rig.log);
        harness.Put(std::make_shared<JumpFallState>(rig.input, rig.animation, rig.movement, rig.event, rig.hero,
                                                    *rig.character, "jump", "", 0,
                                                    std::vector<std::string>{"DashAttack1"}, 0.09f));
        harness.Reach({"Idle", "JumpFall", "Dash"});
        rig.animation.current = c.playing;
        harness.machine.GoBackToPreviousState();
        // Anything logged by the way back is dropped, so the comparison covers the first step
        // after the resume alone.
        rig.ClearCalls();
        harness.Step();
        EXPECT_EQ(rig.Calls(), Calls{c.fallLoop}) << c.what;
    }
}

TEST_F(LocomotionTest, AJumpOutOfADashSkipsTheFirstFramesOfTheTakeOff) {
    // The 3 is the number of take-off frames to skip, and it has to turn up again as the argument
    // of PlayJump below.
    harness.Put(std::make_shared<JumpFallState>(rig.input, rig.animation, rig.movement, rig.event, rig.hero,
                                                *rig.character, "jump", "", 3, std::vector<std::string>{}, 0.0f));
    harness.Put(MakeDash());
    harness.Reach({"Idle", "Dash"});
    rig.input.jump = true;
    harness.Step();
    EXPECT_EQ(rig.log.Starting("animation.PlayJump"), Calls{"animation.PlayJump(3)"});
    // The jump has replaced the dash, so landing leads back to "Idle" and not into the dash that
    // was cut short.
    EXPECT_THAT(harness.History(), ElementsAreArray(History{"Idle", "JumpFall"}));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
