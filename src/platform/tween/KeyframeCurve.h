#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "platform/json/JsonFwd.h"
#include "platform/memory/ObjectList.h"

namespace platform::tween {

// One key of a curve: a time, a value, and the slopes arriving and leaving.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // the slope arriving at the key
    float outTangent = 0.0f;  // the slope leaving it

    friend bool operator==(const CurveKey&, const CurveKey&) = default;
};

// The cubic Hermite spline through keys sorted by strictly rising time,
// holding the first and last values outside them; keys must not be empty.
float EvaluateKeys(std::span<const CurveKey> keys, float time);

// A curve through keys (time, value) with a tangent on each side of every
// key, evaluated between two keys by the cubic Hermite spline of their
// values and tangents. Before the first key and after the last it holds
// their values. With no keys it is the straight line from (0, 0) to (1, 1).
// Its keys take size-class memory (see SizeClassAllocator): the curves that
// fighters' flashes and pooled copies copy from their rows and templates
// take the room of ended ones.
class KeyframeCurve {
public:
    using Key = CurveKey;

    KeyframeCurve() = default;
    // Throws platform::Error when the keys are not in strictly increasing time.
    explicit KeyframeCurve(std::span<const Key> keys);
    KeyframeCurve(std::initializer_list<Key> keys) : KeyframeCurve(std::span<const Key>(keys.begin(), keys.size())) {}

    // The line from (0, 0) to (1, 1) with slope 1 at both ends.
    static KeyframeCurve Linear();
    // Reads {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]}
    // (a missing tangent is 0), or the bare array of keys. Throws
    // platform::Error naming the source and the key at fault.
    static KeyframeCurve FromJson(const json::Json& curve, std::string_view source);

    float Evaluate(float time) const;
    std::span<const Key> Keys() const { return keys_; }

private:
    // Throws platform::Error at the first key not later than the one before.
    void CheckKeysRise() const;

    memory::ObjectList<Key> keys_;
};

}  // namespace platform::tween
