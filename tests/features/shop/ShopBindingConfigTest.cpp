#include "features/shop/ShopBindingConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/DLog.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "features/shop/PackageSuccessCommands.h"
#include "features/shop/ShopNotBuilt.h"
#include "features/shop/ShopResultSignals.h"
#include "features/worldmap/WorldMapSignals.h"
#include "platform/inject/Context.h"
#include "support/platform/inject/BindingCensus.h"
#include "ui/resources/ResourceBarSignals.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace GAME_FILE_LOCAL {

using Row = std::pair<std::type_index, std::type_index>;

class ShopBindings : public testing::Test {
protected:
    ShopBindings() {
        features::ShopBindingConfig().MapBindings(context.Injection(), context.Commands(), context.Mediation());
    }
    platform::inject::Context context{&core::DLog::LogException};
};

// The result signals come first, one shared instance each, before any
// command binds its own request signal.
TEST_F(ShopBindings, TheResultSignalsAreSingletonsFirstInOrder) {
    using namespace features;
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
    ASSERT_GE(census.size(), singletons.size());
    for (std::size_t i = 0; i < singletons.size(); ++i) {
        EXPECT_EQ(census[i].type, singletons[i]) << "row " << i + 1;
        EXPECT_EQ(census[i].kind, platform::inject::BindingKind::Singleton) << "row " << i + 1;
    }
    EXPECT_EQ(context.Injection().Get<features::OnBuyCrystalSuccessSignal>(),
              context.Injection().Get<features::OnBuyCrystalSuccessSignal>());
}

TEST_F(ShopBindings, EveryRequestIsBoundPlainlyToItsCommandAndEveryPopupToItsMediatorInOrder) {
    using namespace features;
    const std::vector<Row> rows = {
        {typeid(BuyCrystalSignal), typeid(BuyCrystalCmd)},
        {typeid(BuySoulSignal), typeid(BuySoulCmd)},
        {typeid(BuyStaminaSignal), typeid(BuyStaminaCmd)},
        {typeid(BuySpecialItemSignal), typeid(BuySpecialItemCmd)},
        {typeid(BuyPackageSignal), typeid(BuyPackageCmd)},
        {typeid(BuyTreasureSignal), typeid(BuyTreasureCmd)},
        {typeid(dungeon::ShowShopPopupSignal), typeid(ShowShopPopupCmd)},
        {typeid(ShowShopTreasureChestFxPopupSignal), typeid(ShowShopTreasureChestFxPopupCmd)},
        {typeid(ShowShopTreasureBoughtSuccessPopupSignal), typeid(ShowShopTreasureBoughtSuccessPopupCmd)},
        {typeid(ui::ShowShopVendorPopupSignal), typeid(ShowShopVendorPopupCmd)},
        {typeid(ui::ShowShopBlackFridaySalePopupSignal), typeid(ShowShopBlackFridaySalePopupCmd)},
        {typeid(ui::ShowShopTreasurePopupSignal), typeid(ShowShopTreasurePopupCmd)},
        {typeid(CheckAndConsumeResourcesToPurchaseSignal), typeid(CheckAndConsumeResourcesToPurchaseCmd)},
        {typeid(ShowShopPurchaseConfirmPopupSignal), typeid(ShowShopPurchaseConfirmPopupCmd)},
        {typeid(BuyShopVendorItemSignal), typeid(BuyShopVendorItemCmd)},
        {typeid(BuyShopBlackFridayItemSignal), typeid(BuyShopBlackFridayItemCmd)},
        {typeid(SaveShopVendorDataSignal), typeid(SaveShopVendorDataCmd)},
        {typeid(RefreshShopVendorSignal), typeid(RefreshShopVendorCmd)},
        {typeid(ShowShopVendorRefreshConfirmPopupSignal), typeid(ShowShopVendorRefreshConfirmPopupCmd)},
        {typeid(ShowLevelUpPackagePopupSignal), typeid(ShowLevelUpPackagePopupCmd)},
        {typeid(BuyLevelUpPackageSignal), typeid(BuyLevelUpPackageCmd)},
        {typeid(ClaimRewardAtLevelOfLevelUpPackageSignal), typeid(ClaimRewardAtLevelOfLevelUpPackageCmd)},
        {typeid(ShowSubscribePackagePopupSignal), typeid(ShowSubscribePackagePopupCmd)},
        {typeid(BuySubscriptionPackageSignal), typeid(BuySubscriptionPackageCmd)},
        {typeid(BuySubscriptionPackageSuccessSignal), typeid(BuySubscriptionPackageSuccessCmd)},
        {typeid(ClaimSubscriptionPackageRewardSignal), typeid(ClaimSubscriptionPackageRewardCmd)},
        {typeid(ShowBundlePackageOneProductPopupSignal), typeid(ShowBundlePackageOneProductPopupCmd)},
        {typeid(BuyBundlePackageSignal), typeid(BuyBundlePackageCmd)},
        {typeid(BuyBundlePackageFailureSignal), typeid(BuyBundlePackageFailureCmd)},
        {typeid(BuyBundlePackageSuccessSignal), typeid(BuyBundlePackageSuccessCmd)},
        {typeid(ShowBundlePackageAllProductPopupSignal), typeid(ShowBundlePackageThreeProductPopupCmd)},
        {typeid(dungeon::ShowFirstTimePurchasePopupSignal), typeid(ShowFirstTimePurchasePopupCmd)},
        {typeid(BuyFirstTopUpPackageSuccessSignal), typeid(BuyFirstTopUpPackageSuccessCmd)},
        {typeid(BuyFirstTopUpPackageSignal), typeid(BuyFirstTopUpPackageCmd)},
        {typeid(ShowNewLevelUpPackageCategoryPopupSignal), typeid(ShowNewLevelUpPackageCategoryPopupCmd)},
        {typeid(BuyLevelUpPackageSuccessSignal), typeid(BuyLevelUpPackageSuccessCmd)},
        {typeid(ShowNewSubscribePackageCategoryPopupSignal), typeid(ShowNewSubscribePackageCategoryPopupCmd)},
        {typeid(BuyPiggyBankSignal), typeid(BuyPiggyBankCmd)},
        {typeid(ui::ShowPiggyBankPopupSignal), typeid(ShowPiggyBankPopupCmd)},
        {typeid(BuyPiggyBankSuccessSignal), typeid(BuyPiggyBankSuccessCmd)},
        {typeid(ui::ShowAllRunePackageSignal), typeid(ShowAllRunePackageCmd)},
        {typeid(ui::ShowAllPetSignal), typeid(ShowAllPetCmd)},
        {typeid(ui::ShowDoubleExpPackagePopupSignal), typeid(ShowDoubleExpPackageCategoryPopupCmd)},
        {typeid(BuyDoubleExpPackageSignal), typeid(BuyDoubleExpPackageCmd)},
        {typeid(BuyDoubleExpPackageSuccessSignal), typeid(BuyDoubleExpPackageSuccessCmd)},
        {typeid(ShowFlashSaleEventPopupSignal), typeid(ShowFlashSaleEventPopupCmd)},
        {typeid(BuyFlashSaleItemSignal), typeid(BuyFlashSaleItemCmd)},
        {typeid(BuyFlashSaleItemSuccessSignal), typeid(BuyFlashSaleItemSuccessCmd)},
        {typeid(ShowAncientEquipmentPackagePopupSignal), typeid(ShowAncientEquipmentPackagePopupCmd)},
        {typeid(ui::ShowAllAncientPackageSignal), typeid(ShowAllAncientPackageCmd)},
        {typeid(ui::ShowAllAccessoryPackageSignal), typeid(ShowAllAccessoryPackageCmd)},
        {typeid(BuyFreeSubscriptionPackageSignal), typeid(BuyFreeSubscriptionPackageCmd)},
        {typeid(ui::ShowUnlockAllCharactersPopupSignal), typeid(ShowUnlockAllCharactersPopupCmd)},
        {typeid(BuyAllCharactersSignal), typeid(BuyAllCharactersCmd)},
        {typeid(ui::ShowFlashSaleOreRuneBundleSignal), typeid(ShowFlashSaleOreRuneBundleCmd)},
        {typeid(BuyFlashSaleOreRuneBundleSignal), typeid(BuyFlashSaleOreRuneBundleCmd)},
        {typeid(BuyShopBlackFridayItemSuccessSignal), typeid(BuyShopBlackFridayItemSuccessCmd)},
    };
    EXPECT_EQ(rows.size(), 57u);
    test_support::ExpectPlainCommandRows(context.Commands(), rows);

    const std::vector<Row> mediators = {
        {typeid(ShopVendorPopup), typeid(ShopVendorPopupMediator)},
        {typeid(ShopBlackFridaySalePopup), typeid(ShopBlackFridaySalePopupMediator)},
        {typeid(LevelUpPackagePopup), typeid(LevelUpPackagePopupMediator)},
        {typeid(SubscribePackagePopup), typeid(SubscribePackagePopupMediator)},
        {typeid(BundlePackageOneProductPopup), typeid(BundlePackageOneProductPopupMediator)},
        {typeid(BundlePackageOneProductPlusPopup), typeid(BundlePackageOneProductPopupPlusMediator)},
        {typeid(BundlePackagePopup), typeid(BundlePackagePopupMediator)},
        {typeid(FirstTimePurchasePopup), typeid(FirstTimePurchasePopupMediator)},
        {typeid(NewLevelUpPackageCategoryPopup), typeid(NewLevelUpPackageCategoryPopupMediator)},
        {typeid(NewSubscribePackageCategoryPopup), typeid(NewSubscribePackageCategoryPopupMediator)},
        {typeid(PiggyBankPopup), typeid(PiggyBankPopupMediator)},
        {typeid(FlashSaleEventPopup), typeid(FlashSaleEventPopupMediator)},
        {typeid(AncientEquipmentPackagePopup), typeid(AncientEquipmentPackagePopupMediator)},
        {typeid(UnlockAllCharactersPackagePopup), typeid(UnlockAllCharactersPopupMediator)},
        {typeid(FlashSaleOreRuneBundlePopup), typeid(FlashSaleOreRuneBundlePopupMediator)},
    };
    const auto& mediation = context.Mediation().Census();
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
    const auto bound = [&census](std::type_index signal) {
        return std::any_of(census.begin(), census.end(), [&](const auto& row) { return row.signal == signal; });
    };
    EXPECT_FALSE(bound(typeid(ui::BuyUnlockAllCharactersPackageSuccessSignal)));
    EXPECT_FALSE(bound(typeid(ui::BuyFlashSaleOreRuneBundleSuccessSignal)));
    EXPECT_FALSE(bound(typeid(features::OnBuyShopBlackFridayItemSuccessSignal)));
    EXPECT_TRUE(bound(typeid(features::BuyShopBlackFridayItemSuccessSignal)));
    EXPECT_NE(static_cast<void*>(context.Injection().Get<features::OnBuyShopBlackFridayItemSuccessSignal>().get()),
              static_cast<void*>(context.Injection().Get<features::BuyShopBlackFridayItemSuccessSignal>().get()));
}

// The resource bar's "all packages" request runs the three-product command
// once per dispatch.
TEST_F(ShopBindings, TheAllPackagesRequestRunsItsCommandOncePerDispatch) {
    const auto census = context.Commands().Census();
    const auto rows = std::count_if(census.begin(), census.end(), [](const auto& row) {
        return row.signal == std::type_index(typeid(features::ShowBundlePackageAllProductPopupSignal));
    });
    EXPECT_EQ(rows, 1);
}

}  // namespace GAME_FILE_LOCAL
