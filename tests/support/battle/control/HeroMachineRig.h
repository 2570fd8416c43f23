#pragma once

#include <memory>
#include <string>

#include "battle/control/HeroStateMachine.h"
#include "skills/assembly/EquippedSkills.h"
#include "support/battle/control/ControlRig.h"

namespace battle::testing {

// A generic hero's machine on the recording fakes, with every move the
// machine needs equipped: skills "dash", "jump", "dashAttack",
// "jumpAttack1", "jumpAttack2", "combo1" to "combo3", each lasting a second
// and striking in 0.1 s of startup, 0.1 s active and 0.1 s of recovery.
// Make starts the machine: "Spawn" is entered then.
class HeroMachineRig : public ControlRig {
public:
    static constexpr const char* kMoveIds[] = {"dash",        "jump",   "dashAttack", "jumpAttack1",
                                               "jumpAttack2", "combo1", "combo2",     "combo3"};

    HeroMachineRig();

    // The slot of a move, with the rig's strike phases.
    static skills::EquippedSkills::Slot Slot(const std::string& skillId);
    // Equips every move except the ones a test leaves out.
    static void EquipAll(skills::EquippedSkills& equipped, const std::string& leftOut = "");

    HeroStateMachine& Make();
    // Ends the spawn animation and steps once: the machine is in "Idle".
    HeroStateMachine& MakeInIdle();

    skills::EquippedSkills equippedSkills;
    std::unique_ptr<HeroStateMachine> machine;
};

}  // namespace battle::testing
