/*
 * Plays scripted input against the dash attack and the two jump attacks and checks on which step
 * each one leaves, where it goes and what it asks of the hero, the skill and the movement. The
 * step rig keeps a stack of states over "Idle": a pushed state returns to the one below it, while
 * a replacing state takes over the place of the one it follows. Most expected transitions follow
 * from how that stack was built before the script starts. The landing event is watched too, since
 * the jump attacks listen to it only while they are active.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/control/StateName.h"
#include "battle/control/states/DashAttack1State.h"
#include "battle/control/states/JumpAttack1State.h"
#include "battle/control/states/JumpAttack1StateMovement.h"
#include "battle/control/states/JumpAttack2State.h"
#include "support/battle/control/AttackStepRig.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::AttackStepRig;
using testing::At;
using testing::Held;
using testing::Press;

using Frames = testing::StrikeFrames;

std::size_t CountOf(const std::vector<std::string>& calls, const std::string& call) {
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
}

// One script with its expected outcome. A transition reads as the step number and the two state
// names, so "19 DashAttack1>Idle" means the attack left for Idle on step 19. The calls are the
// hero and skill calls joined in the order made, and the lock takes the second jump attack away
// from the hero.
struct AttackCase {
    const char* name;
    std::vector<Held> script;
    std::string transitions;
    std::string calls;
    bool lockNextAttack = false;
};

// Builds the state on the parts of the given rig, so the rig has to outlive the state. The skill
// id and the animation frames come from the same slot, which keeps the cast and the timing
// together.
std::shared_ptr<DashAttack1State> MakeDashAttack(AttackStepRig& steps, int lengthFrame = Frames::LENGTH) {
    const auto slot = steps.Slot("d1", Frames::ACTIVE, Frames::RECOVERY, lengthFrame);
    testing::ControlRig& r = steps.rig;
    return std::make_shared<DashAttack1State>(r.input, r.animation, r.movement, r.event, r.hero, *r.character,
                                              slot->SkillId(), slot->AnimationFrame());
}

// Out of a dash pushed over "Idle", played for 30 steps.
TEST(DashAttack1StateTest, ReturnsAtItsRecoveryAndBreaksOnlyIntoABackwardRunOrAJump) {
    // An attack that runs to its recovery leaves on step 19 with no OnFinish call. A backward run
    // or a jump cuts it short, and then "d1 OnFinish" has to follow.
    const std::vector<AttackCase> cases = {
        {"no input", {}, "19 DashAttack1>Idle", "character.CastSkill(d1)"},
        {"attack, dash and a forward run are its own to ignore",
         {At(5, Press::Attack), At(6, Press::Dash), Held{1, 30, Press::Run}}, "19 DashAttack1>Idle",
         "character.CastSkill(d1)"},
        {"a backward run on the first step turns the hero, returns and stops the skill", {At(1, Press::RunBack)},
         "1 DashAttack1>Idle", "character.CastSkill(d1), hero.FaceOppositeDirection, d1 OnFinish"},
        {"a jump breaks it", {At(5, Press::Jump)}, "5 DashAttack1>JumpFall", "character.CastSkill(d1), d1 OnFinish"},
    };
    for (const AttackCase& c : cases) {
        AttackStepRig steps;
        steps.Define(MakeDashAttack(steps));
        steps.Push(StateName::DASH);
        // The attack replaces the dash instead of being pushed over it, so its return leads to
        // Idle and not back into the dash.
        steps.machine.ReplaceCurrentStateBy(StateName::DASH_ATTACK_1);
        EXPECT_EQ(steps.Play(c.script, 30), c.transitions) << c.name;
        EXPECT_EQ(steps.HeroAndSkillCalls(), c.calls) << c.name;
    }
}

TEST(DashAttack1StateTest, EndsTheDashBeforeCastingAndIgnoresAForbiddenJump) {
    AttackStepRig steps;
    steps.Define(MakeDashAttack(steps));
    steps.Push(StateName::DASH);
    steps.machine.ReplaceCurrentStateBy(StateName::DASH_ATTACK_1);
    const std::vector<std::string>& calls = steps.rig.Calls();
    const auto stop = std::find(calls.begin(), calls.end(), "fighter 1 StopDash");
    const auto cast = std::find(calls.begin(), calls.end(), "character.CastSkill(d1)");
    ASSERT_NE(stop, calls.end());
    EXPECT_LT(stop, cast);

    // The row now permits only "Die", so the jump on step 5 is ignored. The return to Idle on step
    // 19 still happens, because going back down the stack does not need an entry in the row.
    steps.machine.DefineTransition(StateName::DASH_ATTACK_1, {"Die"});
    EXPECT_EQ(steps.Play({At(5, Press::Jump)}, 30), "19 DashAttack1>Idle");
}

// Writes what the first jump attack asks of its air movement.
class RecordingAirMovement final : public JumpAttack1State::JumpAttack1StateMovement {
public:
    // The log is only referred to, while the attack state takes ownership of this object. A test
    // therefore declares the log before the rig, so that it is destroyed after it.
    explicit RecordingAirMovement(skills::testing::CallLog& log) : log(log) {}
    void OnInputRun() override { log.Add("air.OnInputRun"); }
    void OnAnimationEnd() override { log.Add("air.OnAnimationEnd"); }
    void OnStateEnter() override { log.Add("air.OnStateEnter"); }
    void OnStateExit() override { log.Add("air.OnStateExit"); }

private:
    skills::testing::CallLog& log;
};

// The air chain over "Idle": a jump, then the first jump attack pushed over
// it; the second attack is a real state too.
class AirRig {
public:
    // The length applies to the second attack only; the first always gets the full length and is
    // the only one with an ignore window. When no air movement is passed in, a run still reaches
    // the rig's movement as "movement.Run".
    explicit AirRig(std::unique_ptr<JumpAttack1State::JumpAttack1StateMovement> air = nullptr,
                    int lengthFrame = Frames::LENGTH) {
        testing::ControlRig& r = steps.rig;
        const auto first =
            steps.Slot("j1", Frames::ACTIVE, Frames::RECOVERY, Frames::LENGTH, Frames::IGNORE_START, Frames::IGNORE_END);
        steps.Define(std::make_shared<JumpAttack1State>(r.input, r.animation, r.movement, r.event, r.hero,
                                                        *r.character, first->SkillId(), first->AnimationFrame(),
                                                        first->IgnoreInputWindow(), std::move(air)));
        const auto second = steps.Slot("j2", Frames::ACTIVE, Frames::RECOVERY, lengthFrame);
        jumpAttack2 = std::make_shared<JumpAttack2State>(r.input, r.animation, r.movement, r.event, r.hero,
                                                         *r.character, second->SkillId(), second->AnimationFrame());
        // The state is also kept as a member, so that tests can read its landing flag and elapsed
        // time directly.
        steps.Define(jumpAttack2);
    }

    // Leaves the stack as Idle, JumpFall, JumpAttack1. The first attack thus returns into the
    // jump, and a second attack that replaces it finds the jump directly below.
    void EnterFirstAttackFromAJump() {
        steps.Push(StateName::JUMP_FALL);
        steps.Push(StateName::JUMP_ATTACK_1);
    }

    AttackStepRig steps;
    std::shared_ptr<JumpAttack2State> jumpAttack2;
};

// The first jump attack, played for 30 steps.
TEST(JumpAttack1StateTest, LandingGraceDashWindowAndTheChain) {
    // The rows sit on both sides of each limit. A landing on step 8 is still forgiven, while one
    // on step 9 ends the attack on step 10. Dashes on steps 6 and 12 work, while those on steps 7
    // and 11 fall inside the ignore window and are lost, not kept for later. An attack press on
    // step 10 does not switch at once: the change waits for the recovery on step 19.
    const std::vector<AttackCase> cases = {
        {"no input: back to the jump when the recovery begins", {}, "19 JumpAttack1>JumpFall",
         "character.CastSkill(j1)"},
        {"a landing on step 8 keeps attacking", {At(8, Press::Land)}, "19 JumpAttack1>JumpFall",
         "character.CastSkill(j1)"},
        {"a landing on step 9 plays the landing and returns", {At(9, Press::Land)}, "10 JumpAttack1>JumpFall",
         "character.CastSkill(j1)"},
        {"attack in the active phase chains the second attack", {At(10, Press::Attack)},
         "19 JumpAttack1>JumpAttack2, 38 JumpAttack2>JumpFall, 38 JumpFall>Idle",
         "character.CastSkill(j1), character.CastSkill(j2)"},
        {"attack in the active phase with the second attack locked", {At(10, Press::Attack)},
         "19 JumpAttack1>JumpFall", "character.CastSkill(j1)", true},
        {"attack in startup only", {At(4, Press::Attack)}, "19 JumpAttack1>JumpFall", "character.CastSkill(j1)"},
        {"dash before the ignore window", {At(6, Press::Dash)}, "6 JumpAttack1>Dash",
         "character.CastSkill(j1), j1 OnFinish"},
        {"dash inside the ignore window does nothing", {At(7, Press::Dash), At(11, Press::Dash)},
         "19 JumpAttack1>JumpFall", "character.CastSkill(j1)"},
        {"dash just after the ignore window", {At(12, Press::Dash)}, "12 JumpAttack1>Dash",
         "character.CastSkill(j1), j1 OnFinish"},
    };
    for (const AttackCase& c : cases) {
        AirRig air;
        air.steps.rig.hero.jumpAttack2 = !c.lockNextAttack;
        air.EnterFirstAttackFromAJump();
        // The chained case needs more than 38 steps: the first attack leaves on step 19 and the
        // second 19 steps later, passing through JumpFall to Idle within that same step.
        EXPECT_EQ(air.steps.Play(c.script, 40), c.transitions) << c.name;
        EXPECT_EQ(air.steps.HeroAndSkillCalls(), c.calls) << c.name;
    }
}

TEST(JumpAttack1StateTest, TheLandingPlaysOnlyAfterTheGrace) {
    AirRig air;
    air.EnterFirstAttackFromAJump();
    // Entering the attack adds one listener to the landing event and leaving removes it, which is
    // why the count is back at 0 after the script.
    EXPECT_EQ(air.steps.rig.event.fallEnd.Count(), 1u);
    air.steps.Play({At(9, Press::Land)}, 12);
    EXPECT_EQ(CountOf(air.steps.rig.Calls(), "animation.PlayFallIdle"), 1u);
    EXPECT_EQ(air.steps.rig.event.fallEnd.Count(), 0u);
}

TEST(JumpAttack1StateTest, SteersOutsideTheIgnoreWindowAndStopsOnABackwardRun) {
    skills::testing::CallLog airLog;
    AirRig air(std::make_unique<RecordingAirMovement>(airLog));
    air.EnterFirstAttackFromAJump();
    // The run is held for the eight steps from 5 to 12; steps 7 to 11 are ignored, which leaves
    // three calls.
    EXPECT_EQ(air.steps.Play({Held{5, 12, Press::Run}}, 30), "19 JumpAttack1>JumpFall");
    // Steps 5, 6 and 12 are outside the window; the strategy hears of the end
    // after the state has left.
    EXPECT_EQ(airLog.Entries(), (std::vector<std::string>{"air.OnStateEnter", "air.OnInputRun", "air.OnInputRun",
                                                          "air.OnInputRun", "air.OnStateExit", "air.OnAnimationEnd"}));

    AirRig steered;
    steered.EnterFirstAttackFromAJump();
    steered.steps.Play({Held{5, 12, Press::Run}}, 30);
    EXPECT_EQ(CountOf(steered.steps.rig.Calls(), "movement.Run"), 3u);

    AirRig stopped;
    stopped.EnterFirstAttackFromAJump();
    // The press lasts one step, but the hero stays stopped for the rest of the attack: steps 3 to
    // 19 inclusive make 17 stops, with as many resumes.
    stopped.steps.Play({At(3, Press::RunBack)}, 30);
    // Every step from the backward run on, until the recovery sends it back.
    EXPECT_EQ(CountOf(stopped.steps.rig.Calls(), "movement.ForceStop"), 17u);
    EXPECT_EQ(CountOf(stopped.steps.rig.Calls(), "movement.Resume"), 17u);
}

TEST(JumpAttack1StateTest, MovesTheRowForbidsAreIgnored) {
    AirRig air;
    // With only "Die" in the row, neither the chain nor the dash may start, though both presses
    // come at moments that would otherwise be accepted. The return to the jump is not bound by the
    // row.
    air.steps.machine.DefineTransition(StateName::JUMP_ATTACK_1, {"Die"});
    air.EnterFirstAttackFromAJump();
    EXPECT_EQ(air.steps.Play({At(10, Press::Attack), At(12, Press::Dash)}, 30), "19 JumpAttack1>JumpFall");
    EXPECT_EQ(air.steps.HeroAndSkillCalls(), "character.CastSkill(j1)");
}

// The second jump attack, entered by the first; played for 40 steps.
TEST(JumpAttack2StateTest, GoesBackOutOfTheJumpAndAgainOnlyFromJumpFall) {
    struct Case {
        const char* name;
        std::vector<std::string_view> history;
        std::vector<Held> script;
        int lengthFrame;
        std::string transitions;
    };
    // The second attack goes back once, and a second time only if the state it reaches is
    // JumpFall. With Run, JumpFall and Dash pushed over Idle, the dash is replaced, so the way
    // back is JumpFall and then Run. With Dash alone it is Idle, and there it stops.
    const std::vector<Case> cases = {
        {"from a jump over Idle: back to Idle", {StateName::JUMP_FALL}, {}, Frames::LENGTH,
         "19 JumpAttack2>JumpFall, 19 JumpFall>Idle"},
        {"from an air dash pushed over a jump over Run", {StateName::RUN, StateName::JUMP_FALL, StateName::DASH}, {},
         Frames::LENGTH, "19 JumpAttack2>JumpFall, 19 JumpFall>Run"},
        {"a landing does not end it", {StateName::JUMP_FALL}, {At(3, Press::Land)}, Frames::LENGTH,
         "19 JumpAttack2>JumpFall, 19 JumpFall>Idle"},
        {"a chain that did not start from a jump goes back once", {StateName::DASH}, {}, Frames::LENGTH,
         "19 JumpAttack2>Idle"},
        {"without recovery it still goes back when the active phase ends", {StateName::JUMP_FALL}, {},
         Frames::RECOVERY, "19 JumpAttack2>JumpFall, 19 JumpFall>Idle"},
    };
    for (const Case& c : cases) {
        // Passing the recovery frame as the length leaves no recovery at all; the attack must
        // still leave on step 19 and not stay in the air.
        AirRig air(nullptr, c.lengthFrame);
        for (std::string_view name : c.history) air.steps.Push(name);
        // A jump pushes the first attack; an air dash is replaced by it.
        if (c.history.back() == StateName::JUMP_FALL) {
            air.steps.Push(StateName::JUMP_ATTACK_1);
        } else {
            air.steps.machine.ReplaceCurrentStateBy(StateName::JUMP_ATTACK_1);
        }
        // Replacing the first attack takes it off the stack, so the way back does not pass through
        // it.
        air.steps.machine.ReplaceCurrentStateBy(StateName::JUMP_ATTACK_2);
        EXPECT_EQ(air.steps.Play(c.script, 40), c.transitions) << c.name;
    }
}

TEST(JumpAttack2StateTest, KeepsTheLandingUntilItLeaves) {
    AirRig air;
    air.EnterFirstAttackFromAJump();
    air.steps.machine.ReplaceCurrentStateBy(StateName::JUMP_ATTACK_2);
    air.steps.Play({At(3, Press::Land)}, 5);
    // Unlike in the first attack, a landing here is only remembered: after five steps the state is
    // still active, with the flag set and its clock running.
    EXPECT_TRUE(air.jumpAttack2->IsFallEnd());
    EXPECT_FLOAT_EQ(air.jumpAttack2->Elapsed(), 5 * AttackStepRig::STEP);
    // Five steps and 14 more reach step 19, where the attack leaves. Leaving clears the flag and
    // the clock and takes the state off the landing event, so the next entry starts clean.
    air.steps.Play({}, 14);
    EXPECT_FALSE(air.jumpAttack2->IsFallEnd());
    EXPECT_EQ(air.jumpAttack2->Elapsed(), 0.0f);
    EXPECT_EQ(air.steps.rig.event.fallEnd.Count(), 0u);
}

// The states are entered directly, with no machine, and never exited. Their destruction alone must
// therefore take them off the landing event.
TEST(JumpAttack2StateTest, AirAttacksDestroyedInTheAirLeaveTheLandingList) {
    testing::ControlRig r;
    r.DefineSkill("j1");
    r.DefineSkill("j2");
    {
        JumpAttack1State first(r.input, r.animation, r.movement, r.event, r.hero, *r.character, "j1", {}, {});
        JumpAttack2State second(r.input, r.animation, r.movement, r.event, r.hero, *r.character, "j2", {});
        first.Enter(false, StateName::JUMP_FALL);
        second.Enter(false, StateName::JUMP_ATTACK_1);
        EXPECT_EQ(r.event.fallEnd.Count(), 2u);
    }
    EXPECT_EQ(r.event.fallEnd.Count(), 0u);
    // Raising the event with both states gone would call into destroyed objects if either were
    // still listed.
    r.event.FallEnds();
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
