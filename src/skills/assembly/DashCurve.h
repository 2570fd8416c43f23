#pragma once

#include <memory>
#include <utility>

#include "av/effects/KeyframeCurve.h"
#include "skills/engine/EngineTypes.h"

namespace skills {

// The speed profile of a dash, as the skill records author it: the fighter's
// dash runs at the curve's value times its maximum speed.
class DashCurve final : public EasingCurve {
public:
    explicit DashCurve(std::shared_ptr<const av::KeyframeCurve> curve) : curve(std::move(curve)) {}

    const std::shared_ptr<const av::KeyframeCurve>& Curve() const { return curve; }

private:
    // Shared with the skill record it was read from.
    std::shared_ptr<const av::KeyframeCurve> curve;
};

}  // namespace skills
