#pragma once

namespace battle {

// The hero state machine's combo step: the timing records a skill slot
// carries so that the state machine can time combo input. All in seconds.
struct ComboAttackState {
    // While inside this window a held run does not break the step.
    struct IgnoreInputWindow {
        float start = 0.0f;
        float end = 0.0f;
    };
    // The three phases of the step's animation.
    struct AnimationFrame {
        float startupDuration = 0.0f;
        float activeDuration = 0.0f;
        float recoveryDuration = 0.0f;
    };
};

}  // namespace battle
