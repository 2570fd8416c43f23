#pragma once

#include <string_view>

#include "battle/control/EventArgs.h"
#include "core/fsm/State.h"
#include "skills/engine/Character.h"

namespace battle {

class Animation;
class Event;
class Movement;
class UserInput;

// "Modifier": the fighter is held by a crowd-control effect, whose
// animations and movement are the effect's own; the state waits until the
// fighter's state is back to Default, then goes back to the state below and
// stands the fighter up. It listens to the state changes from its first
// entry until it is destroyed (the event hub outlives the machine), so it
// also hears the change that ends an effect while another state is current.
class SkillModifierState final : public core::State {
public:
    // The input and the movement belong to the effect while it holds; they
    // are only checked. Throws NullReferenceError "userInput is null",
    // "animation is null", "movement is null", "event is null" or
    // "character is null".
    SkillModifierState(UserInput* userInput, Animation* animation, Movement* movement, Event* event,
                       skills::Character* character);
    ~SkillModifierState() override;
    SkillModifierState(const SkillModifierState&) = delete;
    SkillModifierState& operator=(const SkillModifierState&) = delete;

    std::string_view Name() const override;
    void Execute(float dt, core::StateMachine& stateMachine) override;
    void Enter(bool resume, std::string_view fromStateName) override;
    void Exit() override;

private:
    using CharacterState = skills::Character::CharacterState;

    void OnModifierState(const void* source, const EventArgs& args);

    Animation* animation;
    Event* event_;
    skills::Character* character;
    bool isReturnToDefaultState = false;
    CharacterState currentState = CharacterState::Default;
    CharacterState previousState = CharacterState::Default;
    // Subscribed to the state changes for good.
    bool listen = false;
};

}  // namespace battle
