/*
 * Makes the jump event fire at frame 0 once after a dash turns into a fall. The state machine's
 * transition listener sets a flag, and Adjust uses it up on the next Jump event.
 */
#include "battle/control/StateName.h"
#include "battle/templates/MainCharacterTemplate.h"
#include "skills/assembly/records/EventFrameConfig.h"
#include "skills/engine/events/EventType.h"

namespace battle {

void MainCharacterTemplate::DashJumpFrameAdjustment::SetHeroStateMachine(HeroStateMachine& machine) {
    hsm = &machine;
    // The listener holds this object's address, so the object must not move or go while the
    // machine can still notify it.
    machine.ListenToPreStateTransition(
        core::StateMachine::TransitionListener(this, &DashJumpFrameAdjustment::OnPreStateTransition));
}

void MainCharacterTemplate::DashJumpFrameAdjustment::OnPreStateTransition(std::string_view from, std::string_view to,
                                                                          bool) {
    if (from == StateName::DASH && to == StateName::JUMP_FALL) shouldAdjust = true;
}

// With the flag set, a Jump event at frame 5 gives 0 the first time and 5 after that. Events of
// other types keep their frame and leave the flag set.
int32_t MainCharacterTemplate::DashJumpFrameAdjustment::Adjust(const skills::EventFrameConfig& eventFrameConfig) {
    if (shouldAdjust && eventFrameConfig.EventTypeValue() == skills::EventType::Jump) {
        shouldAdjust = false;
        return 0;
    }
    return eventFrameConfig.frame;
}

}  // namespace battle
