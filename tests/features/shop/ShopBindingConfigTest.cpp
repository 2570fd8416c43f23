/*
 * Checks what ShopBindingConfig registers with the injector, the command binder and the mediation
 * binder. The fixture maps the bindings into a new context for each test, and the tests then read
 * each binder's census, a list of its bindings in order. Result signals are compared by position
 * at the front of the injector's census; commands and mediators are compared with shared tables of
 * expected rows. Adding, removing or moving a binding therefore means updating the matching list
 * or count.
 */
#include "features/shop/ShopBindingConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/DLog.h"
#include "features/shop/ShopNotBuilt.h"
#include "features/shop/ShopResultSignals.h"
#include "features/worldmap/WorldMapSignals.h"
#include "platform/inject/Context.h"
#include "support/features/ShopBindingRows.h"
#include "support/platform/inject/BindingCensus.h"
#include "ui/resources/ResourceBarSignals.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace GAME_FILE_LOCAL {

class ShopBindings : public testing::Test {
protected:
    ShopBindings() {
        // Runs in the constructor body, when context is already initialised, so a test starts with
        // the bindings in place.
        features::ShopBindingConfig().MapBindings(context.Injection(), context.Commands(), context.Mediation());
    }
    platform::inject::Context context{&core::DLog::LogException};
};

// The result signals come first, one shared instance each, before any
// command binds its own request signal.
TEST_F(ShopBindings, TheResultSignalsAreSingletonsFirstInOrder) {
    using namespace features;
    // The order is part of the check: entry i is compared with row i of the census. A new result
    // signal has to be inserted here at the position where it is bound.
    const std::vector<std::type_index> singletons = {
        typeid(OnBuyCrystalSuccessSignal),
        typeid(OnBuySoulSuccessSignal),
        typeid(OnBuyStaminaSuccessSignal),
        typeid(OnBuySpecialItemSuccessSignal),
        typeid(OnBuyPackageSuccessSignal),
        typeid(OnBuyTreasureSuccessSignal),
        typeid(OnBuyShopVendorItemSuccessSignal),
        typeid(OnBuyShopBlackFridayItemSuccessSignal),
        typeid(OnBuyShopBlackFridayPackSuccessSignal),
        typeid(OnRefreshShopVendorSuccessSignal),
        typeid(OnBuyShopBlackFridaySaleItemSuccessSignal),
        typeid(OnBuyLevelUpPackageSuccessSignal),
        typeid(OnClaimRewardOfLevelUpPackageSuccessSiggnal),
        typeid(OnBuySubscriptionPackageSuccessSignal),
        typeid(OnClaimSubscriptionPackageRewardSuccessSignal),
        typeid(OnBuyBundlePackageSuccessSignal),
        typeid(ui::OnBuyFirstTopUpPackageSuccessSignal),
        typeid(HideNewLevelUpPackageCategoryPopupSignal),
        typeid(HideNewSubscribePackageCategoryPopupSignal),
        typeid(ui::OnBuyPiggyBankSuccessSignal),
        typeid(ui::OnBuyDoubleExppackageSuccessSignal),
        typeid(UpdateFlashSaleUISignal),
        typeid(ui::BuyUnlockAllCharactersPackageSuccessSignal),
        typeid(ui::BuyFlashSaleOreRuneBundleSuccessSignal),
    };
    const auto census = context.Injection().Census();
    // Only the front of the census is pinned, since further bindings may follow the result
    // signals. The assertion also keeps the loop's index within range.
    ASSERT_GE(census.size(), singletons.size());
    for (std::size_t i = 0; i < singletons.size(); ++i) {
        EXPECT_EQ(census[i].type, singletons[i]) << "row " << i + 1;
        EXPECT_EQ(census[i].kind, platform::inject::BindingKind::Singleton) << "row " << i + 1;
    }
    // Two requests must return the same pointer; otherwise a listener and a dispatcher could each
    // hold a separate signal.
    EXPECT_EQ(context.Injection().Get<features::OnBuyCrystalSuccessSignal>(),
              context.Injection().Get<features::OnBuyCrystalSuccessSignal>());
}

TEST_F(ShopBindings, EveryRequestIsBoundPlainlyToItsCommandAndEveryPopupToItsMediatorInOrder) {
    const auto& rows = test_support::ShopCommandRows();
    // Pins the size of the expected table itself, so a row dropped from that shared list is
    // noticed here.
    EXPECT_EQ(rows.size(), 57u);
    test_support::ExpectPlainCommandRows(context.Commands(), rows);

    const auto& mediators = test_support::ShopMediatorRows();
    EXPECT_EQ(mediators.size(), 15u);
    const auto& mediation = context.Mediation().Census();
    // Unlike the injector's census, this one must match in full, so an extra mediator fails the
    // test too.
    ASSERT_EQ(mediation.size(), mediators.size());
    for (std::size_t i = 0; i < mediators.size(); ++i) {
        EXPECT_EQ(mediation[i].view, mediators[i].first) << "row " << i + 1;
        EXPECT_EQ(mediation[i].mediator, mediators[i].second) << "row " << i + 1;
    }
}

// The two ore-rune and unlock-all results only reach their listeners, and
// the seasonal sale's two item signals are different signals.
TEST_F(ShopBindings, ResultSignalsWithoutACommandStayApartFromTheRequests) {
    const auto census = context.Commands().Census();
    // Looks in the command census alone: a signal that is bound in the injector but runs no
    // command counts as not bound here.
    const auto bound = [&census](std::type_index signal) {
        return std::any_of(census.begin(), census.end(), [&](const auto& row) { return row.signal == signal; });
    };
    EXPECT_FALSE(bound(typeid(ui::BuyUnlockAllCharactersPackageSuccessSignal)));
    EXPECT_FALSE(bound(typeid(ui::BuyFlashSaleOreRuneBundleSuccessSignal)));
    EXPECT_FALSE(bound(typeid(features::OnBuyShopBlackFridayItemSuccessSignal)));
    // The names differ only by the leading On: this one is a request that runs a command, the one
    // above announces a result.
    EXPECT_TRUE(bound(typeid(features::BuyShopBlackFridayItemSuccessSignal)));
    // The signals have different types, so their addresses are compared as void pointers to show
    // that they are two objects.
    EXPECT_NE(static_cast<void*>(context.Injection().Get<features::OnBuyShopBlackFridayItemSuccessSignal>().get()),
              static_cast<void*>(context.Injection().Get<features::BuyShopBlackFridayItemSuccessSignal>().get()));
}

// The resource bar's "all packages" request runs the three-product command
// once per dispatch.
TEST_F(ShopBindings, TheAllPackagesRequestRunsItsCommandOncePerDispatch) {
    const auto census = context.Commands().Census();
    // Counts the rows instead of looking for one, because a second row for this signal would pass
    // a mere presence check. Nothing is dispatched here.
    const auto rows = std::count_if(census.begin(), census.end(), [](const auto& row) {
        return row.signal == std::type_index(typeid(features::ShowBundlePackageAllProductPopupSignal));
    });
    EXPECT_EQ(rows, 1);
}

}  // namespace GAME_FILE_LOCAL
