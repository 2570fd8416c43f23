/*
 * Runs the package purchase commands directly on the rig's hero, with no store behind them, and
 * reads back the checkout event they leave in the rig's analytics. The fixture bundles the hero
 * and the metric into the services a command takes, and collects tooltip messages on the side.
 * Events and tips pile up for the whole of a test, so a check made after several purchases has to
 * allow for what the earlier ones left.
 */
#include "features/shop/packages/PackagePurchases.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/economy/Sku.h"
#include "config/shop/PiggyBankConfig.h"
#include "config/shop/ShopDoubleExpPackageConfig.h"
#include "config/shop/ShopProductRows.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "support/config/ShippedTableText.h"
#include "support/services/ProgressionRig.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using Rig = test_support::ProgressionRig;
using userdata::PiggyBankType;

// The commands over the rig's hero and analytics, without a store: a
// purchase reported before the store is asked is reported all the same.
class PackagePurchasesTest : public testing::Test {
protected:
    PackagePurchasesTest() {
        rig.configs->MapConfig<config::PiggyBankConfig>(test_support::ShippedTableText("PiggyBankConfig"));
        tooltip->AddListener([this](const dungeon::ShowTooltipParameter& tip) { tips.push_back(tip.message); });
    }

    features::PackagePurchaseServices Services() {
        // The null stands for the absent store. The metric pointer aliases an empty owner, so it
        // points at the rig's metric without owning it: it never deletes it, and it must not be
        // used after the rig is gone.
        return {nullptr, [this] { return rig.hero; },
                std::shared_ptr<services::Metric>(std::shared_ptr<void>(), &rig.metric)};
    }
    // Gives "none" when the event or the parameter is absent. The parameter must hold a string,
    // since std::get throws on another type; a product id therefore has to be reported as text.
    std::string Checkout(std::string_view key) const {
        const auto value = rig.ParamOf("shop_begin_checkout", key);
        return value ? std::get<std::string>(*value) : std::string("none");
    }

    Rig rig;
    std::shared_ptr<dungeon::ShowTooltipPopupSignal> tooltip = std::make_shared<dungeon::ShowTooltipPopupSignal>();
    std::vector<std::string> tips;
};

// The bank's current level is the one bought; past the last level there is
// nothing to buy.
TEST_F(PackagePurchasesTest, APiggyBankIsBoughtAtItsCurrentLevel) {
    struct Case {
        PiggyBankType type;
        int32_t broken;
        const char* itemName;
        const char* itemId;
    };
    // The count of banks already broken works as a zero-based level index: no break buys the soul
    // bank's first level, 6001, and one break buys its second, 6002.
    const Case cases[] = {
        {PiggyBankType::SOUL, 0, "6001", "piggybank_6001"},
        {PiggyBankType::SOUL, 1, "6002", "piggybank_6002"},
        {PiggyBankType::CRYSTAL, 1, "6004", "piggybank_6004"},
    };
    for (const Case& c : cases) {
        rig.hero->GetPiggyBankData(c.type).purchasedCount = c.broken;
        features::BuyPiggyBankCmd(Services(), rig.configs, tooltip).Execute(c.type);
        EXPECT_EQ(Checkout("item_category"), "piggy_bank");
        EXPECT_EQ(Checkout("item_name"), c.itemName);
        EXPECT_NE(Checkout("item_id").find(c.itemId), std::string::npos) << Checkout("item_id");
    }
    EXPECT_TRUE(tips.empty());
    // The loop's checkout events are still in the rig, so a refusal shows as an unchanged number
    // of events, not as a missing one.
    const std::size_t sent = rig.Names().size();
    // With two levels the valid counts are 0 and 1, so 2 is the first count without a level.
    rig.hero->GetPiggyBankData(PiggyBankType::SOUL).purchasedCount = 2;
    features::BuyPiggyBankCmd(Services(), rig.configs, tooltip).Execute(PiggyBankType::SOUL);
    EXPECT_EQ(tips, (std::vector<std::string>{"NOT_FOUND_CONFIG"}));
    EXPECT_EQ(rig.Names().size(), sent) << "nothing reported";
}

TEST_F(PackagePurchasesTest, TheDoubleExpPackageIsReportedUnderItsProductId) {
    config::DoubleExpPackageProductInfo product;
    product.productId = 7001;
    product.sku = "doubleexp_7001";
    features::BuyDoubleExpPackageCmd(Services()).Execute(&product);
    EXPECT_EQ(Checkout("item_category"), "double_exp");
    EXPECT_EQ(Checkout("item_name"), "7001");
}

// The store is asked first: with none to take it, nothing is reported.
TEST_F(PackagePurchasesTest, TheUnlockAllOfferRefusedByTheStoreIsNotReported) {
    config::UnlockAllCharactersPackageProductInfo product;
    product.productId = 9201;
    product.sku = "unlockall_9201";
    features::BuyAllCharactersCmd(Services()).Execute(&product);
    // No parameters at all means the event itself was not sent. The hero's count for this sku must
    // stay at zero too, so a refusal leaves no trace on the account.
    EXPECT_EQ(rig.ParamsOf("shop_begin_checkout"), std::nullopt);
    EXPECT_EQ(rig.hero->GetViewItemCount(product.GetFinalSku(), config::Sku::PREFIX()), 0);
}

}  // namespace GAME_FILE_LOCAL
