#pragma once

#include <vector>

#include "platform/engine/Vector3.h"

namespace platform::engine {
class Transform;
}

namespace helpers {

// How a control point's neighbours are kept relative to it when edited.
enum class BezierControlPointMode { Free = 0, Aligned = 1, Mirrored = 2 };

// A curve over control points: the quadratic Bezier curve of its first
// three points, in the space of its transform (world space without one).
class BezierSpline {
public:
    // Throws core::ArgumentError for fewer than three points. The transform,
    // when given, must outlive the spline.
    BezierSpline(std::vector<platform::engine::Vector3> points, std::vector<BezierControlPointMode> modes, bool loop,
                 const platform::engine::Transform* transform);

    // The point at t in world space; t is clamped to [0, 1], so t >= 1 gives
    // the end point.
    platform::engine::Vector3 GetPoint(float t) const;
    // The unit direction of travel at t in world space; (0, 0, 0) where the
    // curve does not move.
    platform::engine::Vector3 GetDirection(float t) const;

    const std::vector<platform::engine::Vector3>& Points() const { return points_; }
    const std::vector<BezierControlPointMode>& Modes() const { return modes_; }
    bool Loop() const { return loop_; }

private:
    platform::engine::Vector3 ToWorld(platform::engine::Vector3 point) const;

    std::vector<platform::engine::Vector3> points_;
    std::vector<BezierControlPointMode> modes_;
    bool loop_;
    const platform::engine::Transform* transform_;
};

}  // namespace helpers
