#pragma once

namespace platform::engine {

// A point or direction in space, in single precision.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend bool operator==(const Vector3&, const Vector3&) = default;
};

}  // namespace platform::engine
