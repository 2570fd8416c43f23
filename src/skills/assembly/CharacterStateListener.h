#pragma once

#include "battle/control/EventArgs.h"
#include "skills/engine/Character.h"

namespace battle {
class Event;
}

namespace skills {

class DefaultSkillCharacter;

// The new control state of a skill character, as a fighter event carries it.
class CharacterStateEventArgs final : public battle::EventArgs {
public:
    explicit CharacterStateEventArgs(Character::CharacterState newState) : newState(newState) {}

    Character::CharacterState NewState() const { return newState; }

private:
    Character::CharacterState newState;
};

// Passes a skill character's state changes (knockback, stun, freeze and the
// other crowd-control states) on to the fighter's event hub as modifier-state
// notices, with itself as the source. The hub must outlive it, and it must
// outlive the characters it listens to.
class CharacterStateListener {
public:
    // Fails with "event is null" when event is none.
    explicit CharacterStateListener(battle::Event* event);

    void ListenToCharacterState(DefaultSkillCharacter& character);
    void OnCharacterNewState(Character::CharacterState state);

private:
    battle::Event* event_;
};

}  // namespace skills
