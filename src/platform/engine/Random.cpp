/*
 * Advances a 64-bit state once per draw and maps the mixed bits to floats, whole numbers and
 * points. Value() and both Range() calls take one draw, while the unit shapes draw again until a
 * point fits, so the order and number of calls decide what later calls return.
 */
#include "platform/engine/Random.h"

#include <cmath>

namespace platform::engine {

void Random::InitState(int32_t seed) {
    seed_ = seed;
    state_ = static_cast<uint64_t>(static_cast<uint32_t>(seed));
}

uint64_t Random::Next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

float Random::ValueFromBits(uint64_t bits) {
    // The shift leaves 24 bits, which a float holds exactly; the largest, 16777215, gives 1.0.
    return static_cast<float>(bits >> 40) / 16777215.0f;
}

int32_t Random::RangeFromBits(uint64_t bits, int32_t min, int32_t max) {
    if (max <= min) return min;
    // Subtracting in 64 bits keeps a span wider than int32_t from overflowing.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // With min 3, max 7 and upper draw bits 0x80000000, the span 4 is halved to offset 2, giving
    // 5.
    const auto offset = static_cast<int64_t>(((bits >> 32) * span) >> 32);
    return static_cast<int32_t>(static_cast<int64_t>(min) + offset);
}

float Random::Range(float min, float max) {
    const float value = min + (max - min) * Value();
    const float low = std::fmin(min, max);
    const float high = std::fmax(min, max);
    // An infinite span times a zero draw is NaN; the draw meant `min`.
    if (std::isnan(value)) return min;
    // Rounding can carry the sum just past an end.
    return value < low ? low : value > high ? high : value;
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const float x = Value() * 2.0f - 1.0f;
        const float y = Value() * 2.0f - 1.0f;
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const float x = Value() * 2.0f - 1.0f;
        const float y = Value() * 2.0f - 1.0f;
        const float z = Value() * 2.0f - 1.0f;
        if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        const Vector3 point = InsideUnitSphere();
        const float lengthSquared = point.x * point.x + point.y * point.y + point.z * point.z;
        // The centre has no direction, and dividing by its zero length would give NaN.
        if (lengthSquared == 0.0f) continue;
        const float length = std::sqrt(lengthSquared);
        return {point.x / length, point.y / length, point.z / length};
    }
}

Random& EngineRandom() {
    static Random engine;
    return engine;
}

}  // namespace platform::engine
