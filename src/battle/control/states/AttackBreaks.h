#pragma once

#include <string_view>

#include "battle/control/states/ComboAttackState.h"

namespace core {
class StateMachine;
}

namespace skills {
class Character;
}

namespace battle {

class Hero;
class UserInput;

// How the attack states break off their strike. Each turns the hero first
// when the run held now points backwards.

// Into a jump or a dash: stops the attack's channelled skill and replaces the
// attack by that state. Does nothing and answers false when the machine lacks
// the state or the current row forbids it.
bool BreakAttackInto(core::StateMachine& stateMachine, std::string_view stateName, const UserInput& userInput,
                     Hero& hero, skills::Character& character);

// Into the jump or the dash the strike recognised, in that order, else back
// to the state the strike came from once it has ended. True when the state
// changed.
bool BreakOrEndStrike(core::StateMachine& stateMachine, const ComboAttackState::StrikeProgress& strike,
                      const UserInput& userInput, Hero& hero, skills::Character& character);

// Into a backwards run: goes back to the state the attack came from, then
// stops the attack's channelled skill.
void BreakAttackForBackwardsRun(core::StateMachine& stateMachine, const UserInput& userInput, Hero& hero,
                                skills::Character& character);

}  // namespace battle
