#include "av/effects/KeyframeCurve.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Errors.h"

namespace av {
namespace GAME_FILE_LOCAL {

struct CurveCase {
    std::string keys;  // as Parse reads them; empty: the default curve
    float time;
    float expected;
};

class KeyframeCurveValues : public ::testing::TestWithParam<CurveCase> {};

TEST_P(KeyframeCurveValues, EvaluateAtKeysBetweenAndOutside) {
    const CurveCase& c = GetParam();
    const KeyframeCurve curve = c.keys.empty() ? KeyframeCurve() : KeyframeCurve::Parse(c.keys);
    EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f) << "'" << c.keys << "' at " << c.time;
}

INSTANTIATE_TEST_SUITE_P(Curves, KeyframeCurveValues, ::testing::Values(
    // The default is the straight line from (0, 0) to (1, 1), flat outside.
    CurveCase{"", 0.25f, 0.25f}, CurveCase{"", -1.0f, 0.0f}, CurveCase{"", 2.0f, 1.0f},
    // Keys without slopes are joined by straight segments.
    CurveCase{"0 1; 1 0", 0.2f, 0.8f}, CurveCase{"0 0; 0.5 1; 1 0", 0.25f, 0.5f},
    CurveCase{"0 0; 0.5 1; 1 0", 0.75f, 0.5f}, CurveCase{"0 0; 0.5 1; 1 0", 0.5f, 1.0f},
    // Keys out of order are sorted.
    CurveCase{"1 0; 0 1", 0.2f, 0.8f},
    // Flat slopes ease in and out: Hermite 3s^2 - 2s^3 at s = 0.25.
    CurveCase{"0 0 0 0; 1 1 0 0", 0.25f, 0.15625f}, CurveCase{"0 0 0 0; 1 1 0 0", 0.5f, 0.5f},
    // A slope of 2 leaving 0 and flat arriving at 1, over a span of 2: s = 0.5 gives
    // h10 * span * 2 + h01 = 0.125 * 2 * 2 + 0.5.
    CurveCase{"0 0 0 2; 2 1 0 0", 1.0f, 1.0f},
    // One key is a constant.
    CurveCase{"0.5 0.7", 0.0f, 0.7f}, CurveCase{"0.5 0.7", 9.0f, 0.7f}));

TEST(KeyframeCurve, BadKeysAreRefusedNamingTheKey) {
    struct Bad {
        std::string text;
        std::string named;
    };
    for (const Bad& bad : std::vector<Bad>{{"0", "'0'"}, {"0 x", "'0 x'"}, {"0 1; 1 0 1", "'1 0 1'"}, {"", "''"},
                                          {"0 1;", "''"}, {"0 1,5", "'0 1,5'"}}) {
        try {
            KeyframeCurve::Parse(bad.text);
            ADD_FAILURE() << "'" << bad.text << "' was accepted";
        } catch (const core::FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(bad.named), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(KeyframeCurve::Parse("0 1; 0 2"), core::ArgumentError);
    EXPECT_THROW(KeyframeCurve(std::vector<KeyframeCurve::Keyframe>{}), core::ArgumentError);
}

}  // namespace
}  // namespace av
