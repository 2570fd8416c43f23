#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace skills {

// The battle's seeded draws. The n-th draw of a battle depends only on the
// battle's seed and n, so a battle replays bit for bit.
class BattleRandom {
public:
    virtual ~BattleRandom() = default;

    // In [min, max].
    virtual float RandomRange(float min, float max) = 0;
    // In [min, max); min when max <= min.
    virtual int32_t RandomRangeInteger(int32_t min, int32_t max) = 0;
    // rate >= a draw in [0, 1].
    virtual bool RandomHit(float rate) = 0;

    // A point of the unit disc. The battle's draws take it in one draw; this
    // default, for draws that only script values, takes an angle and a
    // radius from RandomRange.
    virtual platform::engine::Vector2 InsideUnitCircle() {
        const float angle = RandomRange(0.0f, 6.2831853f);
        const float radius = std::sqrt(RandomRange(0.0f, 1.0f));
        return {radius * std::cos(angle), radius * std::sin(angle)};
    }
    // A direction of length 1. The battle's draws take it in one draw; this
    // default takes two angles from RandomRange.
    virtual platform::engine::Vector3 OnUnitSphere() {
        const float z = RandomRange(-1.0f, 1.0f);
        const float angle = RandomRange(0.0f, 6.2831853f);
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        return {r * std::cos(angle), r * std::sin(angle), z};
    }
    // A value in [0, 1] read from the generator in the state the last draw
    // left it, neither counted nor re-seeded: the few rules that read the
    // engine's general generator take it this way. The default is a draw.
    virtual float ValueInCurrentState() { return RandomRange(0.0f, 1.0f); }
};

}  // namespace skills
