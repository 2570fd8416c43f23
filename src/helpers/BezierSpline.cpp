/*
 * Turns a parameter into a world-space position or unit direction on a quadratic curve, computing
 * in the points' own space and converting through the optional transform last.
 */
#include "helpers/BezierSpline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Errors.h"
#include "helpers/Bezier.h"
#include "platform/engine/scene/Transform.h"

namespace helpers {

using platform::engine::Vector3;

BezierSpline::BezierSpline(std::vector<Vector3> points, std::vector<BezierControlPointMode> modes, bool loop,
                           const platform::engine::Transform* transform)
    : points_(std::move(points)), modes_(std::move(modes)), loop_(loop), transform_(transform) {
    // GetPoint and GetDirection index points 0 to 2 without checks and depend on this guard.
    if (points_.size() < 3) throw core::ArgumentError("A Bezier spline needs at least three points");
}

Vector3 BezierSpline::ToWorld(Vector3 point) const { return transform_ ? transform_->TransformPoint(point) : point; }

Vector3 BezierSpline::GetPoint(float t) const { return ToWorld(Bezier::GetPoint(points_[0], points_[1], points_[2], t)); }

Vector3 BezierSpline::GetDirection(float t) const {
    const float u = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    const Vector3& p0 = points_[0];
    const Vector3& p1 = points_[1];
    const Vector3& p2 = points_[2];
    // The derivative 2(1-t)(p1 - p0) + 2t(p2 - p1), taken to world space.
    const float a = 2.0f * (1.0f - u);
    const float b = 2.0f * u;
    const Vector3 local{a * (p1.x - p0.x) + b * (p2.x - p1.x), a * (p1.y - p0.y) + b * (p2.y - p1.y),
                        a * (p1.z - p0.z) + b * (p2.z - p1.z)};
    // A direction must not pick up the transform's translation, so the transformed origin is
    // subtracted. With a pure shift of (5, 0, 0), local (2, 0, 0) becomes (7, 0, 0) minus (5, 0,
    // 0), again (2, 0, 0).
    const Vector3 from = ToWorld(Vector3{});
    const Vector3 to = ToWorld(local);
    const Vector3 world{to.x - from.x, to.y - from.y, to.z - from.z};
    const float length = std::sqrt(world.x * world.x + world.y * world.y + world.z * world.z);
    // Avoids dividing by a near-zero length, for example at t = 0 when the first two points
    // coincide.
    if (length < 1e-6f) return {};
    return {world.x / length, world.y / length, world.z / length};
}

}  // namespace helpers
