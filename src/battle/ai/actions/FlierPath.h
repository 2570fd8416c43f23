#pragma once

#include <array>
#include <vector>

#include "platform/engine/Vector3.h"

namespace battle {

// The curved flight of a flier: its path points in groups of four, each
// group a cubic Bezier segment from its point 0 to its point 3 whose inner
// control points are its point 2 and then its point 1. The flier travels it
// over length / speed seconds, eased in and out (2r^2 for r < 0.5, then
// 1 - 2(1 - r)^2), the eased share being the share of the path's length
// travelled. It moves only when advanced, by the battle's steps.
class FlierPath {
public:
    // Samples per segment when measuring lengths (parameter steps of 0.05).
    static constexpr int kSamples = 20;

    FlierPath() = default;
    // Points left over after the last whole group of four are not flown. A
    // path without length, or a speed of 0 or below, is over at once.
    FlierPath(const std::vector<platform::engine::Vector3>& points, float speed);

    // The inner control points of each segment, in the order the curve uses.
    static std::array<platform::engine::Vector3, 4> SegmentControls(const platform::engine::Vector3* group);
    static platform::engine::Vector3 PointOnSegment(const std::array<platform::engine::Vector3, 4>& controls,
                                                    float t);
    static float EaseInOutQuad(float ratio);

    void Advance(float deltaTime);
    bool IsFinished() const { return elapsed >= duration; }
    platform::engine::Vector3 Position() const { return position; }
    float Length() const { return length; }
    float Duration() const { return duration; }
    const std::vector<std::array<platform::engine::Vector3, 4>>& Segments() const { return segments; }

private:
    // The point at that share of the path's length.
    platform::engine::Vector3 AtLengthShare(float share) const;

    std::vector<std::array<platform::engine::Vector3, 4>> segments;
    // Per segment, the arc length up to each sample (kSamples + 1 values).
    std::vector<std::array<float, kSamples + 1>> arcLengths;
    float length = 0.0f;
    float duration = 0.0f;
    float elapsed = 0.0f;
    platform::engine::Vector3 position;
};

}  // namespace battle
