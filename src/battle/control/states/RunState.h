#pragma once

#include <string_view>

#include "battle/control/Animation.h"
#include "battle/control/Hero.h"
#include "battle/control/Movement.h"
#include "battle/control/UserInput.h"
#include "core/fsm/State.h"

namespace skills {
class Character;
}

namespace battle {

// Running while the run is held: a dash, a jump or the first combo strike
// starts from here; letting go returns to the state below.
class RunState : public core::State {
public:
    RunState(UserInput& userInput, Animation& animation, Movement& movement, Hero& hero, skills::Character& character)
        : userInput(userInput), animation(animation), movement(movement), hero(hero), character(character) {}

    std::string_view Name() const override;
    void Execute(float dt, core::StateMachine& stateMachine) override;
    // A new run takes its first step at once, so the body moves in the step
    // after the one in which the state read the press.
    void Enter(bool resume, std::string_view fromStateName) override;
    void Exit() override {}
    // The state an attack press starts.
    virtual std::string_view AttackStateName() const;

protected:
    // The run's animation and one step of its movement.
    void RunStep();

    UserInput& userInput;
    Animation& animation;
    Movement& movement;
    Hero& hero;
    skills::Character& character;
};

}  // namespace battle
