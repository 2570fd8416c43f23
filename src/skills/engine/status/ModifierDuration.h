#pragma once

namespace skills {

// A duration that may stand for "forever" (any value below 0).
class ModifierDuration {
public:
    explicit constexpr ModifierDuration(float duration) : duration(duration) {}

    constexpr float Value() const { return duration; }
    constexpr bool IsForever() const { return duration < 0.0f; }

    static const ModifierDuration FOREVER;

private:
    float duration;
};

inline constexpr ModifierDuration ModifierDuration::FOREVER{-1.0f};

}  // namespace skills
