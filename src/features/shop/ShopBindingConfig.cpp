/*
 * Registers the shop's signals, commands and mediators with the three binders in one pass, without
 * dispatching anything itself. A request signal runs the command bound to it, and code that
 * completes a purchase reports through a shared result signal that screens can listen to. Store
 * purchases pass through these bindings twice: the request's command starts the payment, and a
 * separate success signal, carrying the paid product row, runs the command that grants it.
 * Near-identical names such as OnBuyBundlePackageSuccessSignal and BuyBundlePackageSuccessSignal
 * are therefore different types with different jobs.
 */
#include "features/shop/ShopBindingConfig.h"

#include "features/shop/BasicShopPurchases.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "features/shop/FirstTopUp.h"
#include "features/shop/PackageSuccessCommands.h"
#include "features/shop/ShopBlackFridaySale.h"
#include "features/shop/ShopNotBuilt.h"
#include "features/shop/ShopResultSignals.h"
#include "features/shop/ShopTreasureDraws.h"
#include "features/shop/ShopVendor.h"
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
#include "features/shop/ui/ShopPopup.h"
#include "features/shop/ui/ShopPurchaseConfirmPopup.h"
#include "features/shop/ui/ShopTreasurePopup.h"
#include "features/shop/ui/ShopVendorPopup.h"
#include "features/worldmap/WorldMapSignals.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/inject/MediationBinder.h"
#include "ui/resources/ResourceBarSignals.h"
#include "ui/screens/MainSceneScreenSignals.h"

namespace features {
namespace {

// One instance for every holder: a signal the application's context bound
// already keeps the instance it handed out.
template <class S>
void BindShared(platform::inject::InjectionBinder& binder) {
    // The check makes the first binding win: binding again here could leave earlier holders
    // listening to one instance while the shop dispatches on another.
    if (!binder.HasBinding<S>()) binder.Bind<S>().ToSingleton();
}

}  // namespace

// Only the shared signals are checked for an earlier binding. Command and mediator pairs are bound
// directly, and each signal and each popup appears once in its list; keep it so when adding a
// pair.
void ShopBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                    platform::inject::CommandBinder& commandBinder,
                                    platform::inject::MediationBinder& mediationBinder) {
    // The sender and the listeners of a result signal each look it up by type, so both must get
    // the same object. A signal left out of this list has no shared instance from the shop.
    BindShared<OnBuyCrystalSuccessSignal>(injectionBinder);
    BindShared<OnBuySoulSuccessSignal>(injectionBinder);
    BindShared<OnBuyStaminaSuccessSignal>(injectionBinder);
    BindShared<OnBuySpecialItemSuccessSignal>(injectionBinder);
    BindShared<OnBuyPackageSuccessSignal>(injectionBinder);
    BindShared<OnBuyTreasureSuccessSignal>(injectionBinder);
    BindShared<OnBuyShopVendorItemSuccessSignal>(injectionBinder);
    // This is the signal the Black Friday item code sends, after each counted payment and after a
    // store delivery. The Pack and SaleItem signals below are separate types, so a listener on
    // either of them hears nothing from that code.
    BindShared<OnBuyShopBlackFridayItemSuccessSignal>(injectionBinder);
    BindShared<OnBuyShopBlackFridayPackSuccessSignal>(injectionBinder);
    BindShared<OnRefreshShopVendorSuccessSignal>(injectionBinder);
    BindShared<OnBuyShopBlackFridaySaleItemSuccessSignal>(injectionBinder);
    BindShared<OnBuyLevelUpPackageSuccessSignal>(injectionBinder);
    // The type is declared with this spelling in ShopResultSignals.h, so both places have to
    // change together.
    BindShared<OnClaimRewardOfLevelUpPackageSuccessSiggnal>(injectionBinder);
    BindShared<OnBuySubscriptionPackageSuccessSignal>(injectionBinder);
    BindShared<OnClaimSubscriptionPackageRewardSuccessSignal>(injectionBinder);
    // Listeners receive the bought bundle's row with this one, while
    // OnBuySubscriptionPackageSuccessSignal above carries nothing.
    BindShared<OnBuyBundlePackageSuccessSignal>(injectionBinder);
    // The ui prefix matters here: features has its own BuyFirstTopUpPackageSuccessSignal, which
    // carries a product row and runs the granting command further down, while this one is only
    // shared with its listeners.
    BindShared<ui::OnBuyFirstTopUpPackageSuccessSignal>(injectionBinder);
    BindShared<HideNewLevelUpPackageCategoryPopupSignal>(injectionBinder);
    BindShared<HideNewSubscribePackageCategoryPopupSignal>(injectionBinder);
    BindShared<ui::OnBuyPiggyBankSuccessSignal>(injectionBinder);
    BindShared<ui::OnBuyDoubleExppackageSuccessSignal>(injectionBinder);
    BindShared<UpdateFlashSaleUISignal>(injectionBinder);
    // Despite lacking the On prefix, this signal and the next belong with the shared results: no
    // command is bound to either below. The matching requests are BuyAllCharactersSignal and
    // BuyFlashSaleOreRuneBundleSignal.
    BindShared<ui::BuyUnlockAllCharactersPackageSuccessSignal>(injectionBinder);
    BindShared<ui::BuyFlashSaleOreRuneBundleSuccessSignal>(injectionBinder);

    // From here on, dispatching the signal on the left runs the command on the right, so both must
    // agree on their arguments. BuyShopBlackFridayItemSignal, for example, carries one int32_t,
    // and its command's Execute takes one int32_t.
    commandBinder.Bind<BuyCrystalSignal>().To<BuyCrystalCmd>();
    commandBinder.Bind<BuySoulSignal>().To<BuySoulCmd>();
    commandBinder.Bind<BuyStaminaSignal>().To<BuyStaminaCmd>();
    commandBinder.Bind<BuySpecialItemSignal>().To<BuySpecialItemCmd>();
    // The signal has no payload and the command comes from the macro in ShopNotBuilt.h. A real
    // BuyPackageCmd has to replace the macro line there, since two classes of that name in
    // features would clash.
    commandBinder.Bind<BuyPackageSignal>().To<BuyPackageCmd>();
    commandBinder.Bind<BuyTreasureSignal>().To<BuyTreasureCmd>();
    // This signal lives in the dungeon namespace, as does the first-time purchase popup's below,
    // so code on that side can ask for a shop screen without naming a shop type.
    commandBinder.Bind<dungeon::ShowShopPopupSignal>().To<ShowShopPopupCmd>();
    commandBinder.Bind<ShowShopTreasureChestFxPopupSignal>().To<ShowShopTreasureChestFxPopupCmd>();
    // The second pair whose command is made by the macro in ShopNotBuilt.h, so replacing it
    // follows the same rule as BuyPackageCmd.
    commandBinder.Bind<ShowShopTreasureBoughtSuccessPopupSignal>().To<ShowShopTreasureBoughtSuccessPopupCmd>();
    commandBinder.Bind<ui::ShowShopVendorPopupSignal>().To<ShowShopVendorPopupCmd>();
    commandBinder.Bind<ui::ShowShopBlackFridaySalePopupSignal>().To<ShowShopBlackFridaySalePopupCmd>();
    commandBinder.Bind<ui::ShowShopTreasurePopupSignal>().To<ShowShopTreasurePopupCmd>();
    commandBinder.Bind<CheckAndConsumeResourcesToPurchaseSignal>().To<CheckAndConsumeResourcesToPurchaseCmd>();
    // The signal carries two values, the popup's parameter and the action to run on confirmation.
    // The caller's purchase continues inside that action, not after the dispatch returns.
    commandBinder.Bind<ShowShopPurchaseConfirmPopupSignal>().To<ShowShopPurchaseConfirmPopupCmd>();
    commandBinder.Bind<BuyShopVendorItemSignal>().To<BuyShopVendorItemCmd>();
    commandBinder.Bind<BuyShopBlackFridayItemSignal>().To<BuyShopBlackFridayItemCmd>();
    commandBinder.Bind<SaveShopVendorDataSignal>().To<SaveShopVendorDataCmd>();
    commandBinder.Bind<RefreshShopVendorSignal>().To<RefreshShopVendorCmd>();
    commandBinder.Bind<ShowShopVendorRefreshConfirmPopupSignal>().To<ShowShopVendorRefreshConfirmPopupCmd>();
    commandBinder.Bind<ShowLevelUpPackageRewardPopupSignal>().To<ShowLevelUpPackagePopupCmd>();
    commandBinder.Bind<BuyLevelUpPackageSignal>().To<BuyLevelUpPackageCmd>();
    commandBinder.Bind<ClaimRewardAtLevelOfLevelUpPackageSignal>().To<ClaimRewardAtLevelOfLevelUpPackageCmd>();
    commandBinder.Bind<ShowSubscribePackagePopupSignal>().To<ShowSubscribePackagePopupCmd>();
    commandBinder.Bind<BuySubscriptionPackageSignal>().To<BuySubscriptionPackageCmd>();
    // This pair handles a delivered store purchase and receives the row that was paid for, while
    // BuySubscriptionPackageSignal above is the player's request. Bundles, first top-up, level-up,
    // piggy bank, double-exp and flash-sale items are split the same way.
    commandBinder.Bind<BuySubscriptionPackageSuccessSignal>().To<BuySubscriptionPackageSuccessCmd>();
    commandBinder.Bind<ClaimSubscriptionPackageRewardSignal>().To<ClaimSubscriptionPackageRewardCmd>();
    commandBinder.Bind<ShowBundlePackageOneProductPopupSignal>().To<ShowBundlePackageOneProductPopupCmd>();
    commandBinder.Bind<BuyBundlePackageSignal>().To<BuyBundlePackageCmd>();
    // Bundles are the one purchase in this list with a failure command beside the success command.
    commandBinder.Bind<BuyBundlePackageFailureSignal>().To<BuyBundlePackageFailureCmd>();
    commandBinder.Bind<BuyBundlePackageSuccessSignal>().To<BuyBundlePackageSuccessCmd>();
    // The signal's name is an alias of ui::ShowBundlePackageThreeProductPopupSignal, which is why
    // the command says Three. Binding the ui name as well would bind the same type twice.
    commandBinder.Bind<ShowBundlePackageAllProductPopupSignal>().To<ShowBundlePackageThreeProductPopupCmd>();
    commandBinder.Bind<dungeon::ShowFirstTimePurchasePopupSignal>().To<ShowFirstTimePurchasePopupCmd>();
    commandBinder.Bind<BuyFirstTopUpPackageSuccessSignal>().To<BuyFirstTopUpPackageSuccessCmd>();
    commandBinder.Bind<BuyFirstTopUpPackageSignal>().To<BuyFirstTopUpPackageCmd>();
    commandBinder.Bind<ShowNewLevelUpPackageCategoryPopupSignal>().To<ShowNewLevelUpPackageCategoryPopupCmd>();
    commandBinder.Bind<BuyLevelUpPackageSuccessSignal>().To<BuyLevelUpPackageSuccessCmd>();
    commandBinder.Bind<ShowNewSubscribePackageCategoryPopupSignal>().To<ShowNewSubscribePackageCategoryPopupCmd>();
    commandBinder.Bind<BuyPiggyBankSignal>().To<BuyPiggyBankCmd>();
    commandBinder.Bind<ui::ShowPiggyBankPopupSignal>().To<ShowPiggyBankPopupCmd>();
    commandBinder.Bind<BuyPiggyBankSuccessSignal>().To<BuyPiggyBankSuccessCmd>();
    commandBinder.Bind<ui::ShowAllRunePackageSignal>().To<ShowAllRunePackageCmd>();
    commandBinder.Bind<ui::ShowAllPetSignal>().To<ShowAllPetCmd>();
    commandBinder.Bind<ui::ShowDoubleExpPackagePopupSignal>().To<ShowDoubleExpPackageCategoryPopupCmd>();
    commandBinder.Bind<BuyDoubleExpPackageSignal>().To<BuyDoubleExpPackageCmd>();
    commandBinder.Bind<BuyDoubleExpPackageSuccessSignal>().To<BuyDoubleExpPackageSuccessCmd>();
    commandBinder.Bind<ShowFlashSaleEventPopupSignal>().To<ShowFlashSaleEventPopupCmd>();
    commandBinder.Bind<BuyFlashSaleItemSignal>().To<BuyFlashSaleItemCmd>();
    commandBinder.Bind<BuyFlashSaleItemSuccessSignal>().To<BuyFlashSaleItemSuccessCmd>();
    commandBinder.Bind<ShowAncientEquipmentPackagePopupSignal>().To<ShowAncientEquipmentPackagePopupCmd>();
    commandBinder.Bind<ui::ShowAllAncientPackageSignal>().To<ShowAllAncientPackageCmd>();
    commandBinder.Bind<ui::ShowAllAccessoryPackageSignal>().To<ShowAllAccessoryPackageCmd>();
    commandBinder.Bind<BuyFreeSubscriptionPackageSignal>().To<BuyFreeSubscriptionPackageCmd>();
    commandBinder.Bind<ui::ShowUnlockAllCharactersPopupSignal>().To<ShowUnlockAllCharactersPopupCmd>();
    commandBinder.Bind<BuyAllCharactersSignal>().To<BuyAllCharactersCmd>();
    commandBinder.Bind<ui::ShowFlashSaleOreRuneBundleSignal>().To<ShowFlashSaleOreRuneBundleCmd>();
    commandBinder.Bind<BuyFlashSaleOreRuneBundleSignal>().To<BuyFlashSaleOreRuneBundleCmd>();
    // Completes the store path of BuyShopBlackFridayItemSignal: that command returns right after
    // asking the store, so the sold-out mark and the grant depend on this pair.
    commandBinder.Bind<BuyShopBlackFridayItemSuccessSignal>().To<BuyShopBlackFridayItemSuccessCmd>();

    // Each pair ties a popup class to the mediator that serves it. A command above only opens its
    // popup, so a new popup with a mediator needs a line in both lists.
    mediationBinder.Bind<ShopVendorPopup, ShopVendorPopupMediator>();
    mediationBinder.Bind<ShopBlackFridaySalePopup, ShopBlackFridaySalePopupMediator>();
    mediationBinder.Bind<LevelUpPackagePopup, LevelUpPackagePopupMediator>();
    mediationBinder.Bind<SubscribePackagePopup, SubscribePackagePopupMediator>();
    mediationBinder.Bind<BundlePackageOneProductPopup, BundlePackageOneProductPopupMediator>();
    // The mediator's name puts Plus after Popup, unlike the popup's own name; the line above binds
    // the similar pair without Plus.
    mediationBinder.Bind<BundlePackageOneProductPlusPopup, BundlePackageOneProductPopupPlusMediator>();
    mediationBinder.Bind<BundlePackagePopup, BundlePackagePopupMediator>();
    mediationBinder.Bind<FirstTimePurchasePopup, FirstTimePurchasePopupMediator>();
    mediationBinder.Bind<NewLevelUpPackageCategoryPopup, NewLevelUpPackageCategoryPopupMediator>();
    mediationBinder.Bind<NewSubscribePackageCategoryPopup, NewSubscribePackageCategoryPopupMediator>();
    mediationBinder.Bind<PiggyBankPopup, PiggyBankPopupMediator>();
    mediationBinder.Bind<FlashSaleEventPopup, FlashSaleEventPopupMediator>();
    mediationBinder.Bind<AncientEquipmentPackagePopup, AncientEquipmentPackagePopupMediator>();
    // The mediator's name drops the word Package that the popup's name has.
    mediationBinder.Bind<UnlockAllCharactersPackagePopup, UnlockAllCharactersPopupMediator>();
    mediationBinder.Bind<FlashSaleOreRuneBundlePopup, FlashSaleOreRuneBundlePopupMediator>();
}

}  // namespace features
