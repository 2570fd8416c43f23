/*
 * Evaluates a quadratic Bezier curve by weighting its three control points.
 */
#include "helpers/Bezier.h"

#include <algorithm>
#include <cmath>

namespace helpers {

platform::engine::Vector3 Bezier::GetPoint(platform::engine::Vector3 p0, platform::engine::Vector3 p1,
                                           platform::engine::Vector3 p2, float t) {
    // NaN is tested first because std::clamp would pass it through. At t = 0.5 the weights are
    // 0.25, 0.5 and 0.25.
    const float u = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    const float v = 1.0f - u;
    const float a = v * v;
    const float b = 2.0f * v * u;
    const float c = u * u;
    return {a * p0.x + b * p1.x + c * p2.x, a * p0.y + b * p1.y + c * p2.y, a * p0.z + b * p1.z + c * p2.z};
}

}  // namespace helpers
