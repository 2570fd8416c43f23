#pragma once

namespace platform::engine {

// A colour with alpha, each channel in [0, 1], in single precision.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform::engine
