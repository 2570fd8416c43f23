/*
 * Checks the easing functions at chosen points, and the mapping from numbers to ease types. The
 * points run as one parameterised test, each named after its row.
 */
#include "platform/tween/EaseType.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::tween {
namespace GAME_FILE_LOCAL {

struct Point {
    const char* name;
    EaseType ease;
    float t;
    float eased;
};

class CameraEase : public ::testing::TestWithParam<Point> {};

TEST_P(CameraEase, GivesTheShareOfTheWay) { EXPECT_NEAR(Ease(GetParam().ease, GetParam().t), GetParam().eased, 1e-6f); }

// In-out joins two parabolas: 2·0.25² = 0.125 and 1 - 2·0.25² = 0.875. Out at half is 1 - 0.5² =
// 0.75, and out-circ is sqrt(1 - 0.5²). Times outside 0 to 1 give the end values; unclamped, -1
// would ease out to 1 - 2² = -3.
INSTANTIATE_TEST_SUITE_P(Points, CameraEase,
                         ::testing::Values(Point{"InOutQuarter", EaseType::EaseInOut, 0.25f, 0.125f},
                                           Point{"InOutThreeQuarters", EaseType::EaseInOut, 0.75f, 0.875f},
                                           Point{"OutHalf", EaseType::EaseOut, 0.5f, 0.75f},
                                           Point{"InHalf", EaseType::EaseIn, 0.5f, 0.25f},
                                           Point{"LinearHalf", EaseType::Linear, 0.5f, 0.5f},
                                           Point{"OutCircHalf", EaseType::EaseOutCirc, 0.5f, 0.8660254f},
                                           Point{"ClampedBelow", EaseType::EaseOut, -1.0f, 0.0f},
                                           Point{"ClampedAbove", EaseType::EaseIn, 2.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraEase, KnowsItsNumbers) {
    EXPECT_EQ(EaseTypeOf(0), EaseType::EaseInOut);
    EXPECT_EQ(EaseTypeOf(4), EaseType::EaseOutCirc);
    EXPECT_EQ(EaseTypeOf(5), std::nullopt);
    EXPECT_EQ(EaseTypeOf(-1), std::nullopt);
    // This overload eases between two values: 2 + (6 - 2)·0.25 = 3.
    EXPECT_FLOAT_EQ(Ease(EaseType::Linear, 2.0f, 6.0f, 0.25f), 3.0f);
}

}  // namespace
}  // namespace platform::tween
