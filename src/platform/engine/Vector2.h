#pragma once

namespace platform::engine {

// A point or direction in the plane, in single precision.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const Vector2&, const Vector2&) = default;
};

}  // namespace platform::engine
