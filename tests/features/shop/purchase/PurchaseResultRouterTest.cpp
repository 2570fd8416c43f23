/*
 * Checks that purchase results routed on the title scene are held back until a notice shown on a
 * later scene replays them. The router is given a signal to dispatch on and a callback that reads
 * the current scene, and it is published as a service before the notice is used. The test drives
 * both by changing one scene variable, and records transaction ids in the order the signal sends
 * them.
 */
#include "features/shop/purchase/PurchaseResultRouter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/shop/purchase/ProcessPendingIapResult.h"
#include "core/Service.h"

namespace GAME_FILE_LOCAL {

platform::store::Product Bought(const std::string& transaction) {
    platform::store::Product product;
    product.definition = {"com.example.game.crystal_101", "com.example.game.crystal_101"};
    product.transactionID = transaction;
    return product;
}

// Results reached on the title scene wait, in arrival order, for the main
// scene's or the world map's notices; elsewhere they go out at once.
TEST(PurchaseResultRouterTest, TitleSceneResultsAreHeldAndReplayedOnceEachInOrder) {
    auto signal = std::make_shared<features::OnPurchaseResultSignal>();
    std::vector<std::string> dispatched;
    signal->AddListener([&](bool, platform::store::Product product, std::string, features::PurchaseValidationResult) {
        dispatched.push_back(product.transactionID);
    });
    std::optional<std::string> scene = "TitleScene";
    // The callback captures scene by reference, so assigning "Main" later changes what this same
    // router sees.
    auto router = std::make_shared<features::PurchaseResultRouter>(signal, [&] { return scene; });
    core::Service::Set<features::PurchaseResultRouter>(router);
    features::ProcessPendingIapResult notice;

    EXPECT_FALSE(notice.IsNotify("Main"));
    router->Route(true, Bought("T1"), "", features::PurchaseValidationResult(true));
    router->Route(false, Bought("T2"), "UserCancelled", features::PurchaseValidationResult(false));
    EXPECT_TRUE(dispatched.empty());
    scene = "Main";
    ASSERT_TRUE(notice.IsNotify("Main"));
    int breaks = 0;
    notice.Process([] { FAIL() << "the notice ends the sequence"; }, [&] { ++breaks; });
    notice.Show();
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(dispatched, (std::vector<std::string>{"T1", "T2"}));
    EXPECT_FALSE(notice.IsNotify("Main"));
    // Showing again with nothing held dispatches nothing; T3, routed on Main, then arrives without
    // a notice.
    notice.Show();
    router->Route(true, Bought("T3"), "", features::PurchaseValidationResult(true));
    EXPECT_EQ(dispatched, (std::vector<std::string>{"T1", "T2", "T3"}));
    core::Service::Unset<features::PurchaseResultRouter>();
}

}  // namespace GAME_FILE_LOCAL
