/*
 * Checks the gain of a piece's stat over the worn piece's, or over nothing when none is worn.
 */
#include "features/equipment/EquipmentStatDiff.h"

#include <gtest/gtest.h>

#include <optional>

namespace features {
namespace GAME_FILE_LOCAL {

// Only the worn value is cut, toward zero: 10.5 against 10.9 gives 10.5 - 10 = 0.5, a gain
// although the piece is weaker, and 3.0 against -2.5 gives 3 + 2 = 5.
TEST(EquipmentStatDiff, TheWornPiecesWholePartIsSubtractedFromTheWholeValue) {
    struct Case {
        float item;
        std::optional<float> worn;
        double gain;
        bool shown;
    };
    for (const Case& c : {Case{11.2f, 10.9f, 1.2, true}, Case{10.5f, 10.9f, 0.5, true}, Case{9.9f, 10.9f, -0.1, false},
                          Case{10.0f, 10.0f, 0.0, false}, Case{7.25f, std::nullopt, 7.25, true},
                          Case{3.0f, -2.5f, 5.0, true}}) {
        const double gain = EquipmentStatDiff::Gain(c.item, c.worn);
        EXPECT_NEAR(gain, c.gain, 1e-5) << c.item;
        EXPECT_EQ(gain > 0.0, c.shown) << c.item;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace features
