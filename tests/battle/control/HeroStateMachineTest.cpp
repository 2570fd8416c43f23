/*
 * Drives the hero and monster state machines through a test rig and checks which moves they allow,
 * what they refuse and how they find their way back to Idle. A test makes a machine, sets input
 * flags or raises animation moments, and then either steps it by 0.02 s or moves its core machine
 * directly. Results are read from the state history, the rig's call log or the error thrown. The
 * two transition tables repeat the machines' own tables, so a changed move has to be changed here
 * as well.
 */
#include "battle/control/HeroStateMachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/control/MonsterStateMachine.h"
#include "battle/control/StateName.h"
#include "support/battle/control/HeroMachineRig.h"
#include "support/battle/control/MachineTables.h"
#include "support/battle/control/StateHarness.h"
#include "support/core/Thrown.h"
#include <gmock/gmock.h>

using ::testing::ElementsAreArray;

namespace battle {
namespace GAME_FILE_LOCAL {

using test_support::Thrown;
using test_support::ThrownBy;
using testing::AnimationMoment;
using testing::HeroMachineRig;
using testing::RowOf;
using Names = std::vector<std::string>;


// The generic hero's moves, as the designers wrote them down.
const HeroStateMachine::TransitionTable kHeroTable = {
    {"Spawn", {"Idle", "Die"}},
    {"Idle", {"Run", "Dash", "JumpFall", "ComboAttack2", "Skill", "Modifier", "Die"}},
    {"Run", {"Idle", "Dash", "JumpFall", "ComboAttack2", "Modifier", "Die", "Skill"}},
    {"JumpFall", {"JumpFall", "Dash", "JumpAttack1", "Modifier", "Die", "Skill"}},
    {"Dash", {"JumpFall", "DashAttack1", "Modifier", "Die", "JumpAttack1", "Skill"}},
    {"DashAttack1", {"JumpFall", "Die", "Skill"}},
    {"JumpAttack1", {"JumpAttack2", "Modifier", "Die", "Skill", "Dash"}},
    {"JumpAttack2", {"Modifier", "Die", "Skill"}},
    {"ComboAttack1", {"ComboAttack2", "Run", "JumpFall", "Dash", "Die", "Modifier"}},
    {"ComboAttack2", {"ComboAttack3", "Run", "JumpFall", "Dash", "Die", "Modifier", "ComboAttack2", "Skill"}},
    {"ComboAttack3", {"ComboAttack4", "Run", "JumpFall", "Dash", "Die", "Modifier", "ComboAttack2", "Skill"}},
    {"ComboAttack4", {"ComboAttack2", "Die", "Modifier", "JumpFall", "Dash", "Skill"}},
    {"Modifier", {"Die", "Skill"}},
    {"Skill", {"Modifier", "Die"}},
};

// A path from "Idle": push the first, replace by the others.
using Path = std::vector<std::string>;

// A push keeps the current state beneath the new one, while a replacement takes its place in the
// history. From Idle, pushing Run and ComboAttack2 and then replacing by ComboAttack3 leaves Idle,
// Run, ComboAttack3. All pushes come first, so a path cannot push after a replacement.
void Walk(core::StateMachine& machine, const Path& pushes, const Path& replaces) {
    for (const std::string& name : pushes) machine.ChangeStateWithHistory(name);
    for (const std::string& name : replaces) machine.ReplaceCurrentStateBy(name);
}

// The monster's moves, as the designers wrote them down.
const HeroStateMachine::TransitionTable kMonsterTable = {
    {"Spawn", {"Idle", "Die"}},
    {"Idle", {"Run", "Skill", "Die", "Modifier"}},
    {"Run", {"Idle", "Skill", "Die", "Modifier"}},
    {"Skill", {"Idle", "Die", "Modifier"}},
    {"Modifier", {"Die"}},
};

// Every state of both machines allows exactly the moves of its row, among
// all the state names there are; a name in a row that no state has (the
// hero's "ComboAttack1") stays refused.
TEST(HeroStateMachine, EachStateOfBothMachinesAllowsExactlyItsRow) {
    // Compared first, because the loop below takes its expected rows from the tables in this file.
    // Both set-ups leave Spawn before the walk, so Spawn's row is covered by this comparison.
    EXPECT_EQ(HeroStateMachine::HeroTransitions(), kHeroTable);
    EXPECT_EQ(MonsterStateMachine::MonsterTransitions(), kMonsterTable);
    struct Case {
        bool monster;
        std::string state;
        Path pushes;
        Path replaces;
    };
    // Each path obeys the tables itself. Idle does not list DashAttack1, for example, so that case
    // pushes Dash and then replaces it by DashAttack1.
    const Case cases[] = {
        {false, "Idle", {}, {}},
        {false, "Run", {"Run"}, {}},
        {false, "JumpFall", {"JumpFall"}, {}},
        {false, "Dash", {"Dash"}, {}},
        {false, "DashAttack1", {"Dash"}, {"DashAttack1"}},
        {false, "JumpAttack1", {"JumpFall", "JumpAttack1"}, {}},
        {false, "JumpAttack2", {"JumpFall", "JumpAttack1"}, {"JumpAttack2"}},
        {false, "ComboAttack2", {"ComboAttack2"}, {}},
        {false, "ComboAttack3", {"ComboAttack2"}, {"ComboAttack3"}},
        {false, "ComboAttack4", {"ComboAttack2"}, {"ComboAttack3", "ComboAttack4"}},
        {false, "Modifier", {"Modifier"}, {}},
        {false, "Skill", {"Skill"}, {}},
        {false, "Die", {"Die"}, {}},
        {true, "Idle", {}, {}},
        {true, "Run", {"Run"}, {}},
        {true, "Skill", {"Skill"}, {}},
        {true, "Modifier", {"Modifier"}, {}},
        {true, "Die", {"Die"}, {}},
    };
    for (const auto& c : cases) {
        HeroMachineRig rig;
        // Done for every case, so that the walks into Skill find a defined skill already named by
        // the input.
        rig.DefineSkill("fireball");
        rig.input.skill = true;
        rig.input.skillId = "fireball";
        if (c.monster) {
            rig.machine = HeroStateMachine::Make<MonsterStateMachine>(rig.input, rig.animation, rig.movement, rig.event,
                                                                      rig.hero, *rig.character);
            // Raising the moment does not change the state by itself; the step after it does. Both
            // calls are needed to bring the monster from Spawn to Idle.
            rig.animation.Raise(AnimationMoment::SpawnAnimationEnd);
            rig.machine->Update(0.02f);
        } else {
            rig.MakeInIdle();
        }
        core::StateMachine& machine = rig.machine->Machine();
        Walk(machine, c.pushes, c.replaces);
        // Stops here if the walk ended elsewhere, since the comparison below would then use the
        // wrong row.
        ASSERT_EQ(machine.GetCurrentStateName(), c.state);
        const Names row = RowOf(c.monster ? kMonsterTable : kHeroTable, c.state);
        const char* which = c.monster ? "monster " : "hero ";
        for (const std::string& name : testing::EveryStateName()) {
            // Checks both directions: listed names must be allowed and all others refused. In
            // DashAttack1 that means yes to JumpFall, Die and Skill and no to Modifier. A state
            // may list itself, as JumpFall and ComboAttack2 do. Die has no row in either table, so
            // its cases expect a refusal for every name.
            const bool listed = std::find(row.begin(), row.end(), name) != row.end();
            EXPECT_EQ(machine.CanChangeTo(name), listed && name != "ComboAttack1") << which << c.state << " to " << name;
        }
    }
}

TEST(HeroStateMachine, RefusesWithTheCoreMachinesMessages) {
    struct Case {
        const char* what;
        std::function<void(core::StateMachine&)> move;
        Thrown error;
    };
    // The messages show the order of the checks. Idle's row does not list ComboAttack1 either, yet
    // the error says that the state is not defined, so existence is tested before permission.
    // Leaving Die for Idle names a known state and fails on Die's missing row instead.
    const Case cases[] = {
        {"a move the row forbids", [](core::StateMachine& m) { m.ChangeStateWithHistory("DashAttack1"); },
         {"InvalidOperationError", "Illegal state transition from Idle to DashAttack1"}},
        {"a state no generic hero has", [](core::StateMachine& m) { m.ChangeStateWithHistory("ComboAttack1"); },
         {"InvalidOperationError", "State 'ComboAttack1' is not defined"}},
        {"going back from the bottom", [](core::StateMachine& m) { m.GoBackToPreviousState(); },
         {"InvalidOperationError", "There isn't any state left to go back"}},
        {"leaving the dead by a change",
         [](core::StateMachine& m) {
             m.ChangeStateWithHistory("Die");
             m.ChangeStateWithHistory("Idle");
         },
         {"InvalidOperationError", "Transition table of state 'Die' is not defined"}},
    };
    for (const auto& c : cases) {
        HeroMachineRig rig;
        core::StateMachine& machine = rig.MakeInIdle().Machine();
        EXPECT_EQ(ThrownBy([&] { c.move(machine); }), c.error) << c.what;
    }
    // This monster is still in Spawn, as no animation end was raised. The row of Spawn lacks Dash
    // too, but the missing state is what gets reported.
    HeroMachineRig monster;
    auto machine = HeroStateMachine::Make<MonsterStateMachine>(monster.input, monster.animation, monster.movement,
                                                               monster.event, monster.hero, *monster.character);
    EXPECT_EQ(ThrownBy([&] { machine->Machine().ChangeStateWithHistory("Dash"); }),
              (Thrown{"InvalidOperationError", "State 'Dash' is not defined"}))
        << "a monster has no dash";
}

TEST(HeroStateMachine, StartsInSpawnWithTheSpawnAnimationPlaying) {
    HeroMachineRig rig;
    // Makes the animation's own updates appear in the call log, which the last check needs to
    // compare their place with that of PlayIdle.
    rig.animation.logUpdates = true;
    HeroStateMachine& machine = rig.Make();
    EXPECT_EQ(machine.GetCurrentStateName(), "Spawn");
    EXPECT_EQ(rig.Calls(), Names{"animation.PlaySpawn"}) << "before any update";
    // A step without the animation's end leaves the machine in Spawn.
    machine.Update(0.02f);
    EXPECT_THAT(machine.Machine().History(), ElementsAreArray(Names{"Spawn"}));
    rig.animation.Raise(AnimationMoment::SpawnAnimationEnd);
    // Clears PlaySpawn and the earlier update, so that the log holds the calls of the one step
    // that changes the state.
    rig.ClearCalls();
    machine.Update(0.02f);
    EXPECT_THAT(machine.Machine().History(), ElementsAreArray(Names{"Idle"}));
    EXPECT_EQ(rig.Calls(), (Names{"animation.PlayIdle", "animation.Update(0.02)"}))
        << "the animation steps after the state, also in a step that changed it";
}

TEST(HeroStateMachine, ListenersHearEveryChange) {
    HeroMachineRig rig;
    HeroStateMachine& machine = rig.Make();
    Names heard;
    // Writes each transition down as text, copying the names because a string_view does not own
    // what it points to. Pre ignores the resume flag, so only the post lines can show it. The
    // machine calls back into this object, so it has to exist for as long as transitions happen.
    struct Ear {
        Names& heard;
        void Pre(std::string_view from, std::string_view to, bool) { heard.push_back("pre " + std::string(from) + ">" + std::string(to)); }
        void Post(std::string_view from, std::string_view to, bool resume) {
            heard.push_back("post " + std::string(from) + ">" + std::string(to) + (resume ? " resumed" : ""));
        }
    } ear{heard};
    machine.ListenToPreStateTransition(core::StateMachine::TransitionListener(&ear, &Ear::Pre));
    machine.ListenToStateTransition(core::StateMachine::TransitionListener(&ear, &Ear::Post));
    rig.animation.Raise(AnimationMoment::SpawnAnimationEnd);
    machine.Update(0.02f);
    rig.input.run = true;
    machine.Update(0.02f);
    // Letting go of run makes the machine go back to the Idle beneath Run, which is why this is
    // the one change heard as resumed. Spawn to Idle was a replacement and Idle to Run a push.
    rig.input.run = false;
    machine.Update(0.02f);
    EXPECT_EQ(heard, (Names{"pre Spawn>Idle", "post Spawn>Idle", "pre Idle>Run", "post Idle>Run", "pre Run>Idle",
                            "post Run>Idle resumed"}));
}

TEST(HeroStateMachine, ChangeToIdleStateGoesBackUntilIdle) {
    struct Case {
        const char* what;
        Path pushes;
        Path replaces;
        Names history;
    };
    const Case cases[] = {
        {"a strike pushed from a run", {"Run", "ComboAttack2"}, {"ComboAttack3"}, {"Idle"}},
        {"already idle", {}, {}, {"Idle"}},
    };
    for (const auto& c : cases) {
        HeroMachineRig rig;
        HeroStateMachine& machine = rig.MakeInIdle();
        Walk(machine.Machine(), c.pushes, c.replaces);
        rig.ClearCalls();
        // The first case needs two steps back, from ComboAttack3 to Run and from Run to Idle.
        machine.ChangeToIdleState();
        EXPECT_THAT(machine.Machine().History(), ElementsAreArray(c.history)) << c.what;
        // A machine that is already idle must do nothing at all; going through Idle again would
        // show up as another PlayIdle.
        if (c.pushes.empty()) {
            EXPECT_EQ(rig.Calls(), Names{}) << c.what;
        }
    }
    // Spawn is the only entry in the history here. A plain step back from the bottom throws, but
    // this call has to end quietly and leave the state as it is.
    HeroMachineRig spawning;
    spawning.Make().ChangeToIdleState();
    EXPECT_THAT(spawning.machine->Machine().History(), ElementsAreArray(Names{"Spawn"})) << "nothing to go back to: it stops";
}

// A machine of two states pushed over each other 150 times, none of them
// "Idle": the way back gives up after 100 steps.
class SeesawMachine final : public HeroStateMachine {
public:
    // The key comes from HeroStateMachine::Make, which passes it ahead of the caller's own
    // arguments; the tests do not construct a machine directly.
    SeesawMachine(Key key, Animation& animation, skills::testing::CallLog& log)
        : HeroStateMachine(key, animation), log_(log) {}

protected:
    // Relies on log_, so it has to run after the constructor has finished. The starting state and
    // the defined "Up" are two separate objects with the same name, and the table allows nothing
    // but the change from one name to the other.
    void Start() override {
        StartWith(std::make_shared<testing::TraceState>("Up", log_));
        Machine().DefineState("Up", std::make_shared<testing::TraceState>("Up", log_));
        Machine().DefineState("Down", std::make_shared<testing::TraceState>("Down", log_));
        Machine().ShareTransitions(SharedTransitions({{"Up", {"Down"}}, {"Down", {"Up"}}}));
    }

private:
    skills::testing::CallLog& log_;
};

TEST(HeroStateMachine, ChangeToIdleStateGivesUpAfterAHundredSteps) {
    HeroMachineRig rig;
    auto machine = HeroStateMachine::Make<SeesawMachine>(rig.animation, rig.log);
    // The machine starts in Up, so even turns go Down and odd ones Up, as the table demands. With
    // the starting state, 150 pushes make 151 entries.
    for (int i = 0; i < 150; ++i) machine->Machine().ChangeStateWithHistory(i % 2 == 0 ? "Down" : "Up");
    ASSERT_EQ(machine->Machine().History().size(), 151u);
    machine->ChangeToIdleState();
    // 151 entries less the 100 steps back leave 51.
    EXPECT_EQ(machine->Machine().History().size(), 51u);
}

TEST(HeroStateMachine, AMissingMoveFailsTheMachinesMaking) {
    struct Case {
        std::string leftOut;
        std::string message;
    };
    const Case cases[] = {
        {"dash", "Dash has not been set"},
        {"jump", "Jump has not been set"},
        {"dashAttack", "Dash atk has not been set"},
        {"jumpAttack2", "Invalid order of 2"},
        {"combo3", "Invalid order of 3"},
    };
    for (const auto& c : cases) {
        HeroMachineRig rig;
        // Starts again from an empty set, so that EquipAll fills in everything except the move
        // named by the case. Single moves are reported as not set, numbered ones by their place:
        // without combo3 the message is "Invalid order of 3".
        rig.equippedSkills = skills::EquippedSkills();
        HeroMachineRig::EquipAll(rig.equippedSkills, c.leftOut);
        EXPECT_EQ(ThrownBy([&] { rig.Make(); }).message, c.message) << c.leftOut;
    }
}

TEST(HeroStateMachine, TheGenericHeroCastsNothingWhileHeldByCrowdControl) {
    HeroMachineRig rig;
    rig.DefineSkill("fireball");
    HeroStateMachine& machine = rig.MakeInIdle();
    // The table lists Skill under Modifier, so the transition as such is allowed. What keeps the
    // hero from casting is therefore the machine's behaviour in this state and not its table.
    machine.Machine().ChangeStateWithHistory("Modifier");
    rig.input.skill = true;
    rig.input.skillId = "fireball";
    machine.Update(0.02f);
    EXPECT_EQ(machine.GetCurrentStateName(), "Modifier");
    EXPECT_TRUE(rig.input.skill) << "the request stays pending";
    EXPECT_TRUE(rig.OngoingSkills().empty());
}

// The jump takes 0.2 s to its top; the generic hero turns to the fall
// animation 0.09 s before it, in the sixth step.
TEST(HeroStateMachine, TheJumpTurnsToTheFallAtTheMachinesOffset) {
    HeroMachineRig rig;
    rig.movement.jumpDuration = 0.2f;
    HeroStateMachine& machine = rig.MakeInIdle();
    EXPECT_FLOAT_EQ(machine.JumpToFallAnimationOffset(), 0.09f);
    rig.input.jump = true;
    machine.Update(0.02f);
    // JumpFall may follow itself in the table, so the request is withdrawn before the steps are
    // counted.
    rig.input.jump = false;
    ASSERT_EQ(machine.GetCurrentStateName(), "JumpFall");
    int steps = 0;
    // The fall is due at 0.2 - 0.09 = 0.11 s. Five steps reach 0.10 s and the sixth reaches 0.12
    // s; the step that entered JumpFall is not counted. The limit of 20 turns a fall that never
    // comes into a failed check instead of an endless loop.
    while (rig.log.Starting("animation.PlayJumpFall").empty() && steps < 20) {
        machine.Update(0.02f);
        ++steps;
    }
    EXPECT_EQ(steps, 6);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
