#pragma once

#include <memory>
#include <utility>

#include "av/effects/KeyframeCurve.h"
#include "skills/engine/EngineTypes.h"

namespace skills {

// A move frame's speed profile, as skill data keys it: a dash runs at the
// curve's value times its maximum speed.
class KeyframeEasingCurve final : public EasingCurve {
public:
    explicit KeyframeEasingCurve(std::shared_ptr<const av::KeyframeCurve> curve) : curve(std::move(curve)) {}

    float Evaluate(float time) const { return curve->Evaluate(time); }
    // Shared with the dash that follows it.
    const std::shared_ptr<const av::KeyframeCurve>& Curve() const { return curve; }

private:
    std::shared_ptr<const av::KeyframeCurve> curve;
};

}  // namespace skills
