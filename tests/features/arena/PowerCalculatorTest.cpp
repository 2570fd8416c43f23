/*
 * Checks the power formula, the square root of attack times the sum of health and a tenth of
 * defence, and its results for fractions, NaN, negative products and overflow.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "features/arena/PowerCalculator.h"

namespace GAME_FILE_LOCAL {

TEST(PowerCalculator, TheRootOfAttackTimesHealthAndATenthOfDefenceCutTowardZero) {
    struct Case {
        const char* name;
        double atk, def, hp;
        int32_t power;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // For the level-10 hero, 100 * (1000 + 5) is 100500, whose root 317.02 is cut to 317. Too
    // large a root stops at the int32_t maximum.
    const Case cases[] = {
        {"a level-10 hero", 100, 50, 1000, 317},
        {"a fraction is cut", 2, 0, 1, 1},
        {"no attack", 0, 50, 1000, 0},
        // With the double 0.1 this would be 2599.99998.
        {"the tenth is the single-precision one", 1, 67599999, 0, 2600},
        {"a negative product has no root", -100, 50, 1000, 0},
        {"not a number", nan, 50, 1000, 0},
        {"past the 32-bit range", 1e12, 0, 1e12, std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(features::PowerCalculator(c.atk, c.def, c.hp).Calculate(), c.power) << c.name;
    }
}

}  // namespace GAME_FILE_LOCAL
