#pragma once

namespace platform::camera {

// Time kept in float steps: fifty steps of 0.02 s add up to a little under
// 1 s, so a phase counts as over once it is within this of its length.
struct PhaseTime {
    static constexpr float kSlack = 1e-5f;

    static bool Reached(float elapsed, float duration) { return elapsed + kSlack >= duration; }
    // The time past the end, never below 0.
    static float Remainder(float elapsed, float duration) {
        const float left = elapsed - duration;
        return left > 0.0f ? left : 0.0f;
    }
};

}  // namespace platform::camera
