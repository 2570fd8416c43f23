/*
 * Casts the dash skill on entry, then decides step by step when to leave, from the time summed in
 * Execute and a flag set by the dash-end event. Execute tries its exits in a fixed order, dash
 * attack, run, jump, then the plain end, and stops at the first that succeeds. Exit clears the
 * flags and the time; Enter relies on that for a fresh start.
 */
#include "battle/control/states/Character3DashState.h"

#include <utility>

#include "battle/control/StateName.h"
#include "battle/control/states/StateMoves.h"
#include "core/fsm/StateMachine.h"
#include "skills/engine/Character.h"

namespace battle {

Character3DashState::Character3DashState(UserInput& userInput, Animation&, Movement&, Event& event_, Hero& hero,
                                         skills::Character& character, std::string skillId, AnimationFrame af,
                                         IgnoreInputWindow ignoreInputWindow)
    : userInput(userInput), event_(event_), hero(hero), character(character), skillId(std::move(skillId)), af(af),
      ignoreInputWindow(ignoreInputWindow) {}

Character3DashState::~Character3DashState() {
    event_.UnlistenToDashEnd(DashEndListener(this, &Character3DashState::OnDashEnd));
}

std::string_view Character3DashState::Name() const { return StateName::DASH; }

void Character3DashState::Enter(bool, std::string_view from) {
    // Subscribed before the cast, so an end raised during the cast is still heard.
    event_.ListenToDashEnd(DashEndListener(this, &Character3DashState::OnDashEnd));
    character.CastSkill(skillId);
    fromStateName = from;
}

void Character3DashState::Execute(float dt, core::StateMachine& stateMachine) {
    elapsed += dt;
    const bool inputSeen = !ignoreInputWindow.IsIgnore(elapsed);
    // Availability is asked when the press is seen, not again when the kept press is used.
    if (inputSeen && userInput.IsInputAttack() && hero.IsDashAttackAvailable()) isAttackInputRecognized = true;
    // A move the machine lacks or the row forbids is not asked for.
    if (isAttackInputRecognized && (!IsFromJumpFallState() || !isDashBrake) &&
        TryReplaceState(stateMachine, StateName::DASH_ATTACK_1)) {
        character.InterruptSkill(skillId);
        return;
    }
    if (inputSeen && isDashBrake && userInput.IsInputRun()) {
        stateMachine.GoBackToPreviousState();
        return;
    }
    if (inputSeen && userInput.IsInputJump() && hero.HasEnoughJumpCharge() &&
        stateMachine.CanChangeTo(StateName::JUMP_FALL)) {
        character.InterruptSkill(skillId);
        stateMachine.ReplaceCurrentStateBy(StateName::JUMP_FALL);
        return;
    }
    // An air dash ends on whichever comes first, the movement's end or the recovery start; a
    // ground dash only on the latter. With 0.25 s startup and 0.25 s active it goes back at the
    // first step at or past 0.5 s.
    if ((IsFromJumpFallState() && isDashBrake) || elapsed >= af.RecoveryFrameStart())
        stateMachine.GoBackToPreviousState();
}

void Character3DashState::Exit() {
    event_.UnlistenToDashEnd(DashEndListener(this, &Character3DashState::OnDashEnd));
    isDashBrake = false;
    isAttackInputRecognized = false;
    elapsed = 0.0f;
}

bool Character3DashState::IsFromJumpFallState() const { return fromStateName == StateName::JUMP_FALL; }

void Character3DashState::OnDashEnd(const void*, const EventArgs&) { isDashBrake = true; }

}  // namespace battle
