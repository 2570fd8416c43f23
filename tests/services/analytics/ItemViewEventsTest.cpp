/*
 * Checks the text given for each item location number, and that the two item view events reach the
 * hosted service alone with the right parameters. The events are built as temporaries, sent
 * through the rig's sender and read back from the rig's records.
 */
#include "services/analytics/shop/ItemViewEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/analytics/shop/ItemLocationId.h"
#include "support/services/ProgressionRig.h"

namespace GAME_FILE_LOCAL {

using Rig = test_support::ProgressionRig;
using services::ItemLocationId;

TEST(ItemViewEventsTest, EachPlaceHasItsTextAndAnyOtherNumberIsUnknown) {
    // The numbers 7 and -1 lie just outside the listed range at either end, and both must give
    // Unknown.
    const std::vector<std::pair<int32_t, const char*>> cases = {
        {0, "CosmeticGallery"}, {1, "MainScene.Notify"}, {2, "MainScene"},  {3, "Shop.PackTab"}, {4, "Shop.HotTab"},
        {5, "ResourceBar"},     {6, "Shop.BlackFriday"}, {7, "Unknown"},    {-1, "Unknown"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(services::ItemLocationIdMethods::StringValue(static_cast<ItemLocationId>(number)), text) << number;
}

// Both views reach the hosted service alone, with text parameters in order.
TEST(ItemViewEventsTest, TheViewsReachOnlyTheHostedService) {
    Rig rig;
    services::Firebase::ViewItem("NewLevelUpPackage",
                                 std::string(services::ItemLocationIdMethods::StringValue(ItemLocationId::ShopTabPack)))
        .Send(rig.metric.GetSender());
    services::Firebase::ViewItemList(services::ItemCategory::CostumeGallery).Send(rig.metric.GetSender());
    EXPECT_TRUE(rig.Names().empty());
    // This check is fatal because the lines below dereference the result for each name, which
    // needs both events to have been recorded.
    ASSERT_EQ(rig.HostedNames(), (std::vector<std::string>{"view_item", "view_item_list"}));
    EXPECT_EQ(*rig.HostedParamsOf("view_item"),
              (Rig::Params{{"item_id", std::string("NewLevelUpPackage")}, {"item_location_id", std::string("Shop.PackTab")}}));
    EXPECT_EQ(*rig.HostedParamsOf("view_item_list"), (Rig::Params{{"item_category", std::string("CostumeGallery")}}));
}

}  // namespace GAME_FILE_LOCAL
