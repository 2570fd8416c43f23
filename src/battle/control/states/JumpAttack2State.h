#pragma once

#include <string>
#include <string_view>

#include "battle/control/states/ComboAttackState.h"

namespace battle {
struct EventArgs;

// "JumpAttack2", the follow-up air attack: it casts its skill and, once its
// recovery begins, goes back out of the whole air chain: back to the jump the
// first air attack was pushed over, and from that jump back again to the
// state below it (Idle or Run). Landing does not end it.
class JumpAttack2State : public core::State {
public:
    using AnimationFrame = ComboAttackState::AnimationFrame;

    JumpAttack2State(UserInput& userInput, Animation& animation, Movement& movement, Event& event_, Hero& hero,
                     skills::Character& character, std::string skillId, AnimationFrame animationFrame);

    // Leaves the landing list, also when destroyed while current.
    ~JumpAttack2State() override;

    std::string_view Name() const override;
    void Enter(bool resume, std::string_view fromStateName) override;
    void Exit() override;
    void Execute(float dt, core::StateMachine& stateMachine) override;

    float Elapsed() const { return elapsed; }
    bool IsFallEnd() const { return isFallEnd; }

private:
    void OnFallEnd(const void* source, const EventArgs& args);
    void UnlistenToFallEnd();

    Event& event_;
    skills::Character& character;
    std::string skillId;
    AnimationFrame animationFrame;
    bool isFallEnd = false;
    float elapsed = 0.0f;
};

}  // namespace battle
