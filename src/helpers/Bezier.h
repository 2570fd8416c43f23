#pragma once

#include "platform/engine/Vector3.h"

namespace helpers {

struct Bezier {
    // The quadratic Bezier point (1-t)^2 p0 + 2(1-t)t p1 + t^2 p2, with t
    // clamped to [0, 1].
    static platform::engine::Vector3 GetPoint(platform::engine::Vector3 p0, platform::engine::Vector3 p1,
                                              platform::engine::Vector3 p2, float t);
};

}  // namespace helpers
