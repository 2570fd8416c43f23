#pragma once

#include "battle/control/HeroStateMachine.h"

namespace battle {

// Hero 3's machine (its first form): the generic hero's moves with hero 3's
// dash, a second jump skill of its own, the arcane skills' chaining around
// "Skill", and no casting while held by crowd control. Its core machine
// writes its history to the developer log.
class Character3StateMachine final : public HeroStateMachine {
public:
    // The generic table with "ComboAttack1" also able to change to "Skill"
    // and "Modifier" only to "Die".
    static const TransitionTable& Character3Transitions();

    // A hero without a second jump ("secondJump has not been set") or a
    // missing equipped move makes Start fail.
    using HeroStateMachine::HeroStateMachine;

    bool Debug() const override { return true; }
    void DefineStates(UserInput& userInput, Animation& animation, Movement& movement,
                      std::shared_ptr<core::State> spawnState) override;
    void DefineTransitions() override;
};

}  // namespace battle
