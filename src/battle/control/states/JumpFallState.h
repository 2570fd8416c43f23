#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/control/Animation.h"
#include "battle/control/Event.h"
#include "battle/control/Hero.h"
#include "battle/control/Movement.h"
#include "battle/control/UserInput.h"
#include "core/fsm/State.h"

namespace skills {
class Character;
}

namespace battle {

// One jump from take-off to landing: rises on the take-off animation, turns
// to the fall animation a little before the top, loops the fall until the
// fighter lands, plays the landing and goes back. In the air the run steers;
// a further jump, a dash or the first jump attack start from here. Resumed
// (back from a move made in the air) it only falls, and hands control back at
// once when the fighter is already on the ground.
class JumpFallState : public core::State {
public:
    static constexpr float kDefaultJumpToFallAnimationOffset = 0.09f;
    // Seconds after entering before a further jump is accepted.
    static constexpr float delayToCheckJumpInput = 0.1f;
    // Steps after entering before an attack press starts the jump attack.
    static constexpr int32_t kStepsBeforeJumpAttack = 4;

    // An empty jump2ndSkillId casts jumpSkillId for every jump; the offset
    // replaces the default only when it is greater than 0.
    JumpFallState(UserInput& userInput, Animation& animation, Movement& movement, Event& event_, Hero& hero,
                  skills::Character& character, std::string jumpSkillId, std::string jump2ndSkillId,
                  int32_t skippedFramesOfAnimation, std::vector<std::string> animationToQueue,
                  float jumpToFallAnimationOffset);
    // Leaves the lists it may still be on; the animation and the event hub
    // outlive the machine.
    ~JumpFallState() override { Unsubscribe(); }
    JumpFallState(const JumpFallState&) = delete;
    JumpFallState& operator=(const JumpFallState&) = delete;

    std::string_view Name() const override;
    void Execute(float dt, core::StateMachine& stateMachine) override;
    void Enter(bool resume, std::string_view fromStateName) override;
    void Exit() override;

private:
    void StartJump();
    void ResumeFalling();
    // The moves a press starts; true when the state changed.
    bool ChangeByInput(core::StateMachine& stateMachine);
    void StopCurrentJumpSkill();
    void Reset();
    void Unsubscribe();
    void OnJumpFallAnimationEnd(Animation& sender, const EventArgs& args);
    void OnFallEnd(const void* source, const EventArgs& args);

    UserInput& userInput;
    Animation& animation;
    Movement& movement;
    Event& event_;
    Hero& hero;
    skills::Character& character;
    std::string jumpSkillId;
    std::string jump2ndSkillId;
    int32_t skippedFramesOfAnimation;
    std::vector<std::string> animationToQueue;
    float JUMP_TO_FALL_ANIMATION_OFFSET = kDefaultJumpToFallAnimationOffset;
    float jumpDuration = 0.0f;
    float elapsed = 0.0f;
    bool isJumping = false;
    bool isJumpEnd = false;
    bool isJumpFallAnimationEnd = false;
    bool isFalling = false;
    bool isFallEnd = false;
    bool isResumeFromOtherState = false;
    bool leaveStateImmediately = false;
    bool isResumeFromDashState = false;
    bool isResumeFromDashAttackState = false;
    int32_t elapsedFrames = 0;
    bool shouldQueue = false;
};

}  // namespace battle
