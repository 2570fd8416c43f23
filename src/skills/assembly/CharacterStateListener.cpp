/*
 * Subscribes to a skill character's state changes and forwards each one to the fighter's event
 * hub.
 */
#include "skills/assembly/CharacterStateListener.h"

#include "battle/control/Event.h"
#include "core/NotNullReference.h"
#include "skills/assembly/DefaultSkillCharacter.h"

namespace skills {

CharacterStateListener::CharacterStateListener(battle::Event* event) : event_(event) {
    core::NotNullReference::Check(event, "event");
}

void CharacterStateListener::ListenToCharacterState(DefaultSkillCharacter& character) {
    // The subscription carries a pointer to this object, which therefore must not move or die
    // while the character can still notify.
    character.ListenToCharacterState(DefaultSkillCharacter::StateListener(this, &CharacterStateListener::OnCharacterNewState));
}

void CharacterStateListener::OnCharacterNewState(Character::CharacterState state) {
    // The arguments are a temporary, destroyed when this statement ends.
    event_->NotifyModifierState(this, CharacterStateEventArgs(state));
}

}  // namespace skills
