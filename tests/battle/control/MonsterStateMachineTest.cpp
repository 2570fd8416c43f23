/*
 * Plays a monster's state machine on recording fakes and checks which states it passes through.
 * Each test gets a machine that starts in "Spawn"; Appear ends the spawn, and from then on input,
 * crowd control or a death is set on the rig and takes effect in the next Step. Most checks
 * compare the whole history, since it shows both the current state and the one the monster will
 * return to. The monster has no equipped moves, so several tests make sure that asking for a dash,
 * a jump or an attack does no harm.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/control/MonsterStateMachine.h"
#include "battle/control/StateName.h"
#include "core/fsm/StateMachine.h"
#include "skills/assembly/EquippedSkills.h"
#include "support/battle/control/ChannelledSkill.h"
#include "support/battle/control/ControlRig.h"
#include "support/battle/control/RigPrompts.h"
#include "support/core/Thrown.h"
#include <gmock/gmock.h>

using ::testing::ElementsAreArray;

namespace battle::testing {
namespace GAME_FILE_LOCAL {

using CharacterState = skills::Character::CharacterState;
using Names = std::vector<std::string>;
using test_support::Thrown;
using test_support::ThrownBy;

constexpr float kStep = 0.02f;

class MonsterMachine : public ::testing::Test {
protected:
    // The skills are defined before the machine is made. Make is given no equipped skills, unlike
    // the hero factories.
    MonsterMachine() {
        DefineChannelledSkill(rig, "roar", {.duration = 0.5f, .channelingDuration = 0.5f});
        rig.DefineSkill("bite", 1.0f);
        monster = HeroStateMachine::Make<MonsterStateMachine>(rig.input, rig.animation, rig.movement, rig.event,
                                                              rig.hero, *rig.character);
    }

    // The machine goes first and the character second, so a skill cast in a step already has that
    // step's 0.02 s counted.
    void Step() {
        monster->Update(kStep);
        rig.character->Update(kStep);
    }
    // The spawn animation ends; the monster stands.
    void Appear() {
        rig.animation.Raise(AnimationMoment::SpawnAnimationEnd);
        Step();
    }
    void Press(const std::string& skillId) { PressSkill(rig, skillId); }
    void CrowdControl(CharacterState state) { ChangeCrowdControl(rig, state); }
    std::string Current() const { return std::string(monster->GetCurrentStateName()); }
    const core::StateMachine::HistoryNames& History() const { return monster->Machine().History(); }
    void StepWhileIn(const std::string& state) {
        // The limit of 100 steps is 2 s, four times the channelling of "roar"; a state that never
        // ends shows up in the check that follows and does not hang the test.
        for (int step = 0; step < 100 && Current() == state; ++step) Step();
    }

    // Declared before the machine and so destroyed after it: the machine gives up its
    // subscriptions on these fakes when it goes.
    ControlRig rig;
    std::unique_ptr<MonsterStateMachine> monster;
};

TEST_F(MonsterMachine, StartsInSpawnWithItsAnimationAndStandsWhenItEnds) {
    EXPECT_EQ(Current(), "Spawn");
    // The prefix matches all play requests, so an early "Idle" animation would fail here too.
    EXPECT_EQ(rig.log.Starting("animation.Play"), (Names{"animation.PlaySpawn"}));
    Appear();
    EXPECT_THAT(History(), ElementsAreArray(Names{"Idle"}));
}

// Each state may change to exactly the states of its row, and to no name the
// machine lacks.
TEST_F(MonsterMachine, EveryStateMayChangeToItsRowAlone) {
    const Names allNames = {"Undefined",    "Spawn",       "Idle",         "Run",          "Dash",
                            "JumpFall",     "BeHit",       "Die",          "DashAttack1",  "JumpAttack1",
                            "JumpAttack2",  "ComboAttack", "ComboAttack1", "ComboAttack2", "ComboAttack3",
                            "ComboAttack4", "Skill",       "Modifier"};
    // How to bring a new machine into each state. The comma operator runs the parts from left to
    // right, so the monster has appeared before the input is set and the last step acts on it.
    const std::vector<std::pair<std::string, std::function<void()>>> reach = {
        {"Spawn", [] {}},
        {"Idle", [this] { Appear(); }},
        {"Run", [this] { Appear(), rig.input.run = true, Step(); }},
        {"Skill", [this] { Appear(), Press("roar"), Step(); }},
        {"Modifier", [this] { Appear(), CrowdControl(CharacterState::Stun), Step(); }},
        {"Die", [this] { Appear(), rig.event.Dies(), Step(); }},
    };
    for (const auto& [state, reachIt] : reach) {
        SCOPED_TRACE(state);
        // The rig is shared by all turns of the loop, so held keys and crowd control from the last
        // turn are undone before the next machine is made.
        rig.input.ReleaseAll();
        CrowdControl(CharacterState::Default);
        monster = HeroStateMachine::Make<MonsterStateMachine>(rig.input, rig.animation, rig.movement, rig.event,
                                                              rig.hero, *rig.character);
        // The character outlives the machine, so a "roar" from an earlier turn could still be
        // running or cooling down; both are cleared so that it can be cast again.
        rig.character->InterruptOngoingSkills();
        rig.character->CoolAllSkillDown();
        reachIt();
        ASSERT_EQ(Current(), state);
        const auto& table = MonsterStateMachine::MonsterTransitions();
        // The init-capture is needed because a structured binding cannot be captured by its bare
        // name before C++20.
        const auto row =
            std::find_if(table.begin(), table.end(), [&state = state](const auto& r) { return r.first == state; });
        // A state without a row counts as one that allows no change at all.
        const Names allowed = row == table.end() ? Names{} : row->second;
        for (const std::string& to : allNames) {
            const bool inRow = std::find(allowed.begin(), allowed.end(), to) != allowed.end();
            EXPECT_EQ(monster->Machine().CanChangeTo(to), inRow) << state << " to " << to;
        }
    }
}

TEST_F(MonsterMachine, TheCoreMachineNamesAMissingStateAForbiddenChangeAndAnEmptyHistory) {
    Appear();
    core::StateMachine& machine = monster->Machine();
    // An undefined state is reported as such, and not as an illegal transition from "Idle".
    EXPECT_EQ(ThrownBy([&] { machine.ChangeStateWithHistory(StateName::DASH); }),
              (Thrown{"InvalidOperationError", "State 'Dash' is not defined"}));
    CrowdControl(CharacterState::Stun);
    Step();
    // "Modifier" is left by going back in the history, not by a change to "Idle", which its row
    // does not allow.
    EXPECT_EQ(ThrownBy([&] { machine.ChangeStateWithHistory(StateName::IDLE); }),
              (Thrown{"InvalidOperationError", "Illegal state transition from Modifier to Idle"}));
    CrowdControl(CharacterState::Default);
    Step();
    // With the crowd control over, "Idle" is the only state in the history, so there is nothing
    // below to return to.
    EXPECT_EQ(ThrownBy([&] { machine.GoBackToPreviousState(); }),
              (Thrown{"InvalidOperationError", "There isn't any state left to go back"}));
}

TEST_F(MonsterMachine, InputForMovesItLacksIsIgnored) {
    Appear();
    rig.input.dash = rig.input.jump = rig.input.attack = true;
    EXPECT_NO_THROW(Step());
    EXPECT_THAT(History(), ElementsAreArray(Names{"Idle"}));
    // The three useless keys are still held, and must not keep the run from starting or disturb it
    // in the step after.
    rig.input.run = true;
    Step();
    EXPECT_NO_THROW(Step());
    EXPECT_THAT(History(), ElementsAreArray(Names{"Idle", "Run"}));
    // A skill cannot be cancelled into a jump the monster does not have.
    rig.input.ReleaseAll();
    // Held before the skill begins, so the step after the cast is the one in which a jump could
    // cancel it.
    rig.input.jump = true;
    Press("roar");
    Step();
    EXPECT_NO_THROW(Step());
    EXPECT_EQ(Current(), "Skill");
}

TEST_F(MonsterMachine, OnNoEquippedMovesASkillInterruptsNothingAndIsPushed) {
    Appear();
    rig.input.run = true;
    Step();
    // Cast on the character directly, past the machine, so that there is an ongoing skill for
    // "roar" to leave alone. It lasts 1 s and is therefore still running when the list is
    // compared.
    rig.character->CastSkill("bite");
    Press("roar");
    Step();
    EXPECT_THAT(History(), ElementsAreArray(Names{"Idle", "Run", "Skill"}));
    EXPECT_EQ(rig.OngoingSkills(), (Names{"bite", "roar"}));
    StepWhileIn("Skill");
    EXPECT_THAT(History(), ElementsAreArray(Names{"Idle", "Run"}));
    // Run was held throughout, which kept the monster in "Run" after the skill; releasing it leads
    // back to "Idle".
    rig.input.run = false;
    Step();
    EXPECT_THAT(History(), ElementsAreArray(Names{"Idle"}));
}

TEST_F(MonsterMachine, EachMoveAMonsterLacksAnswersWithItsMessage) {
    const skills::EquippedSkills& none = MonsterStateMachine::NoEquippedSkills();
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { none.GetDash(); }, "Dash has not been set"},
        {[&] { none.GetJump(); }, "Jump has not been set"},
        {[&] { none.GetDashAtk(); }, "Dash atk has not been set"},
        {[&] { none.Get2ndJump(); }, "secondJump has not been set"},
        {[&] { none.GetJumpAtk(1); }, "Invalid order of 1"},
        {[&] { none.GetJumpAtk(2); }, "Invalid order of 2"},
        {[&] { none.GetCombo(1); }, "Invalid order of 1"},
    };
    // Compares the message only, not the kind of error.
    for (const auto& [get, message] : cases) EXPECT_EQ(ThrownBy(get).message, message);
}

TEST_F(MonsterMachine, ASkillFromIdleReturnsToIdleWhenItsChannellingEnds) {
    Appear();
    Press("roar");
    Step();
    EXPECT_THAT(History(), ElementsAreArray(Names{"Idle", "Skill"}));
    // The request is consumed exactly once, so one press cannot cast the skill twice.
    EXPECT_TRUE(rig.log.Starting("input.OnSkillCastingRequestConsumed").size() == 1);
    StepWhileIn("Skill");
    EXPECT_THAT(History(), ElementsAreArray(Names{"Idle"}));
}

TEST_F(MonsterMachine, CrowdControlInASkillReplacesItAndReturnsBelow) {
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running);
        monster = HeroStateMachine::Make<MonsterStateMachine>(rig.input, rig.animation, rig.movement, rig.event,
                                                              rig.hero, *rig.character);
        // The first turn has cast "roar" on the same character, and the second needs it ready
        // again.
        rig.character->CoolAllSkillDown();
        Appear();
        rig.input.run = running;
        Step();
        Press("roar");
        Step();
        CrowdControl(CharacterState::Knockback);
        Step();
        // "Skill" is missing from the expected history: crowd control takes its place, so the
        // monster later returns to what lay under the skill and not to the skill.
        const Names below = running ? Names{"Idle", "Run"} : Names{"Idle"};
        Names during = below;
        during.push_back("Modifier");
        EXPECT_THAT(History(), ElementsAreArray(during));
        // The run key is released too, yet "Run" is still expected: the step that ends the crowd
        // control only goes back one state, and the released key would be acted on later.
        rig.input.ReleaseAll();
        CrowdControl(CharacterState::Default);
        Step();
        EXPECT_THAT(History(), ElementsAreArray(below));
    }
}

TEST_F(MonsterMachine, CrowdControlIsActedOnBeforeASkillRequest) {
    Appear();
    // Both are set before the same step, so the order in which the state looks at them decides the
    // outcome.
    Press("roar");
    CrowdControl(CharacterState::Stun);
    Step();
    EXPECT_THAT(History(), ElementsAreArray(Names{"Idle", "Modifier"}));
    // The modifier state takes no skill.
    Step();
    EXPECT_EQ(Current(), "Modifier");
    EXPECT_TRUE(rig.OngoingSkills().empty());
}

TEST_F(MonsterMachine, DeathReplacesRunAndResurrectionReturnsToIdle) {
    Appear();
    rig.input.run = true;
    Step();
    rig.event.Dies();
    Step();
    EXPECT_THAT(History(), ElementsAreArray(Names{"Idle", "Die"}));
    rig.input.run = false;
    rig.event.Resurrects();
    Step();
    EXPECT_THAT(History(), ElementsAreArray(Names{"Idle"}));
}

// Without "Idle" below "Die", the resurrection would find an empty history and throw.
TEST_F(MonsterMachine, DeathDuringTheSpawnLeavesIdleToComeBackTo) {
    rig.event.Dies();
    Step();
    EXPECT_THAT(History(), ElementsAreArray(Names{"Idle", "Die"}));
    rig.event.Resurrects();
    EXPECT_NO_THROW(Step());
    EXPECT_THAT(History(), ElementsAreArray(Names{"Idle"}));
}

TEST_F(MonsterMachine, TheMachineLeavesNoSubscriptionBehind) {
    Appear();
    CrowdControl(CharacterState::Stun);
    Step();
    CrowdControl(CharacterState::Default);
    Step();
    // Destroys the machine while the fakes live on, so their counts can be read. It has been
    // through "Spawn", "Idle" and "Modifier" by then, which covers the listeners of states already
    // left.
    monster.reset();
    EXPECT_EQ(rig.event.SubscriptionCount(), 0u);
    EXPECT_EQ(rig.animation.SubscriptionCount(), 0u);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle::testing
