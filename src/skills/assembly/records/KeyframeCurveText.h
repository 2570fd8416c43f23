#pragma once

// The text form of a keyframe curve inside skill records: an object with a
// "keys" list, each key {"time", "value", "inTangent", "outTangent"}.

#include "av/effects/KeyframeCurve.h"
#include "platform/json/Mapper.h"

namespace platform::json {

template <>
struct ValueCodec<av::KeyframeCurve> {
    static void Write(const av::KeyframeCurve& curve, WriteContext& context);
    // Keys may come in any order; a curve without keys, or with two keys at
    // one time, is refused.
    static void Read(const Json& json, av::KeyframeCurve& curve, ReadContext& context);
};

}  // namespace platform::json
