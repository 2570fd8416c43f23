#pragma once

#include <cstdint>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace platform::engine {

// The game's seedable random generator: the same seed gives the same
// sequence on every machine and standard library.
//
// Algorithm (SplitMix64): a 64-bit state. InitState(seed) sets the state to
// the seed's 32 bits, zero-extended. Each draw adds 0x9E3779B97F4A7C15 to the
// state and returns the state through the finaliser: xor-shift right 30,
// multiply by 0xBF58476D1CE4E5B9, xor-shift right 27, multiply by
// 0x94D049BB133111EB, xor-shift right 31.
// - Value(): the top 24 bits of a draw divided by 16777215, so 0 and 1 are
//   both reachable.
// - Range(int a, int b): a + ((draw >> 32) * (b - a)) >> 32, the span in 64
//   bits; a when b <= a.
// - Range(float a, float b): a + (b - a) * Value(), kept inside [a, b].
// - The unit shapes draw each coordinate as Value() * 2 - 1 and reject
//   points outside the unit ball; OnUnitSphere scales a non-zero point of
//   the ball to length 1.
// A value type: the battle owns its own instance, menus use EngineRandom().
class Random {
public:
    // Seeded with 0.
    Random() { InitState(0); }
    explicit Random(int32_t seed) { InitState(seed); }

    void InitState(int32_t seed);
    // The seed last given to InitState.
    int32_t Seed() const { return seed_; }

    uint32_t NextUInt() { return static_cast<uint32_t>(Next() >> 32); }
    float Value() { return ValueFromBits(Next()); }
    // In [min, max); min when max <= min.
    int32_t Range(int32_t min, int32_t max) { return RangeFromBits(Next(), min, max); }
    // In [min, max], both ends included; the arguments may come in either order.
    float Range(float min, float max);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

    // The mapping from one raw draw to Value() and Range(int, int).
    static float ValueFromBits(uint64_t bits);
    static int32_t RangeFromBits(uint64_t bits, int32_t min, int32_t max);

private:
    uint64_t Next();

    uint64_t state_ = 0;
    int32_t seed_ = 0;
};

// The generator menus and scenes share; seeded with 0 until the game seeds it.
// Main thread only.
Random& EngineRandom();

}  // namespace platform::engine
