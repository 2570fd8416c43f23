#pragma once

#include <string_view>
#include <vector>

#include "platform/tween/KeyframeCurve.h"

namespace av {

// A curve through keys (time, value) with the slopes at each key: cubic
// Hermite between neighbouring keys, the first and last value outside them.
class KeyframeCurve {
public:
    using Keyframe = platform::tween::CurveKey;

    // The straight line from (0, 0) to (1, 1).
    KeyframeCurve();
    // Keys in any order; they are sorted by time. Throws core::ArgumentError
    // for no keys, or two keys at the same time.
    explicit KeyframeCurve(std::vector<Keyframe> keys);

    // Straight segments through the points (time, value).
    static KeyframeCurve Linear(const std::vector<Keyframe>& points);
    // Keys written "time value" or "time value inTangent outTangent",
    // separated by ';' ("0 1; 1 0" fades from 1 to 0). Keys without slopes
    // get the slopes of straight segments to their neighbours. Throws
    // core::FormatError naming the key at fault.
    static KeyframeCurve Parse(std::string_view text);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace av
