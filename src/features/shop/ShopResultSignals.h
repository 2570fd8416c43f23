#pragma once

#include <memory>

#include "core/signals/Signal.h"

namespace config {
struct BundlePackageProductInfo;
struct DoubleExpPackageProductInfo;
struct FirstTimePurchaseProductInfo;
struct FlashSaleItemInfo;
struct NewLevelUpPackageProductInfo;
struct NewSubscribePackageProductInfo;
struct PiggyBankItem;
struct ShopBlackFridayItemProductInfo;
}  // namespace config

namespace features {

// A crystal product was granted.
struct OnBuyCrystalSuccessSignal : core::Signal<> {};

// What the shop's screens hear once a purchase, a claim or a refresh is
// done, one shared instance each.
struct OnBuySoulSuccessSignal : core::Signal<> {};
struct OnBuyStaminaSuccessSignal : core::Signal<> {};
struct OnBuyPackageSuccessSignal : core::Signal<> {};
struct OnBuyTreasureSuccessSignal : core::Signal<> {};
struct OnBuyShopVendorItemSuccessSignal : core::Signal<> {};
struct OnBuyShopBlackFridayItemSuccessSignal : core::Signal<> {};
struct OnBuyShopBlackFridayPackSuccessSignal : core::Signal<> {};
struct OnRefreshShopVendorSuccessSignal : core::Signal<> {};
struct OnBuyShopBlackFridaySaleItemSuccessSignal : core::Signal<> {};
struct OnBuyLevelUpPackageSuccessSignal : core::Signal<> {};
struct OnClaimRewardOfLevelUpPackageSuccessSiggnal : core::Signal<> {};
struct OnBuySubscriptionPackageSuccessSignal : core::Signal<> {};
struct OnClaimSubscriptionPackageRewardSuccessSignal : core::Signal<> {};
struct OnBuyBundlePackageSuccessSignal : core::Signal<std::shared_ptr<const config::BundlePackageProductInfo>> {};
struct HideNewLevelUpPackageCategoryPopupSignal : core::Signal<> {};
struct HideNewSubscribePackageCategoryPopupSignal : core::Signal<> {};
// The flash sale's screen shows its items again (one was bought).
struct UpdateFlashSaleUISignal : core::Signal<> {};

// A store purchase of a package was delivered: each carries the product row
// that was paid for, for the package's own command to grant.
struct BuyBundlePackageSuccessSignal : core::Signal<std::shared_ptr<const config::BundlePackageProductInfo>> {};
struct BuyFirstTopUpPackageSuccessSignal : core::Signal<std::shared_ptr<const config::FirstTimePurchaseProductInfo>> {};
struct BuyLevelUpPackageSuccessSignal : core::Signal<std::shared_ptr<const config::NewLevelUpPackageProductInfo>> {};
struct BuySubscriptionPackageSuccessSignal
    : core::Signal<std::shared_ptr<const config::NewSubscribePackageProductInfo>> {};
struct BuyPiggyBankSuccessSignal : core::Signal<std::shared_ptr<const config::PiggyBankItem>> {};
struct BuyDoubleExpPackageSuccessSignal : core::Signal<std::shared_ptr<const config::DoubleExpPackageProductInfo>> {};
struct BuyFlashSaleItemSuccessSignal : core::Signal<std::shared_ptr<const config::FlashSaleItemInfo>> {};
struct BuyShopBlackFridayItemSuccessSignal
    : core::Signal<std::shared_ptr<const config::ShopBlackFridayItemProductInfo>> {};

}  // namespace features
