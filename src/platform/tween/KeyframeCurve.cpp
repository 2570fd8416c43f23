/*
 * Builds curves from timed keys and evaluates them. Keys given as a span, a list or JSON all pass
 * CheckKeysRise before the curve is handed out, because the evaluation divides by the time between
 * neighbours. Evaluate answers for a curve without keys itself and leaves the rest to the Hermite
 * code it shares with EvaluateKeys.
 */
#include "platform/tween/KeyframeCurve.h"

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/json/Json.h"

namespace platform::tween {
namespace {

float CurveKeyNumber(const json::Json& key, const char* name, bool required, std::string_view source, std::size_t index) {
    const auto found = key.find(name);
    if (found == key.end()) {
        if (required) throw Error(fmt::format("Curve '{0}': key {1} has no '{2}'", source, index, name));
        return 0.0f;
    }
    // Only absence can fall back to 0: an optional tangent that is present but is, say, a string
    // still throws.
    if (!found->is_number()) throw Error(fmt::format("Curve '{0}': '{2}' of key {1} is not a number", source, index, name));
    return found->get<float>();
}

}  // namespace

KeyframeCurve::KeyframeCurve(std::span<const Key> keys) : keys_(keys.begin(), keys.end()) { CheckKeysRise(); }

void KeyframeCurve::CheckKeysRise() const {
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        // Written as a negation so that a NaN time fails too; equal times fail as well, since they
        // would make a span of 0.
        if (!(keys_[i].time > keys_[i - 1].time)) {
            throw Error(fmt::format("Curve keys must rise in time: key {0} at {1} follows {2}", i, keys_[i].time,
                                    keys_[i - 1].time));
        }
    }
}

KeyframeCurve KeyframeCurve::Linear() { return {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}}; }

KeyframeCurve KeyframeCurve::FromJson(const json::Json& curve, std::string_view source) {
    const json::Json* keys = &curve;
    if (curve.is_object()) {
        const auto found = curve.find("keys");
        if (found == curve.end()) throw Error(fmt::format("Curve '{0}' has no 'keys'", source));
        keys = &*found;
    }
    if (!keys->is_array()) throw Error(fmt::format("Curve '{0}': the keys are not a list", source));
    KeyframeCurve parsed;
    parsed.keys_.reserve(keys->size());
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const json::Json& key = (*keys)[i];
        if (!key.is_object()) throw Error(fmt::format("Curve '{0}': key {1} is not an object", source, i));
        parsed.keys_.push_back({CurveKeyNumber(key, "time", true, source, i),
                                CurveKeyNumber(key, "value", true, source, i),
                                CurveKeyNumber(key, "inTangent", false, source, i),
                                CurveKeyNumber(key, "outTangent", false, source, i)});
    }
    try {
        parsed.CheckKeysRise();
    } catch (const Error& error) {
        // The check knows only key indices and times, so the source is added here.
        throw Error(fmt::format("Curve '{0}': {1}", source, error.what()));
    }
    return parsed;
}

namespace {

// The curve through the keys at the time: inlined into the curve's own
// evaluation, which every tween samples every frame.
[[gnu::always_inline]] inline float HermiteThroughKeys(std::span<const CurveKey> keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The time now lies strictly between the first and last keys, so the search stops at the last
    // key at the latest.
    std::size_t next = 1;
    while (keys[next].time < time) ++next;
    const CurveKey& a = keys[next - 1];
    const CurveKey& b = keys[next];
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights for the two values and two slopes. Slopes are per unit of time while s runs
    // from 0 to 1, hence the factor span on both tangents. With keys (0, 0) and (2, 10), flat
    // tangents and time 0.5, s is 0.25, h01 is 0.15625 and the result 1.5625.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

float EvaluateKeys(std::span<const CurveKey> keys, float time) { return HermiteThroughKeys(keys, time); }

float KeyframeCurve::Evaluate(float time) const {
    // The straight line from (0, 0) to (1, 1), held at its ends like a curve with keys.
    if (keys_.empty()) return time < 0.0f ? 0.0f : (time > 1.0f ? 1.0f : time);
    return HermiteThroughKeys(keys_, time);
}

}  // namespace platform::tween
