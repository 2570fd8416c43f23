/*
 * Converts keyframe curves to and from JSON through two private mirror records, which give the
 * mapper field tables for types that belong to the effects code. Writing copies the curve's keys
 * into the mirror; reading fills the mirror first and then lets the curve's constructor judge the
 * keys.
 */
#include "skills/assembly/records/KeyframeCurveText.h"

#include <vector>

#include "core/Errors.h"

namespace platform::json {
namespace {

// Wraps one key by value. The data lies a level below the record, so accessor pairs are used
// instead of member pointers.
struct CurveKeyRecord {
    av::KeyframeCurve::Keyframe key;

    static const FieldTable<CurveKeyRecord>& JsonFields() {
        static const auto table = FieldTable<CurveKeyRecord>("Keyframe")
                                      .Property(
                                          "time", [](const CurveKeyRecord& r) { return r.key.time; },
                                          [](CurveKeyRecord& r, float v) { r.key.time = v; })
                                      .Property(
                                          "value", [](const CurveKeyRecord& r) { return r.key.value; },
                                          [](CurveKeyRecord& r, float v) { r.key.value = v; })
                                      .Property(
                                          "inTangent", [](const CurveKeyRecord& r) { return r.key.inTangent; },
                                          [](CurveKeyRecord& r, float v) { r.key.inTangent = v; })
                                      .Property(
                                          "outTangent", [](const CurveKeyRecord& r) { return r.key.outTangent; },
                                          [](CurveKeyRecord& r, float v) { r.key.outTangent = v; });
        return table;
    }
};

struct CurveRecord {
    std::vector<CurveKeyRecord> keys;

    static const FieldTable<CurveRecord>& JsonFields() {
        static const auto table = FieldTable<CurveRecord>("KeyframeCurve").Field("keys", &CurveRecord::keys);
        return table;
    }
};

}  // namespace

void ValueCodec<av::KeyframeCurve>::Write(const av::KeyframeCurve& curve, WriteContext& context) {
    CurveRecord record;
    for (const auto& key : curve.Keys()) record.keys.push_back({key});
    ValueCodec<CurveRecord>::Write(record, context);
}

void ValueCodec<av::KeyframeCurve>::Read(const Json& json, av::KeyframeCurve& curve, ReadContext& context) {
    // Null means a default curve and returns before the key checks, unlike an object with an empty
    // list.
    if (json.is_null()) {
        curve = av::KeyframeCurve();
        return;
    }
    // Decoding goes into a local record, so keys the constructor refuses leave the caller's curve
    // unchanged.
    CurveRecord record;
    ValueCodec<CurveRecord>::Read(json, record, context);
    std::vector<av::KeyframeCurve::Keyframe> keys;
    keys.reserve(record.keys.size());
    for (const auto& key : record.keys) keys.push_back(key.key);
    try {
        curve = av::KeyframeCurve(std::move(keys));
    } catch (const core::ArgumentError& error) {
        // Reports a refused key list, such as two keys at time 0.5, as a read failure with the
        // constructor's message.
        context.Fail(error.what());
    }
}

}  // namespace platform::json
