/*
 * Checks the offset at which an effect follows a character: Obtain returns the given vector
 * unchanged when the current facing equals the facing it was authored for, and negates x when the
 * two differ.
 */
#include "av/effects/RelativePositionFollowCharacterFacingDirection.h"

#include <gtest/gtest.h>

namespace av {
namespace GAME_FILE_LOCAL {

using platform::engine::Vector3;

struct Facing {
    const char* name;
    int current;
    int authored;
    Vector3 expected;
};

class FacingOffset : public ::testing::TestWithParam<Facing> {};

TEST_P(FacingOffset, MirrorsOnlyXWhenTheFacingsDiffer) {
    const RelativePositionFollowCharacterFacingDirection offset(GetParam().current, {1.5f, -2.0f, 0.25f}, GetParam().authored);
    EXPECT_EQ(offset.Obtain(), GetParam().expected);
}

// The four pairs of -1 and 1 are covered: 1 against -1 turns x from 1.5 into -1.5, while -1
// against -1 leaves it at 1.5.
INSTANTIATE_TEST_SUITE_P(Facings, FacingOffset,
                         ::testing::Values(Facing{"LeftAsAuthored", -1, -1, {1.5f, -2.0f, 0.25f}},
                                           Facing{"RightAgainstLeftData", 1, -1, {-1.5f, -2.0f, 0.25f}},
                                           Facing{"RightAsAuthored", 1, 1, {1.5f, -2.0f, 0.25f}},
                                           Facing{"LeftAgainstRightData", -1, 1, {-1.5f, -2.0f, 0.25f}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace av
