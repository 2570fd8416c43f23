// The states of heroes 2 and 3, each in a machine of stand-ins.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/control/states/Character2DashState.h"
#include "battle/control/states/Character2IdleState.h"
#include "battle/control/states/Character3ComboAttack1State.h"
#include "battle/control/states/Character3DashState.h"
#include "battle/control/states/Character3IdleState.h"
#include "battle/control/states/Character3RunState.h"
#include "battle/control/states/Character3SkillDecorator.h"
#include "battle/control/states/FloatJumpAttack1StateMovemment.h"
#include "skills/engine/casting/TimeCooldown.h"
#include "support/battle/control/ChannelledSkill.h"
#include "support/battle/control/ControlRig.h"
#include "support/battle/control/StateHarness.h"
#include <gmock/gmock.h>

using ::testing::ElementsAreArray;

namespace battle {
namespace GAME_FILE_LOCAL {

using testing::ControlRig;
using testing::StateHarness;
using Names = std::vector<std::string>;
using AnimationFrame = ComboAttackState::AnimationFrame;
using IgnoreInputWindow = ComboAttackState::IgnoreInputWindow;

// Makes the skill castable, then puts it on a long cooldown.
void PutOnCooldown(ControlRig& rig, const std::string& skillId) {
    // Order matters here. The skill has to exist before a requirement can be tied to it, and the
    // requirement has to be in place before the cast, since it is this cast that starts the
    // cooldown.
    rig.DefineSkill(skillId);
    // The condition set is empty, so the 10 s cooldown is the one thing this requirement holds
    // against a later cast. The scripts below cover well under a second, so it does not run out
    // within a test.
    rig.character->AddSkillCastingRequirement(skillId, std::make_shared<skills::SkillCastingRequirement>(
                                                           std::make_shared<skills::TimeCooldown>(10.0f),
                                                           skills::SkillCastingRequirement::Conditions{}));
    rig.character->CastSkill(skillId);
    // The cast was made just to start the cooldown. Interrupting it takes the skill out of the
    // ongoing list while the cooldown keeps counting, and by naming the skill it leaves others,
    // such as a running dash, alone.
    rig.character->InterruptSkill(skillId);
}

bool Ongoing(const ControlRig& rig, const std::string& skillId) {
    // The list is kept in a local so that begin and end belong to the same vector.
    const Names ongoing = rig.OngoingSkills();
    return std::find(ongoing.begin(), ongoing.end(), skillId) != ongoing.end();
}

// Hero 3's dash: 0.1 s of startup and 0.15 s active, input ignored in its
// first 0.05 s, entered from "Idle" or, in the air, from "JumpFall".
class Character3Dash {
public:
    // In 0.02 s steps the startup and active time, 0.1 + 0.15 = 0.25 s, take 12.5 steps: after 12
    // steps 0.24 s have passed and after 13 steps 0.26 s, so the dash ends in the 13th. The last
    // value does not lengthen the dash.
    static constexpr AnimationFrame kFrame{0.1f, 0.15f, 0.1f};
    // 0.25 s of startup and active time, in steps of 0.02 s.
    static constexpr int kStepsOfDash = 13;

    // Brings the machine to a freshly entered dash. The route passed to Reach decides what lies
    // under "Dash" in the history, and so both where the dash goes back to and whether it counts
    // as an air dash.
    explicit Character3Dash(bool fromJump) {
        // Defined before Reach, because entering the dash casts this skill.
        rig.DefineSkill("dash", 5.0f);
        harness.Put(std::make_shared<Character3DashState>(rig.input, rig.animation, rig.movement, rig.event,
                                                          rig.hero, *rig.character, "dash", kFrame,
                                                          IgnoreInputWindow{0.0f, 0.05f}));
        if (fromJump)
            harness.Reach({"Idle", "JumpFall", "Dash"});
        else
            harness.Reach({"Idle", "Dash"});
    }

    // The rig must stay declared above the harness: members are initialised in declaration order,
    // and the harness is built from the rig's log.
    ControlRig rig;
    StateHarness harness{rig.log};
};

TEST(Character3DashState, AGroundDashLastsItsStartupAndActiveTimeWhateverTheMovementSays) {
    for (const bool movementEndsEarly : {false, true}) {
        Character3Dash dash(false);
        EXPECT_TRUE(Ongoing(dash.rig, "dash")) << "cast on entry";
        int steps = 0;
        // The limit of 40 keeps a dash that never ends from hanging the test; the step count below
        // then fails instead.
        while (dash.harness.Current() == "Dash" && steps < 40) {
            // Raised before the third step, long before the 13th. A ground dash has to run its
            // full time all the same, so both passes expect the same count.
            if (steps == 2 && movementEndsEarly) dash.rig.event.DashEnds();
            dash.harness.Step();
            ++steps;
        }
        EXPECT_EQ(steps, Character3Dash::kStepsOfDash) << (movementEndsEarly ? "movement ended early" : "");
        EXPECT_THAT(dash.harness.History(), ElementsAreArray(Names{"Idle"}));
        EXPECT_EQ(dash.rig.event.SubscriptionCount(), 0u) << "the dash end is no longer listened to";
    }
}

// Scripts over the dash's steps: what is pressed or heard before each step,
// and where the machine is after the last one.
TEST(Character3DashState, InputOutsideItsIgnoreWindowTurnsOrEndsTheDash) {
    // One script. The history lists the states from the bottom of the stack to the current one, so
    // {"Idle", "Dash"} means still dashing and {"Idle"} means the dash has gone back.
    struct Case {
        const char* what;
        bool fromJump;
        // Called with a zero-based index before the step. The scripts assign the input afresh each
        // time, so a press is released again as soon as its condition no longer holds.
        std::function<void(ControlRig&, int)> beforeStep;
        int steps;
        Names history;
        // False where the dash turned into another move, which stops its skill. A dash that simply
        // goes back to the state below leaves the skill running, so those cases expect true.
        bool dashSkillGoesOn;
    };
    // The ignore window ends at 0.05 s. Steps 0 and 1 bring the dash to 0.04 s, still inside it,
    // and step 2 brings it to 0.06 s, so index 2 is the first step whose input counts. A script
    // that presses there and expects a change at once therefore runs 3 steps.
    const Case cases[] = {
        {"attack inside the window is not remembered", false,
         [](ControlRig& r, int step) { r.input.attack = step < 2; }, Character3Dash::kStepsOfDash, {"Idle"}, true},
        {"attack after the window turns a ground dash into the dash attack at once", false,
         [](ControlRig& r, int step) { r.input.attack = step == 2; }, 3, {"Idle", "DashAttack1"}, false},
        {"attack while the dash attack is locked is not remembered", false,
         [](ControlRig& r, int step) {
             // The lock holds just for the step of the press and is lifted for step 3. Had the
             // press been remembered, the fourth step would show "DashAttack1".
             r.hero.dashAttack = step != 2;
             r.input.attack = step == 2;
         },
         4, {"Idle", "Dash"}, true},
        {"an air dash turns into the dash attack while its movement lasts", true,
         [](ControlRig& r, int step) { r.input.attack = step == 2; }, 3, {"Idle", "JumpFall", "DashAttack1"}, false},
        {"an air dash whose movement ended goes back at once, attack pressed or not", true,
         [](ControlRig& r, int step) {
             // The end of the movement and the press reach the dash in the same step. The end wins
             // in the air, so the machine is back in "JumpFall" and no dash attack starts.
             if (step == 2) r.event.DashEnds();
             r.input.attack = step == 2;
         },
         3, {"Idle", "JumpFall"}, true},
        {"a run after the movement ended goes back", false,
         [](ControlRig& r, int step) {
             // The end comes in the first step, yet the ground dash goes on until the run at index
             // 3, outside the window, lets it go back early. Without a run it would last its 13
             // steps.
             if (step == 0) r.event.DashEnds();
             r.input.run = step == 3;
         },
         4, {"Idle"}, true},
        {"a run while the movement lasts is ignored", false, [](ControlRig& r, int) { r.input.run = true; }, 4,
         {"Idle", "Dash"}, true},
        {"a run inside the window is ignored", false,
         [](ControlRig& r, int step) {
             // The movement has ended, so the ignore window alone keeps the run from ending the
             // dash here.
             if (step == 0) r.event.DashEnds();
             r.input.run = step < 2;
         },
         2, {"Idle", "Dash"}, true},
        {"a jump with a charge left turns it into a jump", false,
         [](ControlRig& r, int step) { r.input.jump = step == 2; }, 3, {"Idle", "JumpFall"}, false},
        {"a jump inside the window is ignored", false, [](ControlRig& r, int step) { r.input.jump = step == 1; }, 2,
         {"Idle", "Dash"}, true},
        {"a jump without a charge is ignored", false,
         [](ControlRig& r, int step) {
             // With every jump used up, a press at an otherwise accepted moment must change
             // nothing.
             r.hero.jumpsUsed = r.hero.maxJumps;
             r.input.jump = step == 2;
         },
         3, {"Idle", "Dash"}, true},
    };
    for (const Case& c : cases) {
        // A new rig and machine for each script, so that charges, locks and elapsed time do not
        // carry over.
        Character3Dash dash(c.fromJump);
        for (int step = 0; step < c.steps; ++step) {
            c.beforeStep(dash.rig, step);
            dash.harness.Step();
        }
        EXPECT_THAT(dash.harness.History(), ElementsAreArray(c.history)) << c.what;
        EXPECT_EQ(Ongoing(dash.rig, "dash"), c.dashSkillGoesOn) << c.what;
    }
}

TEST(Character2DashState, RemembersTheStateItWasEnteredFromAndEndsWithTheMovement) {
    for (const bool fromJump : {false, true}) {
        ControlRig rig;
        rig.DefineSkill("dash", 5.0f);
        StateHarness harness(rig.log);
        // The pointer is kept after the state is handed to the harness, so that the state can be
        // questioned while the machine runs it.
        auto dash = std::make_shared<Character2DashState>(rig.input, rig.animation, rig.movement, rig.event, rig.hero,
                                                          *rig.character, "dash", AnimationFrame{0.1f, 0.2f, 0.3f},
                                                          IgnoreInputWindow{0.05f, 0.1f});
        harness.Put(dash);
        if (fromJump)
            harness.Reach({"Idle", "JumpFall", "Dash"});
        else
            harness.Reach({"Idle", "Dash"});
        EXPECT_EQ(dash->IsFromJumpFallState(), fromJump);
        EXPECT_FLOAT_EQ(dash->GetAnimationFrame().activeDuration, 0.2f);
        EXPECT_FLOAT_EQ(dash->GetIgnoreInputWindow().end, 0.1f);
        // 30 steps of 0.02 s are 0.6 s, the sum of all three phases (0.1 + 0.2 + 0.3). Unlike hero
        // 3's ground dash, this one does not end when its time is up.
        for (int i = 0; i < 30; ++i) harness.Step();
        EXPECT_EQ(harness.Current(), "Dash") << "the generic dash waits for its movement";
        rig.event.DashEnds();
        harness.Step();
        EXPECT_EQ(harness.History().back(), fromJump ? "JumpFall" : "Idle");
    }
}

TEST(Character2IdleState, TellsWhichAnimationIsPlaying) {
    ControlRig rig;
    Character2IdleState idle(rig.input, rig.animation, rig.movement, rig.hero);
    // Entered by hand without a machine, since the question depends just on the animation that
    // entering starts.
    idle.Enter(false, "Spawn");
    EXPECT_TRUE(idle.IsAnimationIsPlaying("Idle"));
    EXPECT_FALSE(idle.IsAnimationIsPlaying("Run"));
}

// Hero 3's arcane chaining around a stand-in "Skill" that logs its steps.
class Character3SkillDecoratorTest : public ::testing::Test {
protected:
    static constexpr const char* kDash = "3_2_10";
    static constexpr const char* kRay = "3_2_1001";
    static constexpr const char* kBlast = "3_2_1002";

    // Puts the decorator in place of the "Skill" state and enters it. The ray is left undefined
    // here because each case decides whether it is castable or on cooldown.
    Character3SkillDecoratorTest() {
        rig.DefineSkill(kDash, 5.0f);
        // The channel lasts 0.1 s of the skill's 0.2 s, so channelling stops while the blast
        // itself still has time left.
        testing::DefineChannelledSkill(rig, kBlast, {.duration = 0.2f, .channelingDuration = 0.1f});
        harness.Put(std::make_shared<Character3SkillDecorator>(
            std::make_shared<testing::TraceState>("Skill", rig.log, true), rig.input, *rig.character));
        harness.Reach({"Idle", "Skill"});
    }
    // The state runs before the character's skills advance. A channel that ends in the update is
    // therefore first noticed by the decorator in the following step, which is the step the blast
    // test examines.
    void Step() {
        harness.Step();
        rig.character->Update(0.02f);
    }
    bool Logged(const std::string& entry) const {
        // Both calls have to refer to the same container, or the two iterators would not form a
        // range.
        return std::find(rig.Calls().begin(), rig.Calls().end(), entry) != rig.Calls().end();
    }

    ControlRig rig;
    StateHarness harness{rig.log};
};

TEST_F(Character3SkillDecoratorTest, ABlastThatEndsWhileAttackIsHeldFlowsIntoTheRay) {
    struct Case {
        const char* what;
        bool holdingAttack;
        bool rayCastable;
        bool ray;
    };
    const Case cases[] = {
        {"attack held", true, true, true},
        {"attack not held", false, true, false},
        {"the ray on cooldown", true, false, false},
    };
    for (const Case& c : cases) {
        ControlRig& r = rig;
        // The cases share the fixture's rig, so whatever the previous one left running must be
        // stopped before the next blast.
        r.character->InterruptOngoingSkills();
        if (c.rayCastable)
            r.DefineSkill(kRay);
        else
            PutOnCooldown(r, kRay);
        r.input.holdingAttack = c.holdingAttack;
        r.character->CastSkill(kBlast);
        // One step lets the decorator run while the blast channels. The assertion after it keeps a
        // case from passing without any channelling having taken place.
        Step();
        ASSERT_TRUE(r.character->IsChanneling()) << c.what;
        // 0.1 s of channelling needs about five steps of 0.02 s; the limit of 10 stops the loop if
        // the channel never ends.
        for (int i = 0; i < 10 && r.character->IsChanneling(); ++i) Step();
        ASSERT_FALSE(r.character->IsChanneling()) << c.what;
        // Cleared so that the checks see just the one step in which the decorator meets the ended
        // channel.
        r.ClearCalls();
        Step();
        EXPECT_EQ(Logged(std::string("character.CastSkill(") + kRay + ")"), c.ray) << c.what;
        EXPECT_EQ(Logged("Skill.Execute"), !c.ray) << c.what << ": the wrapped state runs unless the ray was cast";
        // Attack is still held in this second step. The finished blast must not trigger the ray
        // again, and the wrapped state has to get its turn in all three cases.
        r.ClearCalls();
        Step();
        EXPECT_FALSE(Logged(std::string("character.CastSkill(") + kRay + ")")) << c.what << ": once";
        EXPECT_TRUE(Logged("Skill.Execute")) << c.what;
    }
}

TEST_F(Character3SkillDecoratorTest, TheArcaneDashIsCutByABackwardsRunOrACastableRayOrBlast) {
    struct Case {
        const char* what;
        std::function<void(ControlRig&)> press;
        bool dashGoesOn;
        Names history;
        // The exact log of one step, order included. For the backwards run the state changes first
        // and the dash finishes after it; for the ray the dash finishes first, then "Skill" is
        // entered anew and the request is consumed. Where the dash goes on, the wrapped state just
        // runs and the request stays unconsumed.
        Names calls;
    };
    const Case cases[] = {
        {"a backwards run", [](ControlRig& r) { r.input.run = r.input.runInOppositeDirection = true; }, false,
         {"Idle"}, {"Skill.Exit", "Idle.Enter(true, Skill)", "3_2_10 OnFinish"}},
        {"the ray",
         [](ControlRig& r) {
             r.DefineSkill(kRay);
             testing::PressSkill(r, kRay);
         },
         false, {"Idle", "Skill"},
         {"3_2_10 OnFinish", "Skill.Exit", "Skill.Enter(false, Skill)", "input.OnSkillCastingRequestConsumed"}},
        {"the ray on cooldown",
         [](ControlRig& r) {
             PutOnCooldown(r, kRay);
             testing::PressSkill(r, kRay);
         },
         true, {"Idle", "Skill"}, {"Skill.Execute"}},
        {"another skill",
         [](ControlRig& r) {
             // This skill is defined and castable, so it is its identity, not a cooldown, that
             // leaves the dash uncut.
             r.DefineSkill("3_2_1003");
             testing::PressSkill(r, "3_2_1003");
         },
         true, {"Idle", "Skill"}, {"Skill.Execute"}},
    };
    for (const Case& c : cases) {
        ControlRig& r = rig;
        r.character->InterruptOngoingSkills();
        r.input.ReleaseAll();
        // The backwards run leaves the machine in "Idle", so "Skill" has to be entered again for
        // the next case.
        if (harness.Current() != "Skill") harness.machine.ChangeStateWithHistory("Skill");
        r.character->CastSkill(kDash);
        c.press(r);
        // Cleared after the press, because preparing the ray may cast and interrupt skills, which
        // would otherwise show up in the compared log.
        r.ClearCalls();
        // Steps the machine alone, not through the fixture's Step, so the character's skills do
        // not advance and add entries of their own.
        harness.Step();
        EXPECT_EQ(Ongoing(r, kDash), c.dashGoesOn) << c.what;
        EXPECT_THAT(harness.History(), ElementsAreArray(c.history)) << c.what;
        EXPECT_EQ(r.Calls(), c.calls) << c.what;
    }
}

TEST(Character3FirstStrikeVariants, IdleAndRunStartTheComboAtComboAttack1) {
    ControlRig rig;
    // The generic idle and run states answer the same press with "ComboAttack2", so these checks
    // pin down what hero 3 changes.
    rig.input.attack = true;
    EXPECT_EQ(Character3IdleState(rig.input, rig.animation, rig.movement, rig.hero).AttackState(), "ComboAttack1");
    EXPECT_EQ(Character3RunState(rig.input, rig.animation, rig.movement, rig.hero, *rig.character).AttackStateName(),
              "ComboAttack1");
}

// Hero 3's first strike: 0.1 s startup, 0.11 s active, 0.1 s recovery, in
// a machine whose "ComboAttack1" may restart itself.
TEST(Character3ComboAttack1State, ChainsBreaksOrEndsByItsLastInput) {
    struct Case {
        const char* what;
        std::function<void(ControlRig&, int)> beforeStep;
        int steps;
        Names history;
        // Casts after the one on entry.
        int recasts;
        bool skillGoesOn;
    };
    // Startup and active time make 0.21 s. Ten steps reach 0.20 s, still striking, and the
    // eleventh reaches 0.22 s, where the strike goes back or restarts. A press at index 6 falls at
    // 0.14 s, in the active phase; one at index 2 falls at 0.06 s, in the startup, and is dropped.
    // Run, jump and dash need not wait for the active phase.
    const Case cases[] = {
        {"nothing pressed: back when the recovery begins", [](ControlRig&, int) {}, 11, {"Idle"}, 0, true},
        {"nothing pressed: still striking to the end of the active phase", [](ControlRig&, int) {}, 10,
         {"Idle", "ComboAttack1"}, 0, true},
        {"attack in the active phase restarts the strike once the phase is over",
         [](ControlRig& r, int step) { r.input.attack = step == 6; }, 11, {"Idle", "ComboAttack1"}, 1, true},
        {"attack during the startup is not counted", [](ControlRig& r, int step) { r.input.attack = step == 2; }, 11,
         {"Idle"}, 0, true},
        {"a run ends the strike and its skill", [](ControlRig& r, int step) { r.input.run = step == 1; }, 2, {"Idle"},
         0, false},
        {"a run after the attack is the last input", [](ControlRig& r, int step) {
             // The attack alone would restart the strike in the eleventh step. The run one step
             // later replaces it as the last input and ends the strike at once, in the eighth.
             r.input.attack = step == 6;
             r.input.run = step == 7;
         },
         8, {"Idle"}, 0, false},
        {"a jump breaks it", [](ControlRig& r, int step) { r.input.jump = step == 3; }, 4, {"Idle", "JumpFall"}, 0,
         false},
        {"a dash breaks it", [](ControlRig& r, int step) { r.input.dash = step == 3; }, 4, {"Idle", "Dash"}, 0, false},
    };
    HeroStateMachine::TransitionTable table = HeroStateMachine::HeroTransitions();
    // The row lists "ComboAttack1" itself because a restart is a change to the same state. "Idle"
    // is not listed: the strike returns there by going back through the history.
    table.push_back({"ComboAttack1", {"ComboAttack1", "JumpFall", "Dash", "Run"}});
    for (const Case& c : cases) {
        ControlRig rig;
        // 5 s outlast the longest script of 11 steps (0.22 s), so a skill that is no longer
        // ongoing was stopped by the state and did not run out.
        testing::DefineChannelledSkill(rig, "combo1", {.duration = 5.0f, .channelingDuration = 5.0f});
        StateHarness harness(rig.log, nullptr, table);
        harness.Put(std::make_shared<Character3ComboAttack1State>(rig.input, rig.animation, rig.movement, rig.event,
                                                                  rig.hero, *rig.character, "combo1",
                                                                  IgnoreInputWindow{},
                                                                  AnimationFrame{0.1f, 0.11f, 0.1f}));
        // Has to precede Reach, which takes exactly this way from "Idle" into the strike.
        harness.machine.DefineTransition("Idle", {"ComboAttack1"});
        harness.Reach({"Idle", "ComboAttack1"});
        for (int step = 0; step < c.steps; ++step) {
            c.beforeStep(rig, step);
            harness.Step();
        }
        EXPECT_THAT(harness.History(), ElementsAreArray(c.history)) << c.what;
        // Reach leaves the log empty, so the cast made on entry is not in this count.
        EXPECT_EQ(static_cast<int>(rig.log.Starting("character.CastSkill(combo1)").size()), c.recasts) << c.what;
        EXPECT_EQ(Ongoing(rig, "combo1"), c.skillGoesOn) << c.what;
    }
}

TEST(FloatJumpAttack1StateMovemment, HoldsTheHeroStillWhileTheAttackPlays) {
    ControlRig rig;
    FloatJumpAttack1StateMovemment floating(rig.movement);
    floating.OnStateEnter();
    floating.OnInputRun();
    floating.OnAnimationEnd();
    floating.OnStateExit();
    // Resume is expected twice, once for the end of the animation and once for leaving the state.
    // The exit resumes the movement even though the animation's end already did.
    EXPECT_EQ(rig.Calls(), (Names{"movement.ForceStop", "movement.Run", "movement.Resume", "movement.Resume"}));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
