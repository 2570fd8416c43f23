#include "services/analytics/crosspromotion/CrossPromotionEvents.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/services/ProgressionRig.h"

namespace GAME_FILE_LOCAL {

using Rig = test_support::ProgressionRig;

// The page opened goes out without parameters; an interaction and a
// received reward carry the same four, each under its own name.
TEST(CrossPromotionEventsTest, TheThreeEventsCarryTheirParameters) {
    Rig rig;
    services::CrossPromotion::Open().Send(rig.metric.GetSender());
    services::CrossPromotion::Interact("Puzzle Isle", "Crystal", 50, "https://promo.example/isle")
        .Send(rig.metric.GetSender());
    services::CrossPromotion::Receive("Puzzle Isle", "Crystal", 50, "https://promo.example/isle")
        .Send(rig.metric.GetSender());
    const std::vector<std::string> names = {"CrossPromotion.Open", "CrossPromotion.Interact", "CrossPromotion.Receive"};
    EXPECT_EQ(rig.Names(), names);
    EXPECT_EQ(rig.HostedNames(),
              (std::vector<std::string>{"CrossPromotion_Open", "CrossPromotion_Interact", "CrossPromotion_Receive"}));
    EXPECT_TRUE(rig.ParamsOf("CrossPromotion.Open")->empty());
    const Rig::Params four = {{"name", std::string("Puzzle Isle")},
                              {"rewardType", std::string("Crystal")},
                              {"rewardValue", int64_t{50}},
                              {"url", std::string("https://promo.example/isle")}};
    EXPECT_EQ(*rig.ParamsOf("CrossPromotion.Interact"), four);
    EXPECT_EQ(*rig.ParamsOf("CrossPromotion.Receive"), four);
}

// A promotion without a link is refused by the hosted service before any
// destination has it; the caller sees the error.
TEST(CrossPromotionEventsTest, AnInteractionWithoutALinkReachesNoDestination) {
    Rig rig;
    EXPECT_ANY_THROW(services::CrossPromotion::Interact("Puzzle Isle", "Crystal", 50, std::nullopt).Send(rig.metric.GetSender()));
    EXPECT_TRUE(rig.sink->Events().empty());
}

}  // namespace GAME_FILE_LOCAL
