/*
 * Checks that a stack of boost items stays between 0 and the largest int32_t, whichever way it is
 * changed. Each case either consumes one item or adds an amount, then compares the count left.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "userdata/records/InventoryData.h"

namespace GAME_FILE_LOCAL {

using userdata::BoostItemCollectData;

TEST(BoostItemCollectData, AStackNeverFallsBelowZeroAndTakesOnlyPositiveAmounts) {
    struct Case {
        const char* name;
        int32_t quantity;
        bool consume;
        // Used only when consume is false, since Consume takes no amount and removes one.
        int32_t amount;
        int32_t after;
    };
    const std::vector<Case> cases{
        {"one consumed", 3, true, 0, 2},
        {"an empty stack", 0, true, 0, 0},
        {"five added", 3, false, 5, 8},
        {"zero ignored", 3, false, 0, 3},
        {"a negative amount ignored", 3, false, -2, 3},
        {"the largest count stays", std::numeric_limits<int32_t>::max() - 1, false, 5, std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases) {
        BoostItemCollectData stack{.BoostItemType = userdata::BoostItemType::AutoTicket, .quantity = c.quantity};
        if (c.consume)
            stack.Consume();
        else
            stack.AddQuantity(c.amount);
        EXPECT_EQ(stack.quantity, c.after) << c.name;
        EXPECT_EQ(stack.collectType(), userdata::CollectType::CONSUME);
    }
}

}  // namespace GAME_FILE_LOCAL
