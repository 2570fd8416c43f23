#pragma once

#include "helpers/BezierSpline.h"
#include "helpers/EnumNames.h"

namespace platform::engine {
class Transform;
}

namespace helpers {

enum class SplineWalkerMode { Once = 0, Loop = 1, PingPong = 2 };

constexpr auto EnumNames(SplineWalkerMode) {
    return MakeEnumNames<SplineWalkerMode>("SplineWalkerMode", {
        {SplineWalkerMode::Once, "Once"},
        {SplineWalkerMode::Loop, "Loop"},
        {SplineWalkerMode::PingPong, "PingPong"},
    });
}

// Moves a transform along a spline over a duration. Once stops at the end;
// Loop starts again from the beginning; PingPong turns back at either end.
class SplineWalker {
public:
    // The spline and the transform must outlive the walker. With
    // lookForward the transform is turned (about z) along the curve.
    SplineWalker(const BezierSpline& spline, float duration, bool lookForward, SplineWalkerMode mode,
                 platform::engine::Transform& transform);

    // Advances the progress by dt / duration (a duration of 0 or less takes
    // it to the end at once) and places the transform at that point.
    void Update(float dt);
    // From 0 to 1.
    float ShowProgress() const { return progress_; }

private:
    const BezierSpline& spline_;
    float duration_;
    bool lookForward_;
    SplineWalkerMode mode_;
    platform::engine::Transform& transform_;
    float progress_ = 0.0f;
    float pingPongPhase_ = 0.0f;
};

}  // namespace helpers
