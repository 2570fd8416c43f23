#pragma once

#include "platform/engine/Random.h"

namespace helpers {

// A generator of its own, outside every replayed stream, seeded from the
// millisecond of the game clock when made (so only 1000 seeds exist): for
// cosmetic draws of menus only.
class KrelRandom {
public:
    KrelRandom();

    // In [min, max); min when max <= min.
    float RangeFloat(float min, float max);

private:
    platform::engine::Random generator_;
};

}  // namespace helpers
