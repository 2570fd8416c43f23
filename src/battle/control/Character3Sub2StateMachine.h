#pragma once

#include "battle/control/HeroStateMachine.h"

namespace battle {

// The machine of hero 3's arcane form: it stands, runs, dashes, casts, is
// held by crowd control and dies; it has no spawn, jump or attack states, so
// jump and attack presses are ignored. It starts standing, in the decorated
// "Idle", and writes its history to the developer log.
class Character3Sub2StateMachine final : public HeroStateMachine {
public:
    // Hero 3's table, "JumpAttack1" unable to change to "Dash".
    static const TransitionTable& Character3Sub2Transitions();

    // Only the dash is needed of the equipped moves; without it Start logs
    // the failure and raises it again.
    using HeroStateMachine::HeroStateMachine;

    bool Debug() const override { return true; }
    // startState is the decorated "Idle" the machine started in.
    void DefineStates(UserInput& userInput, Animation& animation, Movement& movement,
                      std::shared_ptr<core::State> startState) override;
    void DefineTransitions() override;

protected:
    void Start() override;
};

}  // namespace battle
