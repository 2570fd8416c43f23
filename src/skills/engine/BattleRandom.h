#pragma once

#include <cstdint>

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
};

}  // namespace skills
