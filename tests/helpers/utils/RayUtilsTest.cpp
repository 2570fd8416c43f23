#include "helpers/utils/RayUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace helpers::Utils {
namespace GAME_FILE_LOCAL {

using platform::engine::Vector2;

Vector2 AtDegrees(double degrees, float length = 1.0f) {
    const double radians = degrees * std::numbers::pi / 180.0;
    return {static_cast<float>(std::cos(radians)) * length, static_cast<float>(std::sin(radians)) * length};
}

void ExpectRays(const std::vector<Vector2>& actual, const std::vector<Vector2>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f) << "ray " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f) << "ray " << i;
    }
}

TEST(GenerateSymetricRaysFollowDirection, PairsAroundTheDirectionThenTheDirection) {
    const Vector2 right{1, 0};
    ExpectRays(GenerateSymetricRaysFollowDirection(right, 30, 3), {AtDegrees(30), AtDegrees(-30), right});
    ExpectRays(GenerateSymetricRaysFollowDirection(right, 30, 4),
               {AtDegrees(30), AtDegrees(-30), AtDegrees(60), AtDegrees(-60), right});
    ExpectRays(GenerateSymetricRaysFollowDirection(right, 30, 5),
               {AtDegrees(30), AtDegrees(-30), AtDegrees(60), AtDegrees(-60), right});
    for (int count : {1, 0, -4}) ExpectRays(GenerateSymetricRaysFollowDirection(right, 30, count), {right});
    // The length of the direction is kept.
    const Vector2 up{0, 2};
    ExpectRays(GenerateSymetricRaysFollowDirection(up, 45, 2), {AtDegrees(135, 2), AtDegrees(45, 2), up});
}

TEST(MiddleRaysBetweenTwoRays, TurnsCounterClockwiseFromTheSecondRay) {
    const Vector2 right{1, 0}, up{0, 1};
    // 90 degrees apart, four rays in all: two in the middle, 30 degrees apart.
    ExpectRays(MiddleRaysBetweenTwoRays(right, up, 4), {AtDegrees(120), AtDegrees(150)});
    // With ray1 counter-clockwise of ray2 the fan runs towards ray1.
    ExpectRays(MiddleRaysBetweenTwoRays(up, right, 4), {AtDegrees(30), AtDegrees(60)});
    ExpectRays(MiddleRaysBetweenTwoRays(right, up, 3), {AtDegrees(135)});
    for (int count : {2, 1, 0, -3}) EXPECT_TRUE(MiddleRaysBetweenTwoRays(right, up, count).empty()) << count;
    // A zero ray has no angle: the middle rays are copies of ray2.
    ExpectRays(MiddleRaysBetweenTwoRays(Vector2{0, 0}, up, 3), {up});
}

}  // namespace
}  // namespace helpers::Utils
