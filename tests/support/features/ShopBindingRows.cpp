/*
 * Lists the shop's expected wiring as pairs of types: which command answers a signal, and which
 * mediator serves a popup. Nothing is bound or constructed here; both functions hand out constant
 * tables for a caller to compare or walk through. The many includes are needed because typeid of a
 * class requires its full definition, so a forward declaration would not compile.
 */
#include "support/features/ShopBindingRows.h"

#include "features/shop/BasicShopPurchases.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "features/shop/FirstTopUp.h"
#include "features/shop/ShopBlackFridaySale.h"
#include "features/shop/PackageSuccessCommands.h"
#include "features/shop/ShopNotBuilt.h"
#include "features/shop/bundles/BundlePurchase.h"
#include "features/shop/draw/ShowShopTreasureChestFxPopupCmd.h"
#include "features/shop/packages/DoubleExpPackageCategoryPopup.h"
#include "features/shop/packages/FirstTimePurchasePopup.h"
#include "features/shop/packages/FlashSaleEventUtilities.h"
#include "features/shop/packages/LevelUpPackagePopup.h"
#include "features/shop/packages/NewLevelUpPackageCategoryPopup.h"
#include "features/shop/packages/NewSubscribePackageCategoryPopup.h"
#include "features/shop/packages/PackagePurchases.h"
#include "features/shop/packages/PiggyBankPopup.h"
#include "features/shop/packages/SubscribePackagePopup.h"
#include "features/shop/packages/SubscriptionCommands.h"
#include "features/shop/packages/UnlockAllCharactersPackagePopup.h"
#include "features/shop/bundles/ShowAllPackages.h"
#include "features/shop/previews/AncientEquipmentPackagePopup.h"
#include "features/shop/previews/BundlePackageOneProductPlusPopup.h"
#include "features/shop/ui/BundlePackageOneProductPopup.h"
#include "features/shop/ui/BundlePackagePopup.h"
#include "features/shop/ui/FlashSaleScreens.h"
#include "features/shop/ui/ShopBlackFridaySalePopup.h"
#include "features/shop/ShopTreasureDraws.h"
#include "features/shop/ShopVendor.h"
#include "features/shop/ui/ShopPopup.h"
#include "features/shop/ui/ShopPurchaseConfirmPopup.h"
#include "features/shop/ui/ShopTreasurePopup.h"
#include "features/shop/ui/ShopVendorPopup.h"

namespace test_support {

// Pairs a signal, on the left, with the command that answers it, on the right. Each signal stands
// in one row, so a lookup by the left type finds at most one command. A new shop command needs its
// row here and its header among the includes. The reference returned stays valid until the
// program's static objects are destroyed, so callers need not copy the table.
const std::vector<BindingRow>& ShopCommandRows() {
    using namespace features;
    // The names don't always match across a row, so a command can't be derived from its signal's
    // name: ShowBundlePackageAllProductPopupSignal goes to ShowBundlePackageThreeProductPopupCmd,
    // and ShowLevelUpPackageRewardPopupSignal to ShowLevelUpPackagePopupCmd. Several purchases
    // take two rows, one for the request and one for its success, as BuyPiggyBankSignal and
    // BuyPiggyBankSuccessSignal do; the bundle package has a third for failure. Related rows
    // aren't always adjacent: the success row of the Black Friday item is the last one, far from
    // its request, so search the whole table before adding a row.
    static const std::vector<BindingRow> rows = {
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
        {typeid(ShowLevelUpPackageRewardPopupSignal), typeid(ShowLevelUpPackagePopupCmd)},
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
    // The table is built on the first call and shared by later ones, so two calls return the same
    // vector. The language makes that first construction happen once even when threads race to it.
    return rows;
}

// Pairs a popup's view type, on the left, with its mediator, on the right. The left column holds
// the view classes themselves, not the signals that open them, so a popup usually appears here
// under one type and in the command table under another: PiggyBankPopup here,
// ui::ShowPiggyBankPopupSignal there. The two tables aren't the same length, and rows can't be
// matched by position.
const std::vector<BindingRow>& ShopMediatorRows() {
    using namespace features;
    // A popup with a command row need not have a row here: the treasure popup's show signal is in
    // the command table, yet no mediator is listed for it. Names differ in places here too, so
    // copy them from the headers: BundlePackageOneProductPlusPopup is served by
    // BundlePackageOneProductPopupPlusMediator, with "Plus" moved, and
    // UnlockAllCharactersPackagePopup by UnlockAllCharactersPopupMediator, without "Package".
    static const std::vector<BindingRow> rows = {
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
    // As with the commands, this is one constant vector for the whole run. It is separate from the
    // command table, so asking for one doesn't build the other.
    return rows;
}

}  // namespace test_support
