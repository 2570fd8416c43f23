/*
 * Computes the standard easing curves and their slopes. A value function takes start s, end e and
 * progress t and returns the eased point; the Rate function paired with it gives the change per
 * unit of t. EaseValue and EaseRate find the pair by the ease's number in one table and return the
 * function for the caller to run. The functions keep no state and do not clamp t, so callers that
 * may pass the ends clamp first, as Ease in EaseType.cpp does. A change to a value curve needs the
 * matching change in its rate.
 */
#include "platform/tween/StandardEasing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace platform::tween {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kLn2 = std::numbers::ln2_v<float>;
// Sets how far the Back eases overshoot: with this value OutBack peaks about 10% of the distance
// beyond e, near t = 0.58.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.45f;
// Equals kBounceSpan squared, so the first arc of the bounce reaches exactly 1 at t = 1 /
// kBounceSpan. Change the two together.
constexpr float kBounce = 7.5625f;
constexpr float kBounceSpan = 2.75f;

// The Circ rates divide by this root, and their radicand falls to 0 where the curve turns
// vertical; the floor bounds it from below there.
float CircRoot(float radicand) { return std::sqrt(std::max(radicand, kCircRadicandFloor)); }

// ---- values ----

float Linear(float s, float e, float t) { return s + (e - s) * t; }

float InQuad(float s, float e, float t) { return (e - s) * t * t + s; }
float OutQuad(float s, float e, float t) { return -(e - s) * t * (t - 2.0f) + s; }
// The InOut eases double t and run the In shape over the first half of the distance, then the Out
// shape over the second. Here t = 0.75 becomes 1.5, then 0.5, and gives 0.875 of the way.
float InOutQuad(float s, float e, float t) {
    const float d = e - s;
    t *= 2.0f;
    if (t < 1.0f) return d * 0.5f * t * t + s;
    t -= 1.0f;
    return -d * 0.5f * (t * (t - 2.0f) - 1.0f) + s;
}

float InCubic(float s, float e, float t) { return (e - s) * t * t * t + s; }
float OutCubic(float s, float e, float t) {
    t -= 1.0f;
    return (e - s) * (t * t * t + 1.0f) + s;
}
float InOutCubic(float s, float e, float t) {
    const float d = e - s;
    t *= 2.0f;
    if (t < 1.0f) return d * 0.5f * t * t * t + s;
    // Shifts the second half to -1 to 0, so the cube climbs from -1 to 0 and the result from half
    // the distance to all of it.
    t -= 2.0f;
    return d * 0.5f * (t * t * t + 2.0f) + s;
}

float InQuart(float s, float e, float t) { return (e - s) * t * t * t * t + s; }
float OutQuart(float s, float e, float t) {
    t -= 1.0f;
    // An even power drops the sign of the shifted t, so the term falls from 1 to 0 and the whole
    // is negated; the odd powers of OutCubic and OutQuint need no such flip.
    return -(e - s) * (t * t * t * t - 1.0f) + s;
}
float InOutQuart(float s, float e, float t) {
    const float d = e - s;
    t *= 2.0f;
    if (t < 1.0f) return d * 0.5f * t * t * t * t + s;
    t -= 2.0f;
    return -d * 0.5f * (t * t * t * t - 2.0f) + s;
}

float InQuint(float s, float e, float t) { return (e - s) * t * t * t * t * t + s; }
float OutQuint(float s, float e, float t) {
    t -= 1.0f;
    return (e - s) * (t * t * t * t * t + 1.0f) + s;
}
float InOutQuint(float s, float e, float t) {
    const float d = e - s;
    t *= 2.0f;
    if (t < 1.0f) return d * 0.5f * t * t * t * t * t + s;
    t -= 2.0f;
    return d * 0.5f * (t * t * t * t * t + 2.0f) + s;
}

float InSine(float s, float e, float t) { return -(e - s) * std::cos(t * kPi / 2.0f) + (e - s) + s; }
float OutSine(float s, float e, float t) { return (e - s) * std::sin(t * kPi / 2.0f) + s; }
float InOutSine(float s, float e, float t) { return -(e - s) * 0.5f * (std::cos(kPi * t) - 1.0f) + s; }

// 2^-10 is about 0.001, not 0, so t = 0 is answered apart to start exactly at s. OutExpo does the
// same for its end.
float InExpo(float s, float e, float t) { return t == 0.0f ? s : (e - s) * std::exp2(10.0f * (t - 1.0f)) + s; }
float OutExpo(float s, float e, float t) { return t == 1.0f ? e : (e - s) * (1.0f - std::exp2(-10.0f * t)) + s; }
float InOutExpo(float s, float e, float t) {
    if (t == 0.0f) return s;
    if (t == 1.0f) return e;
    const float d = e - s;
    t *= 2.0f;
    // Both halves give half the distance at the middle: this one tends to 2^0 = 1 before halving,
    // and the other starts at 2 - 1.
    if (t < 1.0f) return d * 0.5f * std::exp2(10.0f * (t - 1.0f)) + s;
    t -= 1.0f;
    return d * 0.5f * (2.0f - std::exp2(-10.0f * t)) + s;
}

// The max keeps a t slightly past 1 from giving the root a negative number and the result NaN.
float InCirc(float s, float e, float t) { return -(e - s) * (std::sqrt(std::max(0.0f, 1.0f - t * t)) - 1.0f) + s; }
float OutCirc(float s, float e, float t) {
    t -= 1.0f;
    return (e - s) * std::sqrt(std::max(0.0f, 1.0f - t * t)) + s;
}
float InOutCirc(float s, float e, float t) {
    const float d = e - s;
    t *= 2.0f;
    if (t < 1.0f) return -d * 0.5f * (std::sqrt(std::max(0.0f, 1.0f - t * t)) - 1.0f) + s;
    t -= 2.0f;
    return d * 0.5f * (std::sqrt(std::max(0.0f, 1.0f - t * t)) + 1.0f) + s;
}

// Runs backwards first: the bracket is negative until t = kBack / (kBack + 1), about 0.63. At t =
// 0.5 the result lies about 0.088 of the distance before s.
float InBack(float s, float e, float t) { return (e - s) * t * t * ((kBack + 1.0f) * t - kBack) + s; }
float OutBack(float s, float e, float t) {
    t -= 1.0f;
    return (e - s) * (t * t * ((kBack + 1.0f) * t + kBack) + 1.0f) + s;
}
float InOutBack(float s, float e, float t) {
    const float d = e - s;
    t *= 2.0f;
    if (t < 1.0f) return d * 0.5f * (t * t * ((kBackInOut + 1.0f) * t - kBackInOut)) + s;
    t -= 2.0f;
    return d * 0.5f * (t * t * ((kBackInOut + 1.0f) * t + kBackInOut) + 2.0f) + s;
}

float InElastic(float s, float e, float t) {
    if (t == 0.0f) return s;
    if (t == 1.0f) return e;
    const float p = kElasticPeriod;
    t -= 1.0f;
    // The shift by p / 4 puts the sine at -1 when the shifted t is 0, so the swing grows into e
    // exactly. At the other end a remainder of about 0.0005 of the distance would be left, which
    // the test for 0 above removes.
    return -((e - s) * std::exp2(10.0f * t) * std::sin((t - p / 4.0f) * (2.0f * kPi) / p)) + s;
}
float OutElastic(float s, float e, float t) {
    if (t == 0.0f) return s;
    if (t == 1.0f) return e;
    const float p = kElasticPeriod;
    return (e - s) * std::exp2(-10.0f * t) * std::sin((t - p / 4.0f) * (2.0f * kPi) / p) + (e - s) + s;
}
float InOutElastic(float s, float e, float t) {
    if (t == 0.0f) return s;
    if (t == 1.0f) return e;
    const float d = e - s;
    const float p = kElasticInOutPeriod;
    // Runs from -1 to 1: the swing grows up to 0 and dies away after it. At 0 the wave is -1, so
    // both branches give half the distance.
    t = t * 2.0f - 1.0f;
    const float wave = std::sin((t - p / 4.0f) * (2.0f * kPi) / p);
    if (t < 0.0f) return -0.5f * d * std::exp2(10.0f * t) * wave + s;
    return 0.5f * d * std::exp2(-10.0f * t) * wave + d + s;
}

// The bounce as a share of the way, 0 to 1, and its slope.
float BounceShare(float t) {
    // Four arcs of one parabola. The first rises from 0 to 1; each later one is centred on its own
    // midpoint and lifted so that its ends touch 1. For the second, half a width of 0.5 / 2.75
    // gives 0.25, and 0.25 + 0.75 = 1.
    if (t < 1.0f / kBounceSpan) return kBounce * t * t;
    if (t < 2.0f / kBounceSpan) {
        t -= 1.5f / kBounceSpan;
        return kBounce * t * t + 0.75f;
    }
    if (t < 2.5f / kBounceSpan) {
        t -= 2.25f / kBounceSpan;
        return kBounce * t * t + 0.9375f;
    }
    t -= 2.625f / kBounceSpan;
    return kBounce * t * t + 0.984375f;
}
float BounceSlope(float t) {
    if (t < 1.0f / kBounceSpan) return 2.0f * kBounce * t;
    if (t < 2.0f / kBounceSpan) return 2.0f * kBounce * (t - 1.5f / kBounceSpan);
    if (t < 2.5f / kBounceSpan) return 2.0f * kBounce * (t - 2.25f / kBounceSpan);
    return 2.0f * kBounce * (t - 2.625f / kBounceSpan);
}
float OutBounce(float s, float e, float t) { return (e - s) * BounceShare(t) + s; }
// OutBounce run backwards and turned over, so the small bounces come first.
float InBounce(float s, float e, float t) { return (e - s) * (1.0f - BounceShare(1.0f - t)) + s; }
float InOutBounce(float s, float e, float t) {
    const float d = e - s;
    // The halves are worked out from 0 to d and s is added last, so that halving does not touch s.
    // At t = 0.25 InBounce gives 0.234375 d, and the result is s plus about 0.117 d.
    if (t < 0.5f) return InBounce(0.0f, d, t * 2.0f) * 0.5f + s;
    return OutBounce(0.0f, d, t * 2.0f - 1.0f) * 0.5f + d * 0.5f + s;
}

// ---- derivatives ----

float LinearRate(float s, float e, float) { return e - s; }

float InQuadRate(float s, float e, float t) { return 2.0f * (e - s) * t; }
float OutQuadRate(float s, float e, float t) { return 2.0f * (e - s) * (1.0f - t); }
// Doubling t brings a factor 2 that cancels the 0.5 of the value, so the InOut power rates keep
// the plain factors of the In rates. Both halves give 2 d at the middle.
float InOutQuadRate(float s, float e, float t) {
    const float d = e - s;
    t *= 2.0f;
    if (t < 1.0f) return 2.0f * d * t;
    return 2.0f * d * (2.0f - t);
}

float InCubicRate(float s, float e, float t) { return 3.0f * (e - s) * t * t; }
float OutCubicRate(float s, float e, float t) {
    t -= 1.0f;
    return 3.0f * (e - s) * t * t;
}
float InOutCubicRate(float s, float e, float t) {
    const float d = e - s;
    t *= 2.0f;
    if (t < 1.0f) return 3.0f * d * t * t;
    t -= 2.0f;
    return 3.0f * d * t * t;
}

float InQuartRate(float s, float e, float t) { return 4.0f * (e - s) * t * t * t; }
float OutQuartRate(float s, float e, float t) {
    t -= 1.0f;
    // The shifted t is 0 or below, so its cube is too, and the minus sign makes the slope point
    // from s to e.
    return -4.0f * (e - s) * t * t * t;
}
float InOutQuartRate(float s, float e, float t) {
    const float d = e - s;
    t *= 2.0f;
    if (t < 1.0f) return 4.0f * d * t * t * t;
    t -= 2.0f;
    return -4.0f * d * t * t * t;
}

float InQuintRate(float s, float e, float t) { return 5.0f * (e - s) * t * t * t * t; }
float OutQuintRate(float s, float e, float t) {
    t -= 1.0f;
    return 5.0f * (e - s) * t * t * t * t;
}
float InOutQuintRate(float s, float e, float t) {
    const float d = e - s;
    t *= 2.0f;
    if (t < 1.0f) return 5.0f * d * t * t * t * t;
    t -= 2.0f;
    return 5.0f * d * t * t * t * t;
}

float InSineRate(float s, float e, float t) { return (e - s) * kPi / 2.0f * std::sin(t * kPi / 2.0f); }
float OutSineRate(float s, float e, float t) { return (e - s) * kPi / 2.0f * std::cos(t * kPi / 2.0f); }
float InOutSineRate(float s, float e, float t) { return (e - s) * kPi / 2.0f * std::sin(kPi * t); }

// The slope of the exponential alone, without the value's special case at t = 0: there it gives
// about 0.0068 of the distance, not 0.
float InExpoRate(float s, float e, float t) { return (e - s) * 10.0f * kLn2 * std::exp2(10.0f * (t - 1.0f)); }
float OutExpoRate(float s, float e, float t) { return (e - s) * 10.0f * kLn2 * std::exp2(-10.0f * t); }
float InOutExpoRate(float s, float e, float t) {
    const float d = e - s;
    t *= 2.0f;
    if (t < 1.0f) return d * 10.0f * kLn2 * std::exp2(10.0f * (t - 1.0f));
    // The shifted t is written into the exponent; both branches meet at 10 ln 2 times d.
    return d * 10.0f * kLn2 * std::exp2(-10.0f * (t - 1.0f));
}

float InCircRate(float s, float e, float t) { return (e - s) * t / CircRoot(1.0f - t * t); }
float OutCircRate(float s, float e, float t) { return -(e - s) * (t - 1.0f) / CircRoot(1.0f - (t - 1.0f) * (t - 1.0f)); }
float InOutCircRate(float s, float e, float t) {
    const float d = e - s;
    t *= 2.0f;
    if (t < 1.0f) return d * t / CircRoot(1.0f - t * t);
    t -= 2.0f;
    // The shifted t is negative here, so the minus sign keeps the slope in the direction of d.
    return -d * t / CircRoot(1.0f - t * t);
}

// Negative up to t of about 0.42, while InBack is still moving away from e.
float InBackRate(float s, float e, float t) { return (e - s) * (3.0f * (kBack + 1.0f) * t * t - 2.0f * kBack * t); }
float OutBackRate(float s, float e, float t) {
    t -= 1.0f;
    return (e - s) * (3.0f * (kBack + 1.0f) * t * t + 2.0f * kBack * t);
}
float InOutBackRate(float s, float e, float t) {
    const float d = e - s;
    t *= 2.0f;
    if (t < 1.0f) return d * (3.0f * (kBackInOut + 1.0f) * t * t - 2.0f * kBackInOut * t);
    t -= 2.0f;
    return d * (3.0f * (kBackInOut + 1.0f) * t * t + 2.0f * kBackInOut * t);
}

// d/du of 2^(k u) sin(w (u - p/4)).
float DampedWaveSlope(float k, float p, float u) {
    const float w = 2.0f * kPi / p;
    const float phase = w * (u - p / 4.0f);
    // Product rule: the first term is the change of the envelope 2^(k u), whose derivative brings
    // k ln 2, the second that of the sine.
    return std::exp2(k * u) * (k * kLn2 * std::sin(phase) + w * std::cos(phase));
}
// Uses the same shifted variable as InElastic, t - 1, with a growing envelope; OutElasticRate
// takes t itself and a decaying one.
float InElasticRate(float s, float e, float t) { return -(e - s) * DampedWaveSlope(10.0f, kElasticPeriod, t - 1.0f); }
float OutElasticRate(float s, float e, float t) { return (e - s) * DampedWaveSlope(-10.0f, kElasticPeriod, t); }
float InOutElasticRate(float s, float e, float t) {
    const float d = e - s;
    t = t * 2.0f - 1.0f;
    // The factor 2 from rescaling t cancels the 0.5 in InOutElastic.
    if (t < 0.0f) return -d * DampedWaveSlope(10.0f, kElasticInOutPeriod, t);
    return d * DampedWaveSlope(-10.0f, kElasticInOutPeriod, t);
}

float OutBounceRate(float s, float e, float t) { return (e - s) * BounceSlope(t); }
// InBounce subtracts the share and also reverses t; the two sign changes cancel, leaving a plus.
float InBounceRate(float s, float e, float t) { return (e - s) * BounceSlope(1.0f - t); }
float InOutBounceRate(float s, float e, float t) {
    const float d = e - s;
    if (t < 0.5f) return d * BounceSlope(1.0f - t * 2.0f);
    return d * BounceSlope(t * 2.0f - 1.0f);
}

// A curve and its slope share one row, so a single index fetches both and they cannot drift apart
// in order.
struct Pair {
    EaseFunction value;
    EaseFunction rate;
};

// In member order.
constexpr std::array<Pair, kStandardEaseCount> kFunctions{{
    {Linear, LinearRate},
    {InQuad, InQuadRate}, {OutQuad, OutQuadRate}, {InOutQuad, InOutQuadRate},
    {InCubic, InCubicRate}, {OutCubic, OutCubicRate}, {InOutCubic, InOutCubicRate},
    {InQuart, InQuartRate}, {OutQuart, OutQuartRate}, {InOutQuart, InOutQuartRate},
    {InQuint, InQuintRate}, {OutQuint, OutQuintRate}, {InOutQuint, InOutQuintRate},
    {InSine, InSineRate}, {OutSine, OutSineRate}, {InOutSine, InOutSineRate},
    {InExpo, InExpoRate}, {OutExpo, OutExpoRate}, {InOutExpo, InOutExpoRate},
    {InCirc, InCircRate}, {OutCirc, OutCircRate}, {InOutCirc, InOutCircRate},
    {InBack, InBackRate}, {OutBack, OutBackRate}, {InOutBack, InOutBackRate},
    {InElastic, InElasticRate}, {OutElastic, OutElasticRate}, {InOutElastic, InOutElasticRate},
    {InBounce, InBounceRate}, {OutBounce, OutBounceRate}, {InOutBounce, InOutBounceRate},
}};

const Pair& PairOf(StandardEase ease) {
    const auto index = static_cast<std::size_t>(ease);
    // A number beyond the table gets the first row, the linear ease, instead of a read outside the
    // array.
    return index < kFunctions.size() ? kFunctions[index] : kFunctions[0];
}

}  // namespace

EaseFunction EaseValue(StandardEase ease) { return PairOf(ease).value; }

EaseFunction EaseRate(StandardEase ease) { return PairOf(ease).rate; }

}  // namespace platform::tween
