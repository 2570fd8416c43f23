#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/fsm/State.h"

namespace skills {
class Character;
}

namespace battle {

class Animation;
class Event;
class Hero;
class Movement;
class UserInput;

// One strike of the hero's ground combo: it casts the step's combo skill on
// entry and, from the input gathered while the strike plays, chains the next
// strike, breaks off into a jump, a dash or a run, restarts the chain, or goes
// back to the state it came from. The nested records time every attack
// state; all times are seconds since the state was entered.
class ComboAttackState : public core::State {
public:
    // The three phases of a strike, from time 0: startup, active (the hitting
    // part), recovery.
    struct AnimationFrame {
        float startupDuration = 0.0f;
        float activeDuration = 0.0f;
        float recoveryDuration = 0.0f;

        float Duration() const { return startupDuration + activeDuration + recoveryDuration; }
        bool IsInStartup(float time) const { return time <= startupDuration; }
        bool IsInActive(float time) const { return startupDuration < time && time <= RecoveryFrameStart(); }
        bool IsInRecovery(float time) const { return RecoveryFrameStart() < time && time <= Duration(); }
        float ActiveFrameStart() const { return startupDuration; }
        float RecoveryFrameStart() const { return startupDuration + activeDuration; }
    };

    // The span in which an attack press counts, bounds included.
    struct AcceptInputWindow {
        float start = 0.0f;
        float end = 0.0f;

        bool IsAccept(float time) const { return start <= time && time <= end; }
        // The attack states' test: the end already belongs to the recovery.
        bool IsAcceptBeforeEnd(float time) const { return start <= time && time < end; }

        // The active phase of a strike.
        static AcceptInputWindow OfActivePhase(const AnimationFrame& frame) {
            return {frame.ActiveFrameStart(), frame.RecoveryFrameStart()};
        }
    };

    // The span in which a state ignores an interrupting press, bounds
    // included.
    struct IgnoreInputWindow {
        float start = 0.0f;
        float end = 0.0f;

        bool IsIgnore(float time) const { return start <= time && time <= end; }
    };

    // What a strike has seen since it was entered: its time and the input it
    // recognised. Recognised input stays recognised until the state exits.
    struct StrikeProgress {
        bool isAnimationEnd = false;
        bool isActiveFrameEnd = false;
        bool isAttackInputAcceptable = false;
        bool isAttackInputRecognized = false;
        float elapsed = 0.0f;
        bool isRunInputRecognized = false;
        bool isInputRunBeforeEnter = false;
        bool isFacingDirectionChangeForRunRecognized = false;
        bool isJumpInputRecognized = false;
        bool isDashInputRecognized = false;
    };

    ComboAttackState(UserInput& userInput, Animation& animation, Movement& movement, Event& event_, Hero& hero,
                     skills::Character& character);

    std::string_view Name() const override;
    // Notes whether run is already held, then casts the step's combo skill,
    // also when resumed.
    void Enter(bool resume, std::string_view fromStateName) override;
    void Exit() override;
    // The state a strike chains into when attack was pressed in its active
    // phase.
    virtual std::string_view NextState() const = 0;
    virtual const IgnoreInputWindow& GetIgnoreInputWindowOfInterruptionInputs() const = 0;
    virtual const AnimationFrame& GetAnimationFrame() const = 0;
    // The state an attack pressed after the active phase restarts the chain
    // at; empty for none.
    virtual std::string_view StateWhenInputAttackAtRecovery() const { return {}; }
    void Execute(float dt, core::StateMachine& stateMachine) final;

protected:
    // The combo skill this step casts.
    virtual const std::string& SkillId() const = 0;

    // The fighter, for the hero variants' steps.
    UserInput& userInput;
    Animation& animation;
    Movement& movement;
    Event& event_;
    Hero& hero;
    skills::Character& character;

private:
    void GatherInput(const AnimationFrame& frame);
    bool IsNextStepAvailable() const;

    StrikeProgress strike;
    // Built on the first step and kept: it depends only on the step's frame.
    std::optional<AcceptInputWindow> attackAcceptInputWindow;
};

// A combo step that plays an equipped combo skill with that slot's records.
class EquippedComboAttackState : public ComboAttackState {
public:
    EquippedComboAttackState(UserInput& userInput, Animation& animation, Movement& movement, Event& event_,
                             Hero& hero, skills::Character& character, std::string skillId,
                             IgnoreInputWindow iiw, AnimationFrame af);

    const IgnoreInputWindow& GetIgnoreInputWindowOfInterruptionInputs() const override { return ignoreInputWindow; }
    const AnimationFrame& GetAnimationFrame() const override { return animationFrame; }

protected:
    const std::string& SkillId() const override { return skillId; }

private:
    std::string skillId;
    IgnoreInputWindow ignoreInputWindow;
    AnimationFrame animationFrame;
};

}  // namespace battle
