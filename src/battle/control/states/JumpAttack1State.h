#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "battle/control/states/ComboAttackState.h"

namespace battle {
struct EventArgs;

// "JumpAttack1", the first attack in the air, from a jump or an air dash: it
// casts the jump-attack skill, chains into "JumpAttack2" when attack was
// pressed in its active phase, breaks into a dash pressed outside its ignore
// window, and goes back when its recovery begins or when it lands after its
// first 8 steps (the take-off step may still touch the ground). How the hero
// moves in the air meanwhile is a replaceable strategy.
class JumpAttack1State : public core::State {
public:
    using AnimationFrame = ComboAttackState::AnimationFrame;
    using IgnoreInputWindow = ComboAttackState::IgnoreInputWindow;
    class JumpAttack1StateMovement;
    class DefaultJumpAttack1StateMovement;

    // Landings in the first this many steps do not end the attack.
    static constexpr int32_t LANDING_GRACE_STEPS = 8;

    // Without a strategy the hero steers as in a jump
    // (DefaultJumpAttack1StateMovement over movement).
    JumpAttack1State(UserInput& userInput, Animation& animation, Movement& movement, Event& event_, Hero& hero,
                     skills::Character& character, std::string skillId, AnimationFrame animationFrame,
                     IgnoreInputWindow ignoreInputWindow, std::unique_ptr<JumpAttack1StateMovement> ja1sm = nullptr);
    // Leaves the landing list, also when destroyed while current.
    ~JumpAttack1State() override;

    std::string_view Name() const override;
    void Execute(float dt, core::StateMachine& stateMachine) override;
    void Enter(bool resume, std::string_view fromStateName) override;
    void Exit() override;
    // Whether an attack in the active phase may chain into "JumpAttack2".
    virtual bool IsNextAttackAvailable() const;

private:
    void OnFallEnd(const void* source, const EventArgs& args);
    void UnlistenToFallEnd();
    void GatherInput();

    UserInput& userInput;
    Animation& animation;
    Movement& movement;
    Event& event_;
    Hero& hero;
    skills::Character& character;
    std::string skillId;
    AnimationFrame animationFrame;
    IgnoreInputWindow ignoreInputWindow;
    std::unique_ptr<JumpAttack1StateMovement> jumpAttack1StateMovement;
    bool isAnimationEnd = false;
    bool isAttackInputAcceptable = false;
    bool isAttackInputRecognized = false;
    float elapsed = 0.0f;
    bool isRunInputRecognized = false;
    bool isDashInputRecognized = false;
    ComboAttackState::AcceptInputWindow attackAcceptInputWindow;
    bool isActiveFrameEnd = false;
    // Steps run since entering.
    int32_t elapsedFrames = 0;
    bool isFallEnd = false;
};

}  // namespace battle
