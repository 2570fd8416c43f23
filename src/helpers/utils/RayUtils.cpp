/*
 * Builds lists of 2D directions by turning given vectors through fixed angles. Both generators use
 * Rotate, which keeps a vector's length and turns it counter-clockwise for positive degrees;
 * UnsignedAngle supplies the step for the rays between two others. No state is kept between calls.
 */
#include "helpers/utils/RayUtils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace helpers::Utils {
namespace {

using platform::engine::Vector2;

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

Vector2 Rotate(Vector2 vector, float degrees) {
    const float radians = degrees * kDegreesToRadians;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

// The unsigned angle between two vectors in degrees; 0 when either is too
// short to have a direction.
float UnsignedAngle(Vector2 a, Vector2 b) {
    const float lengths = std::sqrt((a.x * a.x + a.y * a.y) * (b.x * b.x + b.y * b.y));
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1 for parallel vectors, and acos would then
    // give NaN.
    const float cosine = std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) / kDegreesToRadians;
}

}  // namespace

std::vector<Vector2> GenerateSymetricRaysFollowDirection(Vector2 direction, float angleStep, int rayCount) {
    std::vector<Vector2> rays;
    // Whole division makes a rayCount of 4 or 5 give two pairs, hence five rays with the direction
    // itself.
    const int pairs = std::max(rayCount, 0) / 2;
    rays.reserve(static_cast<size_t>(2 * pairs + 1));
    for (int k = 1; k <= pairs; ++k) {
        rays.push_back(Rotate(direction, static_cast<float>(k) * angleStep));
        rays.push_back(Rotate(direction, -static_cast<float>(k) * angleStep));
    }
    rays.push_back(direction);
    return rays;
}

std::vector<Vector2> MiddleRaysBetweenTwoRays(Vector2 ray1, Vector2 ray2, int middleCount) {
    const int a = std::max(2, middleCount);
    std::vector<Vector2> rays;
    if (a <= 2) return rays;
    // For rays 90 degrees apart and a middleCount of 4, the step is 90 / 3 = 30 and two rays come
    // out, turned 30 and 60 degrees from ray2.
    const float step = UnsignedAngle(ray1, ray2) / static_cast<float>(a - 1);
    rays.reserve(static_cast<size_t>(a - 2));
    Vector2 ray = ray2;
    for (int i = 0; i < a - 2; ++i) {
        ray = Rotate(ray, step);
        rays.push_back(ray);
    }
    return rays;
}

}  // namespace helpers::Utils
