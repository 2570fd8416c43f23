// The machines of heroes 2, 3 (both forms) and 4, chosen by group and
// sub-id and driven on the recording fakes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "battle/control/Character2StateMachine.h"
#include "battle/control/Character3StateMachine.h"
#include "battle/control/Character3Sub2StateMachine.h"
#include "battle/control/Character4StateMachine.h"
#include "battle/control/HeroStateMachine.h"
#include "battle/templates/HeroStateMachineType.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/events/EventType.h"
#include "support/battle/control/ChannelledSkill.h"
#include "support/battle/control/HeroMachineRig.h"
#include "support/battle/control/MachineTables.h"
#include "support/battle/control/RigPrompts.h"
#include "support/core/LogCapture.h"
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
using CharacterState = skills::Character::CharacterState;

// Hero 2's jump skill starts its jump at this frame of the take-off.
constexpr int32_t kJumpEventFrame = 6;

// A hero of a group and sub-id on the recording fakes, its machine chosen
// by the shipped table. Besides the generic hero's moves it has a second
// jump ("jump2") and a jump whose skill record has its jump event at
// kJumpEventFrame.
class VariantRig : public HeroMachineRig {
public:
    VariantRig(int32_t group, int32_t sub) : group(group), sub(sub) {
        // Equips the whole set of moves in three parts. EquipAll alone leaves the second jump
        // unset, and hero 3's machine cannot be made without one, so "jump2" is defined as a skill
        // and added by hand.
        DefineSkill("jump2");
        equippedSkills = skills::EquippedSkills();
        EquipAll(equippedSkills, "jump");
        // The jump EquipAll gives by itself has no jump event, and hero 2's machine refuses such a
        // jump when it is made. This one brings its own record with the event at frame 6.
        equippedSkills.AddJump(JumpWithEventAt(kJumpEventFrame));
        equippedSkills.Add2ndJump(Slot("jump2"));
    }

    // Builds the "jump" skill with two events in its record: a damage event at frame 2, then the
    // jump event at the given frame. The damage event comes first so that the two can be told
    // apart: code that took the first entry, whatever its type, would start hero 2's take-off at 2
    // and not at 6.
    static skills::EquippedSkills::Slot JumpWithEventAt(int32_t frame) {
        auto config = std::make_shared<skills::SkillConfig>();
        for (const auto& [type, at] : {std::pair{skills::EventType::Damage, 2}, std::pair{skills::EventType::Jump, frame}}) {
            // The reference points into the vector and is good only until the next emplace_back,
            // which may move the entries. It is filled in and dropped within one turn of the loop.
            skills::EventFrameConfig& entry = config->eventFrameConfigs.emplace_back();
            entry.eventType = static_cast<int32_t>(type);
            entry.frame = at;
        }
        return std::make_shared<const skills::EquippedSkill>("jump", ComboAttackState::IgnoreInputWindow{},
                                                             ComboAttackState::AnimationFrame{0.1f, 0.1f, 0.1f},
                                                             std::move(config));
    }

    // Looks up the factory for this group and sub-id and calls it with the rig's fakes. The
    // equipped moves are handed over at this point, so a test that wants others must change
    // equippedSkills before calling this.
    HeroStateMachine& Make() {
        machine = HeroStateMachineType::Shipped().Find(group, sub)(input, animation, movement, event, hero,
                                                                   *character, equippedSkills);
        return *machine;
    }
    // Past the spawn animation, where the machine has one; in "Idle".
    HeroStateMachine& MakeInIdle() {
        Make();
        // Raising the moment only reports that the animation is over; the update after it lets the
        // machine act on it and enter "Idle". The arcane form is in "Idle" as soon as it is made
        // and skips both.
        if (machine->GetCurrentStateName() == "Spawn") {
            animation.Raise(AnimationMoment::SpawnAnimationEnd);
            machine->Update(0.02f);
        }
        return *machine;
    }
    // Advances the machine by 0.02 s a step, so Step(11) plays 0.22 s. Durations in the tests
    // below are turned into step counts with this value.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) machine->Update(0.02f);
    }
    std::string_view State() const { return machine->GetCurrentStateName(); }
    const core::StateMachine::HistoryNames& History() const { return machine->Machine().History(); }

    int32_t group;
    int32_t sub;
};

struct Variant {
    int32_t group;
    int32_t sub;
    const char* name;
};

// Hero 3's arcane form is the one entry with sub-id 2; tests pick it out by that, and both of hero
// 3's forms by group 3.
const Variant kVariants[] = {
    {1, 1, "hero 1"}, {2, 1, "hero 2"}, {3, 1, "hero 3"}, {3, 2, "hero 3's arcane form"}, {4, 1, "hero 4"},
};

TEST(HeroVariantMachines, EachGroupAndSubIdFightsWithItsMachine) {
    struct Case {
        int32_t group;
        int32_t sub;
        // A reference, because type_info cannot be copied. The object a typeid expression names
        // lives until the program ends, so the table may refer to it.
        const std::type_info& machine;
    };
    // The sub-ids 9, 3 and 6 show that groups 1, 2 and 4 give their one machine for other sub-ids
    // too. In group 3 the sub-id decides between two machines.
    const Case cases[] = {
        {1, 1, typeid(HeroStateMachine)},
        {1, 9, typeid(HeroStateMachine)},
        {2, 1, typeid(Character2StateMachine)},
        {2, 3, typeid(Character2StateMachine)},
        {3, 2, typeid(Character3Sub2StateMachine)},
        {3, 1, typeid(Character3StateMachine)},
        {4, 1, typeid(Character4StateMachine)},
        {4, 6, typeid(Character4StateMachine)},
    };
    for (const Case& c : cases) {
        VariantRig rig(c.group, c.sub);
        HeroStateMachine& machine = rig.Make();
        // On a reference to a polymorphic object typeid gives the dynamic type, so a derived
        // machine does not pass for the generic HeroStateMachine.
        EXPECT_EQ(typeid(machine), c.machine) << c.group << "_" << c.sub;
    }
    struct Refusal {
        int32_t group;
        int32_t sub;
        const char* message;
    };
    // Group 3 is known, so its message names the sub-id as well; for an unknown group the message
    // stops at the group.
    const Refusal refusals[] = {
        {3, 3, "Undefined state machine for char of group 3 sub 3"},
        {3, 0, "Undefined state machine for char of group 3 sub 0"},
        {5, 1, "Undefined state machine for char of group 5"},
        {0, 1, "Undefined state machine for char of group 0"},
    };
    for (const Refusal& r : refusals) {
        // The lookup itself throws: no factory is called here, so a wrong id is reported before
        // any part of a machine is made.
        EXPECT_EQ(ThrownBy([&] { HeroStateMachineType::Shipped().Find(r.group, r.sub); }),
                  (Thrown{"ArgumentError", r.message}));
    }
}


// The variants' moves, as the designers wrote them down.
const HeroStateMachine::TransitionTable kHero2Table = {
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
    {"Modifier", {"Die"}},
    {"Skill", {"Modifier", "Die"}},
};
// Differs from hero 2's table in the "ComboAttack1" row alone, which here allows "Skill" too. No
// machine below defines "ComboAttack1", so that difference shows only where the whole tables are
// compared.
const HeroStateMachine::TransitionTable kHero3Table = {
    {"Spawn", {"Idle", "Die"}},
    {"Idle", {"Run", "Dash", "JumpFall", "ComboAttack2", "Skill", "Modifier", "Die"}},
    {"Run", {"Idle", "Dash", "JumpFall", "ComboAttack2", "Modifier", "Die", "Skill"}},
    {"JumpFall", {"JumpFall", "Dash", "JumpAttack1", "Modifier", "Die", "Skill"}},
    {"Dash", {"JumpFall", "DashAttack1", "Modifier", "Die", "JumpAttack1", "Skill"}},
    {"DashAttack1", {"JumpFall", "Die", "Skill"}},
    {"JumpAttack1", {"JumpAttack2", "Modifier", "Die", "Skill", "Dash"}},
    {"JumpAttack2", {"Modifier", "Die", "Skill"}},
    {"ComboAttack1", {"ComboAttack2", "Run", "JumpFall", "Dash", "Die", "Modifier", "JumpFall", "Skill"}},
    {"ComboAttack2", {"ComboAttack3", "Run", "JumpFall", "Dash", "Die", "Modifier", "ComboAttack2", "Skill"}},
    {"ComboAttack3", {"ComboAttack4", "Run", "JumpFall", "Dash", "Die", "Modifier", "ComboAttack2", "Skill"}},
    {"ComboAttack4", {"ComboAttack2", "Die", "Modifier", "JumpFall", "Dash", "Skill"}},
    {"Modifier", {"Die"}},
    {"Skill", {"Modifier", "Die"}},
};

// Hero 3's table with "Dash" taken out of the "JumpAttack1" row. The arcane form does not have
// that state, so, again, only the comparison of whole tables sees the change.
HeroStateMachine::TransitionTable Hero3Sub2Table() {
    HeroStateMachine::TransitionTable table = kHero3Table;
    for (auto& row : table) {
        if (row.first == "JumpAttack1") row.second = {"JumpAttack2", "Modifier", "Die", "Skill"};
    }
    return table;
}

// How a state is reached from "Idle": each step a push (true) or a replace.
using Path = std::vector<std::pair<std::string, bool>>;
// A push keeps the state below in the history and a replace drops it: the path to "JumpAttack2"
// leaves "Idle", "JumpFall", "JumpAttack2", with "JumpAttack1" gone. "Spawn" has no path, since no
// row leads back to it; its own row is covered by the comparison of tables.
const std::vector<std::pair<std::string, Path>> kPaths = {
    {"Idle", {}},
    {"Run", {{"Run", true}}},
    {"JumpFall", {{"JumpFall", true}}},
    {"Dash", {{"Dash", true}}},
    {"DashAttack1", {{"Dash", true}, {"DashAttack1", false}}},
    {"JumpAttack1", {{"JumpFall", true}, {"JumpAttack1", true}}},
    {"JumpAttack2", {{"JumpFall", true}, {"JumpAttack1", true}, {"JumpAttack2", false}}},
    {"ComboAttack2", {{"ComboAttack2", true}}},
    {"ComboAttack3", {{"ComboAttack2", true}, {"ComboAttack3", false}}},
    {"ComboAttack4", {{"ComboAttack2", true}, {"ComboAttack3", false}, {"ComboAttack4", false}}},
    {"Modifier", {{"Modifier", true}}},
    {"Skill", {{"Skill", true}}},
    {"Die", {{"Die", true}}},
};

// Every state each variant defines allows exactly the moves of its row
// among the states the machine has; the arcane form has no spawn, jump or
// attack states.
TEST(HeroVariantMachines, EachStateAllowsExactlyItsRowAmongTheStatesItsMachineHas) {
    // The tables are compared whole first, so rows of states that a machine lacks are checked too.
    // Hero 4 has no table of its own here and is held to the generic hero's transitions further
    // down.
    EXPECT_EQ(Character2StateMachine::Character2Transitions(), kHero2Table);
    EXPECT_EQ(Character3StateMachine::Character3Transitions(), kHero3Table);
    EXPECT_EQ(Character3Sub2StateMachine::Character3Sub2Transitions(), Hero3Sub2Table());
    // The states of a machine with the full set of moves. "ComboAttack1" is absent although the
    // tables have a row for it, and the loop over IsDefined below holds the machines to that.
    const Names generic = {"Spawn",       "Idle",        "Run",          "Dash",         "JumpFall",
                           "DashAttack1", "JumpAttack1", "JumpAttack2",  "ComboAttack2", "ComboAttack3",
                           "ComboAttack4", "Skill",      "Modifier",     "Die"};
    struct Case {
        int32_t group;
        int32_t sub;
        HeroStateMachine::TransitionTable table;
        Names defined;
    };
    const Case cases[] = {
        {2, 1, kHero2Table, generic},
        {3, 1, kHero3Table, generic},
        {3, 2, Hero3Sub2Table(), {"Idle", "Run", "Dash", "Skill", "Modifier", "Die"}},
        {4, 1, HeroStateMachine::HeroTransitions(), generic},
    };
    for (const Case& c : cases) {
        // This rig serves only to ask which states exist. The check goes both ways: a missing
        // state and an extra one both fail.
        VariantRig probe(c.group, c.sub);
        probe.MakeInIdle();
        for (const std::string& name : testing::EveryStateName()) {
            const bool defined = std::find(c.defined.begin(), c.defined.end(), name) != c.defined.end();
            EXPECT_EQ(probe.machine->Machine().IsDefined(name), defined) << c.group << "_" << c.sub << " " << name;
        }
        for (const auto& [state, path] : kPaths) {
            if (std::find(c.defined.begin(), c.defined.end(), state) == c.defined.end()) continue;
            // A new rig for each state, because the moves made along a path stay in the machine's
            // history and would change where the next path starts.
            VariantRig rig(c.group, c.sub);
            rig.DefineSkill("fireball");
            // The request is already pending when the path to "Skill" enters that state directly,
            // without an update that would react to the key.
            testing::PressSkill(rig, "fireball");
            core::StateMachine& machine = rig.MakeInIdle().Machine();
            // The moves are made on the core machine itself, with no update in between, so neither
            // input nor elapsed time can lead the machine elsewhere.
            for (const auto& [name, push] : path) {
                if (push)
                    machine.ChangeStateWithHistory(name);
                else
                    machine.ReplaceCurrentStateBy(name);
            }
            // Stops here if the path ended in another state, since the row compared below would
            // then belong to the wrong one.
            ASSERT_EQ(machine.GetCurrentStateName(), state);
            const Names row = RowOf(c.table, state);
            for (const std::string& name : testing::EveryStateName()) {
                // A row may name states that the machine lacks, and those must be refused. The
                // arcane form's "Idle" row lists "JumpFall" and "ComboAttack2", yet only "Run",
                // "Dash", "Skill", "Modifier" and "Die" remain allowed.
                const bool allowed = std::find(row.begin(), row.end(), name) != row.end() &&
                                     std::find(c.defined.begin(), c.defined.end(), name) != c.defined.end();
                EXPECT_EQ(machine.CanChangeTo(name), allowed)
                    << c.group << "_" << c.sub << " " << state << " to " << name;
            }
        }
    }
}

// The skills each variant may cast while held by crowd control: hero 4 the
// one skill of its white list, the others none; the request stays pending.
TEST(HeroVariantMachines, UnderCrowdControlOnlyHero4CastsItsOneSkill) {
    // The cases below spell the id out, so it is pinned first; if the constant changed, this line
    // would say so before the cases fail.
    EXPECT_EQ(Character4StateMachine::SkillCastableUnderCrowdControl(), "4_1_1007");
    struct Case {
        int32_t group;
        int32_t sub;
        const char* skillId;
        bool casts;
    };
    // Hero 1 is given hero 4's skill to show that the id alone is not enough: the permission
    // belongs to hero 4's machine. Hero 4's other skill shows that the permission does not cover
    // all of its skills.
    const Case cases[] = {
        {1, 1, "4_1_1007", false}, {2, 1, "2_1_1001", false}, {3, 1, "3_1_1001", false},
        {3, 2, "3_2_1001", false}, {4, 1, "4_1_1007", true},  {4, 1, "4_1_1001", false},
    };
    for (const Case& c : cases) {
        VariantRig rig(c.group, c.sub);
        rig.DefineSkill(c.skillId);
        rig.MakeInIdle();
        // The stun gets a step of its own before the key is pressed. It is then the "Modifier"
        // state that meets the request, not "Idle", which would be free to cast it.
        ChangeCrowdControl(rig, CharacterState::Stun);
        rig.Step();
        ASSERT_EQ(rig.State(), "Modifier") << c.group << "_" << c.sub;
        testing::PressSkill(rig, c.skillId);
        rig.Step();
        EXPECT_EQ(rig.State(), c.casts ? "Skill" : "Modifier") << c.group << "_" << c.sub << " " << c.skillId;
        // The flag is cleared when the request is consumed by a cast and stays set when it is
        // refused, so it must be the opposite of the expected cast.
        EXPECT_EQ(rig.input.skill, !c.casts) << c.group << "_" << c.sub << " " << c.skillId;
        EXPECT_EQ(!rig.log.Starting(std::string("character.CastSkill(") + c.skillId).empty(), c.casts);
    }
}

// The fall animation starts this many steps into a jump that takes 0.615 s
// to its top: 0.09 s before the top for most, 0.4 s for hero 4.
TEST(HeroVariantMachines, TheJumpTurnsToTheFallAtEachMachinesOffset) {
    struct Case {
        int32_t group;
        int32_t sub;
        float offset;
        int steps;
    };
    // The fall is due at 0.615 - 0.09 = 0.525 s, which 26 steps (0.52 s) miss and 27 (0.54 s)
    // pass. For hero 4 it is due at 0.215 s, between 10 steps (0.20 s) and 11 (0.22 s). Both times
    // lie between two steps, so float rounding cannot shift the count. The arcane form is left out
    // because it cannot jump.
    const Case cases[] = {{1, 1, 0.09f, 27}, {2, 1, 0.09f, 27}, {3, 1, 0.09f, 27}, {4, 1, 0.4f, 11}};
    for (const Case& c : cases) {
        VariantRig rig(c.group, c.sub);
        rig.movement.jumpDuration = 0.615f;
        HeroStateMachine& machine = rig.MakeInIdle();
        rig.input.jump = true;
        rig.Step();
        // The key is released after the step that starts the jump, so the loop below measures one
        // jump. That first step is not counted.
        rig.input.jump = false;
        ASSERT_EQ(rig.State(), "JumpFall");
        int steps = 0;
        // The limit of 40 steps lies well past the longest expected count; a fall that never
        // starts ends in a failed comparison and not in an endless loop.
        while (rig.log.Starting("animation.PlayJumpFall").empty() && steps < 40) {
            rig.Step();
            ++steps;
        }
        EXPECT_EQ(steps, c.steps) << c.group << "_" << c.sub;
        EXPECT_FLOAT_EQ(machine.JumpToFallAnimationOffset(), c.offset) << c.group << "_" << c.sub;
    }
}

// Every machine runs its core machine and then the animation, once a step,
// also in a step that changed the state.
TEST(HeroVariantMachines, EveryMachineStepsTheAnimationOnceAfterItsState) {
    for (const Variant& v : kVariants) {
        VariantRig rig(v.group, v.sub);
        // The fake does not record its updates by default, which lets other tests compare the
        // calls of a step exactly. Here the updates are what is looked for.
        rig.animation.logUpdates = true;
        rig.MakeInIdle();
        // Drops the calls of the making and of the step that ended the spawn, leaving those of the
        // one step that follows.
        rig.ClearCalls();
        rig.input.run = true;
        rig.Step();
        EXPECT_EQ(rig.State(), "Run") << v.name;
        const Names calls = rig.Calls();
        ASSERT_FALSE(calls.empty()) << v.name;
        // Being last shows that the state had made its calls before the animation advanced; the
        // count below rules out a second update in the same step.
        EXPECT_EQ(calls.back(), "animation.Update(0.02)") << v.name;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "animation.Update(0.02)"), 1) << v.name;
    }
}

// Heroes 2 and 3 start in the decorated "Spawn": one spawn animation, the
// listeners of one machine, and a death during the spawn is seen.
TEST(HeroVariantMachines, HeroesWithASpawnStartInItsDecoratedState) {
    for (const Variant& v : kVariants) {
        // The arcane form has no "Spawn" and is covered by the next test.
        if (v.sub == 2) continue;
        VariantRig rig(v.group, v.sub);
        rig.Make();
        EXPECT_EQ(rig.State(), "Spawn") << v.name;
        // No step has been run yet: the machine enters "Spawn" and asks for its animation while it
        // is being made. A second request or subscription would mean that the state was entered
        // twice or that another machine's listeners were left behind.
        EXPECT_EQ(rig.Calls(), Names{"animation.PlaySpawn"}) << v.name << ": one spawn request";
        EXPECT_EQ(rig.animation.SubscriptionCount(), 1u) << v.name << ": the spawn's end only";
        EXPECT_EQ(rig.event.SubscriptionCount(), 1u) << v.name << ": the spawn's death decorator only";
        rig.event.Dies();
        rig.Step();
        // "Idle" stands below "Die" although the hero never stood: the death leaves a state in the
        // history to return to.
        EXPECT_THAT(rig.History(), ElementsAreArray(Names{"Idle", "Die"})) << v.name << ": death in spawn";
        EXPECT_FALSE(rig.log.Starting("animation.PlayDie").empty()) << v.name;
    }
}

// The arcane form starts standing, its decorators at work from the first
// step; a jump or an attack, for which it has no state, is ignored.
TEST(HeroVariantMachines, TheArcaneFormStartsInItsDecoratedIdle) {
    {
        VariantRig rig(3, 2);
        // Made but not stepped: the machine is already in "Idle" and has asked for its animation.
        rig.Make();
        EXPECT_THAT(rig.History(), ElementsAreArray(Names{"Idle"}));
        EXPECT_EQ(rig.Calls(), Names{"animation.PlayIdle"});
    }
    struct Case {
        const char* what;
        std::function<void(VariantRig&)> act;
        Names history;
    };
    const Case cases[] = {
        {"a jump", [](VariantRig& r) { r.input.jump = true; }, {"Idle"}},
        {"an attack", [](VariantRig& r) { r.input.attack = true; }, {"Idle"}},
        {"a death", [](VariantRig& r) { r.event.Dies(); }, {"Idle", "Die"}},
        {"crowd control", [](VariantRig& r) { ChangeCrowdControl(r, CharacterState::Stun); }, {"Idle", "Modifier"}},
        {"a skill",
         [](VariantRig& r) {
             // The skill is defined after the machine was made, which works here because it is
             // cast by its id only in the step that follows.
             r.DefineSkill("3_2_1001");
             testing::PressSkill(r, "3_2_1001");
         },
         {"Idle", "Skill"}},
        {"a dash", [](VariantRig& r) { r.input.dash = true; }, {"Idle", "Dash"}},
    };
    for (const Case& c : cases) {
        VariantRig rig(3, 2);
        rig.Make();
        // Acts between the making and the first update, so a decorator that began to work only
        // after one step would miss it.
        c.act(rig);
        // {"none", ""} is the answer for a call that throws nothing. It matters for the jump and
        // the attack: asking the core machine for an undefined state is an error, so the request
        // must be dropped before it gets there.
        EXPECT_EQ(ThrownBy([&] { rig.Step(); }), (Thrown{"none", ""})) << c.what;
        EXPECT_THAT(rig.History(), ElementsAreArray(c.history)) << c.what << " in the first step";
    }
    VariantRig running(3, 2);
    running.Make();
    running.input.run = true;
    running.Step();
    // "Run" handles its input apart from "Idle", so the same two keys are tried there as well,
    // with the run key still held.
    running.input.jump = true;
    running.input.attack = true;
    running.Step();
    EXPECT_THAT(running.History(), ElementsAreArray(Names{"Idle", "Run"})) << "a running form ignores them too";
}

// What each machine's making needs of the equipped moves.
TEST(HeroVariantMachines, AMissingMoveFailsTheMaking) {
    struct Case {
        int32_t group;
        int32_t sub;
        std::function<void(skills::EquippedSkills&)> equip;
        Thrown error;
    };
    // EquipAll without more: a full set but for the second jump, which hero 3's first form asks
    // for.
    const auto withoutSecondJump = [](skills::EquippedSkills& e) {
        e = skills::EquippedSkills();
        HeroMachineRig::EquipAll(e);
    };
    // The least the arcane form can be made with; its case expects no error, and the empty set
    // after it fails on the dash.
    const auto onlyTheDash = [](skills::EquippedSkills& e) {
        e = skills::EquippedSkills();
        e.AddDash(HeroMachineRig::Slot("dash"));
    };
    // The same set of moves as withoutSecondJump, under the name of what hero 2 finds wanting in
    // it: its jump has no jump event.
    const auto jumpWithoutItsEvent = [](skills::EquippedSkills& e) {
        e = skills::EquippedSkills();
        HeroMachineRig::EquipAll(e);
    };
    const Case cases[] = {
        {3, 1, withoutSecondJump, {"InvalidOperationError", "secondJump has not been set"}},
        {2, 1, jumpWithoutItsEvent, {"InvalidOperationError", "Jump skill jump has no jump event frame"}},
        {3, 2, onlyTheDash, {"none", ""}},
        {3, 2, [](skills::EquippedSkills& e) { e = skills::EquippedSkills(); },
         {"InvalidOperationError", "Dash has not been set"}},
        {4, 1, [](skills::EquippedSkills& e) { e = skills::EquippedSkills(); },
         {"InvalidOperationError", "Dash has not been set"}},
    };
    for (const Case& c : cases) {
        // Created before the machine, so that it is listening when the making fails, and anew for
        // each case, so that no earlier error can satisfy the check below.
        test_support::LogCapture log;
        VariantRig rig(c.group, c.sub);
        // Replaces what the rig's constructor equipped; this has to happen before Make, which
        // reads the set.
        c.equip(rig.equippedSkills);
        EXPECT_EQ(ThrownBy([&] { rig.Make(); }), c.error) << c.group << "_" << c.sub;
        if (c.group == 3 && c.sub == 2 && !c.error.message.empty()) {
            EXPECT_TRUE(log.HasError(c.error.message)) << "the arcane form logs its failure as well";
        }
    }
}

// Hero 2 jumping out of a dash starts the take-off at its jump skill's
// jump frame; a jump from standing starts it at the beginning.
TEST(HeroVariantMachines, Hero2JumpingOutOfADashSkipsTheJumpSkillsTakeOffFrames) {
    struct Case {
        int32_t group;
        bool fromDash;
        const char* takeOff;
    };
    // 6 is kJumpEventFrame, the frame of the jump event in the rig's "jump" record. The third case
    // shows that the dash alone does not move the start: the generic hero has the same record and
    // still begins at 0.
    const Case cases[] = {
        {2, true, "animation.PlayJump(6)"},
        {2, false, "animation.PlayJump(0)"},
        {1, true, "animation.PlayJump(0)"},
    };
    for (const Case& c : cases) {
        VariantRig rig(c.group, 1);
        rig.MakeInIdle();
        if (c.fromDash) {
            rig.input.dash = true;
            rig.Step();
            // Released as soon as the dash has begun, so the jump pressed next is the one key held
            // while the dash is still on.
            rig.input.dash = false;
            ASSERT_EQ(rig.State(), "Dash");
        }
        rig.input.jump = true;
        rig.Step();
        EXPECT_EQ(rig.State(), "JumpFall");
        // Compares the whole list of take-offs, so a second one in the same step would fail as
        // well.
        EXPECT_EQ(rig.log.Starting("animation.PlayJump("), Names{c.takeOff}) << c.group << (c.fromDash ? " from a dash" : "");
    }
}

// The states a machine entered, in order.
Names StatesEntered(VariantRig& rig, const std::function<void()>& play) {
    struct Ear {
        Names entered;
        // A return to a state lower in the history is noted like any other change, so "JumpFall"
        // shows up again when a jump attack ends. The name is copied into a string, because the
        // view need not outlive the call.
        void Heard(std::string_view, std::string_view to, bool) { entered.emplace_back(to); }
    } ear;
    rig.machine->ListenToStateTransition(core::StateMachine::TransitionListener(&ear, &Ear::Heard));
    play();
    return ear.entered;
}

// Attack held from take-off on: the first jump attack chains into the
// second, which for hero 2 starts no further attack and falls on, and for
// the generic hero leaves the jump too.
TEST(HeroVariantMachines, Hero2sSecondJumpAttackChainsNoFurther) {
    struct Case {
        int32_t group;
        Names entered;
    };
    // Both heroes come back to "JumpFall" after the second attack. Hero 2 stays there to the end
    // of the play, while the generic hero goes on to "Idle".
    const Case cases[] = {
        {2, {"JumpFall", "JumpAttack1", "JumpAttack2", "JumpFall"}},
        {1, {"JumpFall", "JumpAttack1", "JumpAttack2", "JumpFall", "Idle"}},
    };
    for (const Case& c : cases) {
        VariantRig rig(c.group, 1);
        // Keeps the hero off the ground for the whole play, so that a landing does not cut the
        // chain of attacks short.
        rig.movement.inTheAir = true;
        rig.MakeInIdle();
        const Names entered = StatesEntered(rig, [&] {
            rig.input.jump = true;
            rig.Step();
            rig.input.jump = false;
            rig.input.attack = true;
            // Stops at the moment "JumpAttack2" begins, so the steps after it are counted from
            // there. The limit of 40 keeps a broken chain from looping for ever.
            for (int step = 0; step < 40 && rig.State() != "JumpAttack2"; ++step) rig.Step();
            // Through the second attack's 0.2 s of startup and active time.
            rig.Step(11);
            rig.input.attack = false;
            rig.Step(20);
        });
        EXPECT_EQ(entered, c.entered) << "hero " << c.group;
        // Attack was still held for 0.22 s after the second attack began; one cast in all shows
        // that the held key did not repeat it.
        EXPECT_EQ(rig.log.Starting("character.CastSkill(jumpAttack2)").size(), 1u) << "hero " << c.group;
    }
}

// A jump resumed under one of the air skills' animations waits for it to end
// before the fall loop: hero 2 queues the loop, the generic hero starts it.
TEST(HeroVariantMachines, Hero2QueuesTheFallBehindTheAirSkillsAnimations) {
    struct Case {
        int32_t group;
        const char* playing;
        const char* fall;
    };
    // "Skill1" shows that hero 2 queues the loop only behind certain animations, and the last case
    // that the generic hero does not queue it even behind one of those.
    const Case cases[] = {
        {2, "Skill3_Air", "animation.QueueAnimation(Fall_Loop)"},
        {2, "Skill4_Air", "animation.QueueAnimation(Fall_Loop)"},
        {2, "Skill1", "animation.PlayFallLoop"},
        {1, "Skill3_Air", "animation.PlayFallLoop"},
    };
    for (const Case& c : cases) {
        VariantRig rig(c.group, 1);
        rig.DefineSkill("fireball");
        rig.movement.inTheAir = true;
        rig.MakeInIdle();
        rig.input.jump = true;
        rig.Step();
        rig.input.jump = false;
        testing::PressSkill(rig, "fireball");
        rig.Step();
        ASSERT_THAT(rig.History(), ElementsAreArray(Names{"Idle", "JumpFall", "Skill"})) << c.group << " " << c.playing;
        // Sets by hand what the fake reports as playing, before the step that leaves "Skill", so
        // that the resumed jump finds this animation still running.
        rig.animation.current = c.playing;
        rig.Step();
        ASSERT_THAT(rig.History(), ElementsAreArray(Names{"Idle", "JumpFall"})) << c.group << " " << c.playing;
        // The step above only returned to "JumpFall". Clearing its calls leaves the choice of the
        // fall animation, made in the next step, as the one call to compare.
        rig.ClearCalls();
        rig.Step();
        EXPECT_EQ(rig.Calls(), Names{c.fall}) << c.group << " " << c.playing;
    }
}

// A jump made in the air casts hero 3's second-jump skill; the other heroes
// cast their jump again.
TEST(HeroVariantMachines, Hero3sSecondJumpCastsItsOwnSkill) {
    for (const auto& [group, second] : {std::pair{3, "character.CastSkill(jump2)"},
                                        std::pair{2, "character.CastSkill(jump)"},
                                        std::pair{1, "character.CastSkill(jump)"}}) {
        VariantRig rig(group, 1);
        rig.movement.inTheAir = true;
        rig.MakeInIdle();
        rig.input.jump = true;
        rig.Step();
        rig.input.jump = false;
        // The key is up for six steps (0.12 s), so the next press counts as a new one, made while
        // the hero is still in the jump.
        rig.Step(6);
        // Drops the cast of the first jump, which would otherwise appear in the list before the
        // second.
        rig.ClearCalls();
        rig.input.jump = true;
        rig.Step();
        EXPECT_EQ(rig.log.Starting("character.CastSkill("), Names{second}) << "hero " << group;
    }
}

// Only hero 3's first form chains the arcane skills around "Skill": a ray
// pressed during the arcane dash cuts it and is cast in its place.
TEST(HeroVariantMachines, Hero3sSkillStateChainsTheArcaneSkills) {
    for (const auto& [group, cuts] : {std::pair{3, true}, std::pair{1, false}, std::pair{2, false}}) {
        VariantRig rig(group, 1);
        // Five seconds is far longer than the two steps played here, so if the skill is no longer
        // ongoing it was cut and did not run out.
        rig.DefineSkill("3_2_10", 5.0f);
        testing::DefineChannelledSkill(rig, "3_2_1001", {.duration = 1.0f, .channelingDuration = 1.0f});
        rig.MakeInIdle();
        testing::PressSkill(rig, "3_2_10");
        rig.Step();
        ASSERT_THAT(rig.History(), ElementsAreArray(Names{"Idle", "Skill"})) << "hero " << group;
        testing::PressSkill(rig, "3_2_1001");
        rig.ClearCalls();
        rig.Step();
        const Names ongoing = rig.OngoingSkills();
        // Both halves are needed: the dash must be gone and the ray cast exactly once. For the
        // other heroes the dash goes on and the ray is not cast at all.
        EXPECT_EQ(std::find(ongoing.begin(), ongoing.end(), "3_2_10") == ongoing.end(), cuts) << "hero " << group;
        EXPECT_EQ(rig.log.Starting("character.CastSkill(3_2_1001)").size(), cuts ? 1u : 0u) << "hero " << group;
    }
}

// Hero 3's dash, in both forms, lasts its startup and active time (0.2 s
// here); the others' last until the dash movement ends.
TEST(HeroVariantMachines, EachMachinesDashEndsAsItsKindDoes) {
    for (const Variant& v : kVariants) {
        const bool timed = v.group == 3;
        VariantRig rig(v.group, v.sub);
        // The skill is made to last 5 s, so its own length cannot end the dash within this test.
        rig.DefineSkill("dash", 5.0f);
        rig.MakeInIdle();
        rig.input.dash = true;
        rig.Step();
        // Released so that a hero who is back in "Idle" does not start another dash.
        rig.input.dash = false;
        ASSERT_EQ(rig.State(), "Dash") << v.name;
        // 12 steps are 0.24 s, just past the 0.2 s after which hero 3's dash is over. The others
        // must still be dashing, because no end of the movement has been reported yet.
        rig.Step(12);
        EXPECT_EQ(rig.State(), timed ? "Idle" : "Dash") << v.name;
        // Ends the dash for the other heroes. Hero 3 is already standing, and the late event must
        // leave it so.
        rig.event.DashEnds();
        rig.Step();
        EXPECT_EQ(rig.State(), "Idle") << v.name;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
