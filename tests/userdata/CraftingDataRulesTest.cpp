/*
 * Checks the crafting rules on plain CraftingData: a pair of ids is tracked as one entry from
 * CraftItem until ReceiveItem, and a claim of initial rewards is stored once per feature id.
 */
#include "userdata/CraftingDataRules.h"

#include <gtest/gtest.h>

namespace userdata {
namespace GAME_FILE_LOCAL {

TEST(CraftingDataRulesTest, APairIsUnderWayOnceAndReceivedAlone) {
    CraftingData data;
    CraftItem(data, 5, 1, 100);
    CraftItem(data, 5, 2, 110);
    // Starting the same pair again keeps the first start time.
    CraftItem(data, 5, 1, 999);
    ASSERT_EQ(data.items.size(), 2u);
    EXPECT_EQ(GetCraftItemProgress(data, 5, 1)->startTime, 100);
    EXPECT_TRUE(IsCrafting(data, 5, 2));
    EXPECT_FALSE(IsCrafting(data, 6, 1));
    EXPECT_FALSE(GetCraftItemProgress(data, 6, 1).has_value());

    ReceiveItem(data, 5, 1);
    // This pair was never started, so receiving it must leave the list as it is.
    ReceiveItem(data, 7, 7);
    const auto left = GetAllCraftItemProgresses(data);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].visualId, 2);
    EXPECT_EQ(left[0].startTime, 110);
}

TEST(CraftingDataRulesTest, AFeatureClaimIsKeptOnce) {
    CraftingData data;
    EXPECT_FALSE(IsClaimedInitRewards(data, 1));
    ClaimInitRewards(data, 1);
    ClaimInitRewards(data, 1);
    EXPECT_TRUE(IsClaimedInitRewards(data, 1));
    // Zero is an ordinary id here, unclaimed until it is added.
    EXPECT_FALSE(IsClaimedInitRewards(data, 0));
    EXPECT_EQ(data.initRewardsClaimed.size(), 1u);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace userdata
