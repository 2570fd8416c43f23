/*
 * Looks easing curves and their derivatives up by the same enum value and checks the two against
 * each other and against worked numbers. Fixed samples pin exact points, including the steep ends
 * where a derivative is limited. A sweep over the enum's own member list then checks endpoints,
 * slopes and name lookup for each ease, so an added member is swept without further edits. The
 * circular derivatives are also walked from 0 to 2 in search of infinities and NaN.
 */
#include "av/easing/EasingFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace av {
namespace GAME_FILE_LOCAL {

using F = EasingFunctions::Functions;

struct Sample {
    const char* name;
    F function;
    // Start may lie above end: OutQuadBackwards runs from 1 to 0, so at 0.5 it has covered 0.75 of
    // the way, giving 0.25 with a rate of -1.
    float start;
    float end;
    float value;
    float eased;
    // Change of eased per unit of value, not per second, so it grows with end - start: Linear from
    // 3 to 5 has rate 2.
    float rate;
};

class EasingSample : public ::testing::TestWithParam<Sample> {};

TEST_P(EasingSample, GivesValueAndDerivative) {
    const Sample& sample = GetParam();
    EXPECT_NEAR(EasingFunctions::GetEasingFunction(sample.function)(sample.start, sample.end, sample.value), sample.eased, 1e-5f);
    // The tolerance is relative for large rates and absolute for small ones: 0.1 at the limited
    // rate of 1000, 1e-4 at a rate of 0.
    EXPECT_NEAR(EasingFunctions::GetEasingFunctionDerivative(sample.function)(sample.start, sample.end, sample.value), sample.rate,
                1e-4f * std::max(1.0f, std::abs(sample.rate)));
}

// Ease-out-quad's rate is 2 (end - start)(1 - value); ease-out-circ's is
// -(end - start)(value - 1) / sqrt(1 - (value - 1)^2), with the root kept
// above 1e-6 where the curve is vertical (value 0 and 2).
INSTANTIATE_TEST_SUITE_P(
    Points, EasingSample,
    ::testing::Values(Sample{"LinearMiddle", F::Linear, 3.0f, 5.0f, 0.5f, 4.0f, 2.0f},
                      Sample{"OutQuadQuarter", F::EaseOutQuad, 2.0f, 6.0f, 0.25f, 3.75f, 6.0f},
                      Sample{"OutQuadStart", F::EaseOutQuad, 0.0f, 1.0f, 0.0f, 0.0f, 2.0f},
                      Sample{"OutQuadEnd", F::EaseOutQuad, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f},
                      Sample{"OutQuadBackwards", F::EaseOutQuad, 1.0f, 0.0f, 0.5f, 0.25f, -1.0f},
                      Sample{"OutCircMiddle", F::EaseOutCirc, 0.0f, 1.0f, 0.5f, 0.8660254f, 0.5773503f},
                      Sample{"OutCircEnd", F::EaseOutCirc, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f},
                      Sample{"OutCircGuardedAtZero", F::EaseOutCirc, 0.0f, 1.0f, 0.0f, 0.0f, 1000.0f},
                      Sample{"OutCircGuardedAtTwo", F::EaseOutCirc, 0.0f, 1.0f, 2.0f, 0.0f, -1000.0f},
                      // A boomerang living 1 s eases over h = 0.5 s: out, farthest at u = 1, back.
                      Sample{"BoomerangOnItsWayOut", F::EaseOutCirc, 0.0f, 0.5f, 0.5f, 0.4330127f, 0.2886751f},
                      Sample{"BoomerangFarthestOut", F::EaseOutCirc, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f},
                      Sample{"BoomerangOnItsWayBack", F::EaseOutCirc, 0.0f, 0.5f, 1.5f, 0.4330127f, -0.2886751f},
                      Sample{"InQuadMiddle", F::EaseInQuad, 0.0f, 1.0f, 0.5f, 0.25f, 1.0f},
                      Sample{"InOutQuadMiddle", F::EaseInOutQuad, 0.0f, 1.0f, 0.5f, 0.5f, 2.0f},
                      Sample{"InCubicMiddle", F::EaseInCubic, 0.0f, 1.0f, 0.5f, 0.125f, 0.75f},
                      Sample{"OutSineEnd", F::EaseOutSine, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f},
                      Sample{"InOutSineMiddle", F::EaseInOutSine, 0.0f, 1.0f, 0.5f, 0.5f, 1.5707964f},
                      Sample{"InExpoStartIsExact", F::EaseInExpo, 0.0f, 1.0f, 0.0f, 0.0f, 0.0067690f},
                      Sample{"OutExpoEndIsExact", F::EaseOutExpo, 0.0f, 1.0f, 1.0f, 1.0f, 0.0067690f},
                      Sample{"InCircGuardedAtEnd", F::EaseInCirc, 0.0f, 1.0f, 1.0f, 1.0f, 1000.0f},
                      Sample{"OutBackEnd", F::EaseOutBack, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f},
                      Sample{"OutBounceMiddle", F::EaseOutBounce, 0.0f, 1.0f, 0.5f, 0.765625f, -0.6875f},
                      Sample{"InElasticStart", F::EaseInElastic, 0.0f, 1.0f, 0.0f, 0.0f, 0.0143284f},
                      Sample{"OutElasticEnd", F::EaseOutElastic, 0.0f, 1.0f, 1.0f, 1.0f, 0.0143284f}),
    [](const auto& info) { return info.param.name; });

struct EveryEase {
    F function;
    std::string_view name;
};

class EasingEveryFunction : public ::testing::TestWithParam<EveryEase> {};

// Every ease starts at start and ends at end, and its derivative matches the
// slope of its values away from the curve's corners.
TEST_P(EasingEveryFunction, RunsFromStartToEndWithMatchingDerivative) {
    const auto value = EasingFunctions::GetEasingFunction(GetParam().function);
    const auto rate = EasingFunctions::GetEasingFunctionDerivative(GetParam().function);
    // With start -2 and end 3, an ease that took end for the distance to cover would finish at 1
    // instead of 3.
    EXPECT_NEAR(value(-2.0f, 3.0f, 0.0f), -2.0f, 1e-5f);
    EXPECT_NEAR(value(-2.0f, 3.0f, 1.0f), 3.0f, 1e-5f);
    // The points avoid 0, 0.5 and 1, where the halves of an in-out curve meet or the range ends
    // and a two-sided slope would mix two pieces.
    for (const float at : {0.1f, 0.3f, 0.45f, 0.55f, 0.7f, 0.9f}) {
        constexpr float h = 1e-3f;
        const double slope = (static_cast<double>(value(-2.0f, 3.0f, at + h)) - value(-2.0f, 3.0f, at - h)) / (2.0 * h);
        const double expected = rate(-2.0f, 3.0f, at);
        EXPECT_NEAR(slope, expected, 2e-2 * std::max(1.0, std::abs(expected))) << "at " << at;
    }
}

TEST_P(EasingEveryFunction, IsFoundByItsName) {
    EXPECT_EQ(EasingFunctions::Parse(GetParam().name), GetParam().function);
}

std::vector<EveryEase> AllEases() {
    std::vector<EveryEase> eases;
    for (const auto& member : helpers::EnumMembers<F>()) eases.push_back({member.value, member.name});
    return eases;
}

INSTANTIATE_TEST_SUITE_P(Functions, EasingEveryFunction, ::testing::ValuesIn(AllEases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EasingFunctionsByName, UnknownNameIsNoEase) {
    // Differs from a member's name in the case of its first letter alone, so lookup has to be
    // case-sensitive.
    EXPECT_EQ(EasingFunctions::Parse("easeOutQuad"), std::nullopt);
    EXPECT_EQ(EasingFunctions::Parse(""), std::nullopt);
    // Pins the member count: adding or removing an ease means changing this number too.
    EXPECT_EQ(helpers::EnumMembers<F>().size(), 31u);
}

TEST(EasingFunctionsCircular, DerivativeIsFiniteEverywhereOnItsDomain) {
    for (const F function : {F::EaseInCirc, F::EaseOutCirc, F::EaseInOutCirc}) {
        const auto rate = EasingFunctions::GetEasingFunctionDerivative(function);
        // A step of 1/16 is exact in binary, so the walk lands precisely on 1 and 2, where
        // circular roots reach zero; a step of 0.1 would drift past them.
        for (float at = 0.0f; at <= 2.0f; at += 0.0625f) EXPECT_TRUE(std::isfinite(rate(0.0f, 1.0f, at))) << at;
    }
}

}  // namespace
}  // namespace av
