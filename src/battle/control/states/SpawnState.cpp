/*
 * Turns the end of the spawn animation into a state change. The listener only sets a flag, and the
 * next Execute replaces this state with IDLE, so the entrance is not left in the history.
 */
#include "battle/control/states/SpawnState.h"

#include "battle/control/StateName.h"
#include "core/fsm/StateMachine.h"

namespace battle {

std::string_view SpawnState::Name() const { return StateName::SPAWN; }

void SpawnState::Execute(float, core::StateMachine& stateMachine) {
    if (isSpawnAnimationEnd) stateMachine.ReplaceCurrentStateBy(StateName::IDLE);
}

void SpawnState::Enter(bool, std::string_view) {
    // A new spawn animation starts: the end of an earlier one no longer counts.
    isSpawnAnimationEnd = false;
    // Subscribed before the animation starts, so an end reported during PlaySpawn is still heard.
    animation.ListenToSpawnAnimationEnd(AnimationListener(this, &SpawnState::OnSpawnAnimationEnd));
    animation.PlaySpawn();
}

void SpawnState::Exit() {
    animation.UnlistenToSpawnAnimationEnd(AnimationListener(this, &SpawnState::OnSpawnAnimationEnd));
}

void SpawnState::OnSpawnAnimationEnd(Animation&, const EventArgs&) { isSpawnAnimationEnd = true; }

}  // namespace battle
