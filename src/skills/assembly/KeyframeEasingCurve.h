#pragma once

#include "av/effects/KeyframeCurve.h"
#include "skills/engine/EngineTypes.h"

namespace skills {

// A move frame's speed profile, as skill data keys it.
class KeyframeEasingCurve final : public EasingCurve {
public:
    explicit KeyframeEasingCurve(av::KeyframeCurve curve) : curve(std::move(curve)) {}

    float Evaluate(float time) const { return curve.Evaluate(time); }

private:
    av::KeyframeCurve curve;
};

}  // namespace skills
