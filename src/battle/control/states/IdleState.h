#pragma once

#include <string_view>

#include "battle/control/Animation.h"
#include "battle/control/Hero.h"
#include "battle/control/Movement.h"
#include "battle/control/UserInput.h"
#include "core/fsm/State.h"

namespace battle {

// Standing, at the bottom of the history: starts a run, a dash, a jump or the
// first combo strike, the first that the input asks for and the fighter's
// machine has. Hero variants choose their own first strike.
class IdleState : public core::State {
public:
    IdleState(UserInput& userInput, Animation& animation, Movement& movement, Hero& hero)
        : userInput(userInput), animation(animation), movement(movement), hero(hero) {}

    std::string_view Name() const override;
    void Exit() override {}
    void Execute(float dt, core::StateMachine& stateMachine) override;
    void Enter(bool resume, std::string_view fromStateName) override;
    // The state an attack press starts.
    virtual std::string_view AttackState() const;

protected:
    UserInput& userInput;
    Animation& animation;
    Movement& movement;
    Hero& hero;
};

}  // namespace battle
