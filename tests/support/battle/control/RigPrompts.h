#pragma once

#include <string>

#include "skills/assembly/CharacterStateListener.h"
#include "support/battle/control/ControlRig.h"

namespace battle::testing {

// A skill button pressed with a cast request pending.
inline void PressSkill(ControlRig& rig, const std::string& skillId) {
    rig.input.skill = true;
    rig.input.skillId = skillId;
}

// The rig's character enters the crowd-control state (Default: none), and
// its events say so as the skill character's state listener does.
inline void ChangeCrowdControl(ControlRig& rig, skills::Character::CharacterState state) {
    rig.character->ChangeToState(state);
    rig.event.NotifyModifierState(&rig, skills::CharacterStateEventArgs(state));
}

}  // namespace battle::testing
