/*
 * Waits out a crowd-control effect by following state notices. OnModifierState keeps the last two
 * states and marks a return to Default; Execute polls that mark and leaves. Notices keep updating
 * these fields while other states are current.
 */
#include "battle/control/states/SkillModifierState.h"

#include "battle/control/Animation.h"
#include "battle/control/Event.h"
#include "battle/control/StateName.h"
#include "battle/control/states/ModifierStateNotice.h"
#include "core/NotNullReference.h"
#include "core/fsm/StateMachine.h"

namespace battle {

SkillModifierState::SkillModifierState(UserInput* userInput, Animation* animation, Movement* movement, Event* event,
                                       skills::Character* character)
    : animation(animation), event_(event), character(character) {
    core::NotNullReference::Check(userInput, "userInput");
    core::NotNullReference::Check(animation, "animation");
    core::NotNullReference::Check(movement, "movement");
    core::NotNullReference::Check(event, "event");
    core::NotNullReference::Check(character, "character");
}

SkillModifierState::~SkillModifierState() {
    if (listen) event_->UnlistenToModifierState(ModifierStateListener(this, &SkillModifierState::OnModifierState));
}

std::string_view SkillModifierState::Name() const { return StateName::MODIFIER; }

void SkillModifierState::Enter(bool, std::string_view) {
    if (!listen) {
        listen = true;
        event_->ListenToModifierState(ModifierStateListener(this, &SkillModifierState::OnModifierState));
    }
    // Both start from the character's present state, so a first notice of Default finds the
    // running effect in previousState.
    currentState = previousState = character->State();
}

void SkillModifierState::Execute(float, core::StateMachine& stateMachine) {
    if (!isReturnToDefaultState) return;
    stateMachine.GoBackToPreviousState();
    // Exit clears only the return mark, so previousState still holds here. After an effect and
    // then Default it is the effect, and idle plays; after two Default notices in a row it is
    // Default, and idle is skipped.
    if (previousState != CharacterState::Default) animation->PlayIdle();
}

void SkillModifierState::Exit() { isReturnToDefaultState = false; }

void SkillModifierState::OnModifierState(const void*, const EventArgs& args) {
    const auto newState = NewCharacterStateOf(args);
    if (!newState) return;
    previousState = currentState;
    currentState = *newState;
    // A new effect heard before the next step withdraws the mark, and the state goes on waiting.
    isReturnToDefaultState = *newState == CharacterState::Default;
}

}  // namespace battle
