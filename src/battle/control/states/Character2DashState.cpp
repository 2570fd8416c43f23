/*
 * Notes where the dash was entered from before the generic entry runs.
 */
#include "battle/control/states/Character2DashState.h"

#include "battle/control/StateName.h"

namespace battle {

void Character2DashState::Enter(bool resume, std::string_view from) {
    // Copied into a string, so the caller's view need not outlast the call.
    fromStateName = from;
    DashState::Enter(resume, from);
}

bool Character2DashState::IsFromJumpFallState() const { return fromStateName == StateName::JUMP_FALL; }

}  // namespace battle
