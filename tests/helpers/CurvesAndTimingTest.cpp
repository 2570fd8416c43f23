/*
 * Checks four independent numeric helpers against worked values: conversion between frames and
 * seconds, animation speed factors, a sine read at whole degrees, and a point on a quadratic
 * curve. The tests share no state, and several of them include out-of-range or NaN input to pin
 * down what the helpers return for it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "helpers/AttackSpeed.h"
#include "helpers/Bezier.h"
#include "helpers/FrameAndSecondsConverter.h"
#include "helpers/SinTable.h"

namespace helpers {
namespace GAME_FILE_LOCAL {

using platform::engine::Vector3;

TEST(FrameAndSecondsConverter, FramesToSecondsAndBackHalvesToEven) {
    const FrameAndSecondsConverter thirty(30.0f);
    EXPECT_FLOAT_EQ(thirty.FramesToSeconds(15), 0.5f);
    EXPECT_FLOAT_EQ(thirty.FramesToSeconds(0), 0.0f);
    EXPECT_FLOAT_EQ(thirty.FramesToSeconds(45), 1.5f);
    EXPECT_EQ(thirty.SecondsToFrames(0.5f), 15);
    EXPECT_EQ(thirty.SecondsToFrames(1.0f / 30.0f), 1);

    // At 2 fps these products are exact halves.
    const FrameAndSecondsConverter two(2.0f);
    struct Case {
        float seconds;
        int frames;
    };
    // A half goes to the even neighbour: 0.75 s x 2 = 1.5 gives 2, and 1.25 s x 2 = 2.5 gives 2 as
    // well. The last row, 0.6, is no half and rounds to 1.
    for (const Case& c : {Case{0.25f, 0}, Case{0.75f, 2}, Case{1.25f, 2}, Case{1.75f, 4}, Case{-0.25f, 0},
                          Case{-0.75f, -2}, Case{0.3f, 1}}) {
        EXPECT_EQ(two.SecondsToFrames(c.seconds), c.frames) << c.seconds;
    }
}

TEST(AnimationSpeed, AttackSpeedAndBonusTimeScale) {
    // The first argument divided by the second: 1.5 / 0.5 = 3.
    EXPECT_FLOAT_EQ(AttackSpeed(1.5f, 0.5f).Value, 3.0f);
    EXPECT_FLOAT_EQ(AttackSpeed(1.0f, 0.8f).Value, 1.25f);
    // The rows fit (first + second / 100) x third - fourth, so the second is a percentage that is
    // added, not multiplied: (0.8 - 0.2) x 1.5 - 0.5 = 0.4.
    EXPECT_FLOAT_EQ(BonusTimeScale(1.0f, 50.0f, 2.0f, 1.0f).Value, 2.0f);
    EXPECT_FLOAT_EQ(BonusTimeScale(1.2f, 0.0f, 1.0f, 1.2f).Value, 0.0f);
    EXPECT_FLOAT_EQ(BonusTimeScale(0.8f, -20.0f, 1.5f, 0.5f).Value, 0.4f);
}

TEST(SinTable, ReadsTheNearestWholeDegree) {
    constexpr float kPi = std::numbers::pi_v<float>;
    const auto degreesSine = [](double degrees) { return static_cast<float>(std::sin(degrees * std::numbers::pi / 180.0)); };
    struct Case {
        float radian;
        float expected;
    };
    // Angles are rounded to a degree and wrapped into one turn: -2.6 becomes -3 and reads 357,
    // 359.7 becomes 360 and reads 0, and 4 pi + pi / 6 is 750 degrees and reads 30.
    for (const Case& c : {Case{0.0f, 0.0f}, Case{kPi / 2, 1.0f}, Case{-kPi / 2, -1.0f}, Case{kPi, degreesSine(180)},
                          Case{2.4f * kPi / 180, degreesSine(2)}, Case{2.6f * kPi / 180, degreesSine(3)},
                          Case{-2.6f * kPi / 180, degreesSine(357)}, Case{359.7f * kPi / 180, 0.0f},
                          Case{4 * kPi + kPi / 6, degreesSine(30)}, Case{-7 * kPi / 2, 1.0f}}) {
        EXPECT_FLOAT_EQ(SinTable::Sin(c.radian), c.expected) << c.radian;
    }
}

TEST(SinTable, NeverFails) {
    for (const float angle : {1e30f, -1e30f, std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        const float value = SinTable::Sin(angle);
        // Comparisons with NaN are false, so a NaN result would fail here too.
        EXPECT_TRUE(value >= -1.0f && value <= 1.0f) << angle;
    }
    EXPECT_EQ(SinTable::Sin(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(Bezier, QuadraticPointWithClampedT) {
    const Vector3 p0{0, 0, 0}, p1{2, 4, 0}, p2{4, 0, 2};
    struct Case {
        float t;
        Vector3 expected;
    };
    // At t = 0.5 the points weigh 1/4, 1/2 and 1/4, so y = 4 / 2 = 2 and z = 2 / 4 = 0.5. Values
    // outside 0 to 1 stop at the nearer end, and NaN counts as 0.
    for (const Case& c : {Case{0.0f, p0}, Case{1.0f, p2}, Case{0.5f, {2, 2, 0.5f}}, Case{0.25f, {1, 1.5f, 0.125f}},
                          Case{-3.0f, p0}, Case{7.0f, p2}, Case{std::numeric_limits<float>::quiet_NaN(), p0}}) {
        const Vector3 point = Bezier::GetPoint(p0, p1, p2, c.t);
        EXPECT_FLOAT_EQ(point.x, c.expected.x) << c.t;
        EXPECT_FLOAT_EQ(point.y, c.expected.y) << c.t;
        EXPECT_FLOAT_EQ(point.z, c.expected.z) << c.t;
    }
}

}  // namespace
}  // namespace helpers
