/*
 * Runs the complete hero machine, with its real states and decorators, and checks the state
 * history while a channelled skill interrupts a strike or a jump. The fixture defines the skill
 * and starts in "Idle"; tests then set input flags, call Step and read the history from the bottom
 * state to the current one. What happens below "Skill" is the point: a strike is removed, a jump
 * stays and is resumed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/control/HeroStateMachine.h"
#include "battle/control/StateName.h"
#include "core/fsm/StateMachine.h"
#include "support/battle/control/ChannelledSkill.h"
#include "support/battle/control/HeroMachineRig.h"
#include "support/battle/control/RigPrompts.h"
#include <gmock/gmock.h>

using ::testing::ElementsAreArray;

namespace battle::testing {
namespace GAME_FILE_LOCAL {

using Names = std::vector<std::string>;

// The decorators around the generic hero's real states.
class DecoratorsOnTheHero : public ::testing::Test {
protected:
    DecoratorsOnTheHero() {
        DefineChannelledSkill(rig, "fireball", {.duration = 0.3f, .channelingDuration = 0.3f});
        rig.MakeInIdle();
    }

    // The machine moves first, so a skill cast in this step also gets its first 0.02 s in it.
    void Step() {
        rig.machine->Update(0.02f);
        rig.character->Update(0.02f);
    }
    void StepWhileIn(std::string_view state) {
        // The limit of 100 steps, or 2 s, lets a state that never ends show up as a wrong history
        // instead of a hang. The 0.3 s skill needs about 15.
        for (int step = 0; step < 100 && rig.machine->GetCurrentStateName() == state; ++step) Step();
    }
    const core::StateMachine::HistoryNames& History() const { return rig.machine->Machine().History(); }

    HeroMachineRig rig;
};

TEST_F(DecoratorsOnTheHero, ASkillDuringTheThirdStrikeStopsTheComboAndTakesItsPlace) {
    core::StateMachine& machine = rig.machine->Machine();
    machine.ChangeStateWithHistory(StateName::COMBO_ATTACK_2);
    machine.ReplaceCurrentStateBy(StateName::COMBO_ATTACK_3);
    // Makes sure the strike's own skill is running; otherwise its absence further down would prove
    // nothing.
    ASSERT_FALSE(rig.OngoingSkills().empty());
    PressSkill(rig, "fireball");
    Step();
    EXPECT_THAT(History(), ElementsAreArray(Names{"Idle", "Skill"}));
    EXPECT_EQ(rig.OngoingSkills(), (Names{"fireball"}));
    StepWhileIn(StateName::SKILL);
    EXPECT_THAT(History(), ElementsAreArray(Names{"Idle"}));
}

TEST_F(DecoratorsOnTheHero, ASkillDuringAJumpStacksAboveItAndTheLandedJumpHandsOverAtOnce) {
    rig.input.jump = true;
    Step();
    // Released after one step, so the later steps see no jump press.
    rig.input.jump = false;
    ASSERT_THAT(History(), ElementsAreArray(Names{"Idle", "JumpFall"}));
    PressSkill(rig, "fireball");
    Step();
    EXPECT_THAT(History(), ElementsAreArray(Names{"Idle", "JumpFall", "Skill"}));
    // The hero lands while it casts.
    rig.movement.inTheAir = false;
    StepWhileIn(StateName::SKILL);
    EXPECT_THAT(History(), ElementsAreArray(Names{"Idle", "JumpFall"}));
    // The resumed jump finds the hero already on the ground and needs a single step to hand over.
    Step();
    EXPECT_THAT(History(), ElementsAreArray(Names{"Idle"}));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle::testing
