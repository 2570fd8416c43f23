#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/control/states/ComboAttackState.h"

namespace battle {

// A hero 3 variant of the first strike, "ComboAttack1", for machines that
// start the combo there: it casts its skill on entry; an attack pressed in
// its active phase, when attack was the last input, starts the strike again
// once the active phase is over; a run as the last input ends it and its
// skill; jump and dash break it (turning the hero on a backwards run); it
// hands back when its recovery begins.
class Character3ComboAttack1State final : public core::State {
public:
    using AnimationFrame = ComboAttackState::AnimationFrame;
    using IgnoreInputWindow = ComboAttackState::IgnoreInputWindow;
    // The last input the strike counted.
    enum LastInput : int32_t { none = 0, run = 1, attack = 2 };

    Character3ComboAttack1State(UserInput& userInput, Animation& animation, Movement& movement, Event& event_,
                                Hero& hero, skills::Character& character, std::string skillId, IgnoreInputWindow iiw,
                                AnimationFrame af);

    std::string_view Name() const override;
    void Execute(float dt, core::StateMachine& stateMachine) override;
    void Enter(bool resume, std::string_view fromStateName) override;
    void Exit() override;

    const AnimationFrame& GetAnimationFrame() const { return af; }
    const IgnoreInputWindow& GetRunIgnoreInputWindow() const { return iiw; }

private:
    void GatherInput();

    UserInput& userInput;
    Hero& hero;
    skills::Character& character;
    std::string skillId;
    IgnoreInputWindow iiw;
    AnimationFrame af;
    ComboAttackState::AcceptInputWindow attackAcceptInputWindow;
    ComboAttackState::StrikeProgress strike;
    LastInput lastInput = none;
};

}  // namespace battle
