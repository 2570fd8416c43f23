/*
 * Turns elapsed time into a progress along the curve, then into a position and, if asked, a
 * rotation about z. Each update first advances the progress by the rule of the mode, then repairs
 * a value that is not finite, and only then writes to the transform.
 */
#include "helpers/SplineWalker.h"

#include <cmath>
#include <numbers>

#include "platform/engine/scene/Transform.h"

namespace helpers {

SplineWalker::SplineWalker(const BezierSpline& spline, float duration, bool lookForward, SplineWalkerMode mode,
                           platform::engine::Transform& transform)
    : spline_(spline), duration_(duration), lookForward_(lookForward), mode_(mode), transform_(transform) {}

void SplineWalker::Update(float dt) {
    const float step = duration_ > 0.0f ? dt / duration_ : 1.0f;
    switch (mode_) {
        case SplineWalkerMode::Loop:
            progress_ += step;
            // Keeps the overshoot, so 1.25 becomes 0.25; exactly 1 stays 1 and shows the end
            // point.
            if (progress_ > 1.0f) progress_ -= std::floor(progress_);
            break;
        case SplineWalkerMode::PingPong: {
            // The phase runs 0..2 and back to 0: out along the curve, then home.
            double phase = std::fmod(static_cast<double>(pingPongPhase_) + step, 2.0);
            if (phase < 0.0) phase += 2.0;
            pingPongPhase_ = static_cast<float>(phase);
            // A phase of 1.5 is halfway home: 2 - 1.5 gives progress 0.5.
            progress_ = pingPongPhase_ <= 1.0f ? pingPongPhase_ : 2.0f - pingPongPhase_;
            break;
        }
        case SplineWalkerMode::Once:
            progress_ += step;
            if (progress_ > 1.0f) progress_ = 1.0f;
            break;
    }
    // An infinite or NaN step would otherwise stay in the progress for good; both values restart
    // from the curve's end.
    if (!std::isfinite(progress_)) {
        progress_ = 1.0f;
        pingPongPhase_ = 1.0f;
    }
    transform_.SetPosition(spline_.GetPoint(progress_));
    if (!lookForward_) return;
    const platform::engine::Vector3 direction = spline_.GetDirection(progress_);
    // With no direction in the xy plane there is no angle to take, so the last rotation is kept.
    if (direction.x == 0.0f && direction.y == 0.0f) return;
    const float worldDegrees = std::atan2(direction.y, direction.x) * (180.0f / std::numbers::pi_v<float>);
    // World minus local rotation leaves the parent's share: a curve at 90 degrees under a parent
    // at 30 needs a local 60.
    const float parentDegrees = transform_.RotationZ() - transform_.LocalRotationZ();
    transform_.SetLocalRotationZ(worldDegrees - parentDegrees);
}

}  // namespace helpers
