/*
 * Checks the arithmetic that links a slider from 0 to 1 with a whole number of expansion levels.
 * ChoiceAt turns a slider value into levels, and the plus and minus helpers return the slider
 * value for the neighbouring level, or nothing at an end. No popup is needed, as the functions are
 * static and take all they use.
 */
#include "features/equipment/InventoryExpandChoice.h"

#include <gtest/gtest.h>

#include <limits>

namespace features {
namespace GAME_FILE_LOCAL {

TEST(InventoryExpandChoice, TheSliderPicksLevelsRoundedHalfAwayFromZeroInsideTheRange) {
    struct Case {
        float slider;
        int32_t left;
        int32_t choice;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // With 3 left, 0.49 gives 1.47 and so 1, while 0.5 gives 1.5 and so 2. Values outside 0 to 1
    // stop at the ends, and NaN counts as 0.
    for (const Case& c : {Case{0.49f, 3, 1}, Case{0.5f, 3, 2}, Case{0.0f, 3, 0}, Case{1.0f, 3, 3},
                          Case{1.7f, 3, 3}, Case{-0.4f, 3, 0}, Case{0.5f, 0, 0}, Case{nan, 5, 0},
                          Case{0.05f, 20, 1}, Case{0.024f, 20, 0}})
        EXPECT_EQ(InventoryExpandChoice::ChoiceAt(c.slider, c.left), c.choice) << c.slider << " of " << c.left;
}

TEST(InventoryExpandChoice, PlusAndMinusMoveExactlyOneLevelThroughTheSliderAndStopAtTheEnds) {
    // Thirds and sevenths have no exact float, so these counts show that rounding still brings
    // each slider value back to the intended level.
    for (const int32_t left : {1, 3, 7, 20}) {
        int32_t choice = 0;
        EXPECT_FALSE(InventoryExpandChoice::SliderAfterMinus(choice, left)) << left;
        for (int32_t step = 1; step <= left; ++step) {
            const auto slider = InventoryExpandChoice::SliderAfterPlus(choice, left);
            ASSERT_TRUE(slider) << left;
            choice = InventoryExpandChoice::ChoiceAt(*slider, left);
            EXPECT_EQ(choice, step) << left;
        }
        EXPECT_FALSE(InventoryExpandChoice::SliderAfterPlus(choice, left)) << left;
        for (int32_t step = left - 1; step >= 0; --step) {
            choice = InventoryExpandChoice::ChoiceAt(*InventoryExpandChoice::SliderAfterMinus(choice, left), left);
            EXPECT_EQ(choice, step) << left;
        }
    }
    // Nothing left to buy: neither button moves.
    EXPECT_FALSE(InventoryExpandChoice::SliderAfterPlus(0, 0));
    EXPECT_FALSE(InventoryExpandChoice::SliderAfterMinus(0, 0));
}

// A level above the maximum leaves 0, not -5. The last price needs more than 32 bits: 20 x
// 2000000000 is 40000000000.
TEST(InventoryExpandChoice, LevelsLeftAndTheBoldCost) {
    EXPECT_EQ(InventoryExpandChoice::LevelsLeft(4, 20), 16);
    EXPECT_EQ(InventoryExpandChoice::LevelsLeft(25, 20), 0);
    EXPECT_EQ(InventoryExpandChoice::CostText(0, 100), "[b]0[/b]");
    EXPECT_EQ(InventoryExpandChoice::CostText(3, 100), "[b]300[/b]");
    // A large table price does not wrap round.
    EXPECT_EQ(InventoryExpandChoice::CostText(20, 2000000000), "[b]40000000000[/b]");
}

}  // namespace GAME_FILE_LOCAL
}  // namespace features
