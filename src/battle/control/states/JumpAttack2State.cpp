#include "battle/control/states/JumpAttack2State.h"

#include <utility>

#include "battle/control/Event.h"
#include "battle/control/StateName.h"
#include "core/fsm/StateMachine.h"
#include "skills/engine/Character.h"

namespace battle {

JumpAttack2State::JumpAttack2State(UserInput&, Animation&, Movement&, Event& event_, Hero&,
                                   skills::Character& character, std::string skillId, AnimationFrame animationFrame)
    : event_(event_), character(character), skillId(std::move(skillId)), animationFrame(animationFrame) {}

JumpAttack2State::~JumpAttack2State() { UnlistenToFallEnd(); }

void JumpAttack2State::UnlistenToFallEnd() {
    event_.UnlistenToFallEnd(FallEndListener(this, &JumpAttack2State::OnFallEnd));
}

std::string_view JumpAttack2State::Name() const { return StateName::JUMP_ATTACK_2; }

void JumpAttack2State::OnFallEnd(const void*, const EventArgs&) { isFallEnd = true; }

void JumpAttack2State::Enter(bool, std::string_view) {
    event_.ListenToFallEnd(FallEndListener(this, &JumpAttack2State::OnFallEnd));
    character.CastSkill(skillId);
}

void JumpAttack2State::Exit() {
    UnlistenToFallEnd();
    elapsed = 0.0f;
    isFallEnd = false;
}

void JumpAttack2State::Execute(float dt, core::StateMachine& stateMachine) {
    elapsed += dt;
    // Once the recovery has begun; a zero-length recovery, or a step that
    // passes a short one, ends the attack all the same.
    if (elapsed <= animationFrame.RecoveryFrameStart()) return;
    stateMachine.GoBackToPreviousState();
    // Out of the jump below as well; a chain that did not start from a jump
    // stops at the state it went back to.
    if (stateMachine.GetCurrentStateName() == StateName::JUMP_FALL) stateMachine.GoBackToPreviousState();
}

}  // namespace battle
