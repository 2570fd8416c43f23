/*
 * Takes a bundle from the buy click to the granted rewards, in two separate steps.
 * BuyBundlePackageCmd checks the period limit and hands the product to CheckOutThroughStore, which
 * reports the checkout and asks the payment service for the final SKU. Nothing is counted or
 * granted at that point. BuyBundlePackageSuccessCmd does both once it is run with the bought
 * product: it raises the count that the first step checks, builds the rewards from the shop table
 * and announces them by signal. Apart from the hero and, for the grant, the shop table, the
 * services may be missing, and the step that needs one is then skipped or logged.
 */
#include "features/shop/bundles/BundlePurchase.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/economy/Sku.h"
#include "config/liveops/DoublePackageValueEventConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/IProductInfo.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopRewardRows.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "features/companions/CompanionsSignals.h"
#include "features/shop/DoublePackageValueEventUtilities.h"
#include "features/shop/ShopNotBuilt.h"
#include "features/shop/ShopResultSignals.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/purchase/PaymentService.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/analytics/shop/ShopEvents.h"
#include "services/rewards/AddRewardParameter.h"
#include "services/state/BundlePackageRewardVisualInfo.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"
#include "userdata/RewardReason.h"
#include "userdata/records/ShopRecords.h"

namespace features {

namespace {

constexpr const char* kLimitKey = "PURCHASE_LIMITED";
// Looked for inside the SKU of a bought bundle. BundlePackageOffer::SHOP_BLACK_FRIDAY holds the
// same text to choose the browse list, so the two must change together.
constexpr const char* kSeasonalSaleSku = "shopblackfriday";
// Bundles have always been booked as first top-ups.
constexpr const char* kBundleGrantSource = "Shop.FirstTopUp";

// The previewed looks go on the random cards they were previewed for.
void ApplyPreviewedLooks(std::vector<userdata::ItemInfo>& items, app::BundlePackageRewardVisualInfo* previewed) {
    if (previewed == nullptr) return;
    // The looks of all previewed entries are joined into one list, and each random equipment item
    // gets the whole of it: entries with looks {1, 2} and {3} give {1, 2, 3} on every such item.
    std::vector<int32_t> equipmentLooks;
    for (const config::VisualId& look : previewed->GetListVisualIdPrefer())
        equipmentLooks.insert(equipmentLooks.end(), look.visualIds.begin(), look.visualIds.end());
    for (userdata::ItemInfo& item : items) {
        if (item.type == userdata::ItemType::RandomPet) item.petVisualIdPrefer = previewed->GetPetVisualId();
        if (item.type == userdata::ItemType::RandomEquipment) item.equipmentVisualIdPrefer = equipmentLooks;
    }
}

// Null when no config manager is bound; the success command then returns before it counts or
// grants anything.
std::shared_ptr<const config::ShopConfig> ShopTableOf(const platform::inject::InjectionBinder& binder) {
    const auto configs = binder.TryGet<config::ConfigManager>();
    return configs ? configs->GetConfig<config::ShopConfig>() : nullptr;
}

std::shared_ptr<const config::DoublePackageValueEventConfig> DoubleValueTableOf(
    const platform::inject::InjectionBinder& binder) {
    const auto configs = binder.TryGet<config::ConfigManager>();
    return configs ? configs->GetConfig<config::DoublePackageValueEventConfig>() : nullptr;
}

}  // namespace

// The items are taken by value because they are edited here, first with the looks and then with
// the doubling. Both must happen before an item is wrapped, since the result points to const
// items.
std::vector<std::shared_ptr<const userdata::ItemInfo>> PreparePackageGrant(
    std::vector<userdata::ItemInfo> items, app::BundlePackageRewardVisualInfo* previewed,
    const config::DoublePackageValueEventConfig* doubleValue) {
    ApplyPreviewedLooks(items, previewed);
    // Asked once for the whole package, so an event that ends meanwhile cannot leave some items
    // doubled and others not.
    const bool doubled = DoublePackageValueEventUtilities::IsEnableEvent(doubleValue);
    std::vector<std::shared_ptr<const userdata::ItemInfo>> granted;
    for (userdata::ItemInfo& item : items) {
        if (doubled) DoublePackageValueEventUtilities::ApplyDoubleValue(item);
        granted.push_back(std::make_shared<const userdata::ItemInfo>(std::move(item)));
    }
    return granted;
}

std::vector<userdata::ItemInfo> BundleRewardItems(const config::ShopConfig& shop, int32_t productId) {
    std::vector<userdata::ItemInfo> items;
    for (const config::BundlePackageRewardInfo* reward : shop.GetBundlePackageRewardInfos(productId))
        items.push_back(reward->GetItemInfo());
    return items;
}

// The payment service comes from the global service registry, not from the binder, and is read
// only after IsSet confirms it. A null one is accepted here and logged when a purchase is tried.
BuyBundlePackageCmd::BuyBundlePackageCmd(const platform::inject::InjectionBinder& binder)
    : BuyBundlePackageCmd(Services{
          .payments = core::Service::IsSet<PaymentService>() ? core::Service::Get<PaymentService>() : nullptr,
          .currentHero = PackageGrantServices::From(binder).currentHero,
          .metric = binder.TryGet<services::Metric>(),
          .failure = binder.TryGet<BuyBundlePackageFailureSignal>(),
      }) {}

// A null product or a missing hero ends the command without a message.
void BuyBundlePackageCmd::Execute(const config::BundlePackageProductInfo* product) {
    userdata::MainCharacterData* hero = services_.currentHero ? services_.currentHero() : nullptr;
    if (product == nullptr || hero == nullptr) return;
    // The count is read here but raised only in BuyBundlePackageSuccessCmd, so a checkout that is
    // never completed uses up none of the limit.
    if (hero->GetBundlePackageBoughtData().GetPurchasedCount(product->productId) >= product->buyCount) {
        if (services_.failure) services_.failure->Dispatch(av::LocalizationText::GetString(kLimitKey, true));
        return;
    }
    // Only the category is given, so the item name falls back to the product id and the checkout
    // is reported before the store is asked.
    CheckOutThroughStore(services_.payments.get(), services_.metric.get(), *hero, *product, {"bundle"});
}

namespace {

void SendStoreCheckout(services::Metric* metric, userdata::MainCharacterData& hero, const config::IProductInfo& product,
                       const StoreCheckout& checkout) {
    const std::string sku = product.GetFinalSku();
    // The view count is raised before the metric check, so it advances even when there is no
    // analytics service to report it to.
    const int32_t viewed = hero.IncreaseViewItemCount(sku, config::Sku::PREFIX());
    if (metric == nullptr) return;
    const ShopAnalyticsPrice money = ShopUtils::GetPriceLocalize(sku, product.price);
    // An empty item name is replaced by the product id as text: product 12 is reported as "12".
    metric->SendShopCheckout(services::DefaultShopAndIapData::OfRunningGame(hero), checkout.itemCategory,
                             checkout.itemName.empty() ? std::to_string(product.productId) : checkout.itemName, sku,
                             money.currencyCode, money.price, viewed);
}

// Whether the store took the purchase.
bool BuyThroughStore(PaymentService* payments, const std::string& sku, const std::string& itemCategory) {
    if (payments == nullptr) {
        core::DLog::LogError(fmt::format("The {0} purchase of '{1}': there is no store to buy through", itemCategory, sku));
        return false;
    }
    // True means only that BuyProduct returned without throwing, not that the payment went
    // through. A store that refuses by exception is logged with its reason and does not disturb
    // the caller.
    try {
        payments->BuyProduct(sku);
        return true;
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The {0} purchase of '{1}': {2}", itemCategory, sku, failure.what()));
        return false;
    }
}

}  // namespace

void CheckOutThroughStore(PaymentService* payments, services::Metric* metric, userdata::MainCharacterData& hero,
                          const config::IProductInfo& product, const StoreCheckout& checkout) {
    const std::string sku = product.GetFinalSku();
    // With storeFirst the report depends on the store having accepted the request, so a refusal
    // leaves neither an event nor a raised view count.
    if (checkout.storeFirst) {
        if (BuyThroughStore(payments, sku, checkout.itemCategory)) SendStoreCheckout(metric, hero, product, checkout);
        return;
    }
    // In the default order the report is already out when the store answers, so a refused purchase
    // has still been reported and the result is not needed.
    SendStoreCheckout(metric, hero, product, checkout);
    BuyThroughStore(payments, sku, checkout.itemCategory);
}

// The tables and the previewed looks are read when the command is built, not when it executes, so
// the command must be created after the preview it should honour.
BuyBundlePackageSuccessCmd::BuyBundlePackageSuccessCmd(const platform::inject::InjectionBinder& binder)
    : BuyBundlePackageSuccessCmd(Services{
          .grant = PackageGrantServices::From(binder),
          .shop = ShopTableOf(binder),
          .doubleValue = DoubleValueTableOf(binder),
          .previewed = app::PlayState()->CurrentBundlePackageRewardVisualInfo,
          .bought = binder.TryGet<OnBuyBundlePackageSuccessSignal>(),
          .petList = binder.TryGet<UpdatePetListInventorySignal>(),
          .seasonalPackBought = binder.TryGet<OnBuyShopBlackFridayPackSuccessSignal>(),
      }) {}

void BuyBundlePackageSuccessCmd::Execute(std::shared_ptr<const config::BundlePackageProductInfo> product) {
    userdata::MainCharacterData* hero = services_.grant.currentHero ? services_.grant.currentHero() : nullptr;
    // The shop table is required as well, because the rewards are read from it; without it the
    // purchase is not counted either.
    if (!product || hero == nullptr || !services_.shop) return;
    // Counted before any signal goes out, so whoever reacts to the grant or the purchase already
    // reads the new count.
    hero->GetBundlePackageBoughtData().BoughtProduct(product->productId);
    auto granted = PreparePackageGrant(BundleRewardItems(*services_.shop, product->productId), services_.previewed.get(),
                                       services_.doubleValue.get());
    // The callback is empty because nothing here waits for the grant to finish. The reward list is
    // moved into the parameter and must not be used after this.
    if (services_.grant.addReward)
        services_.grant.addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
            std::move(granted), [] {}, true, kBundleGrantSource, userdata::RewardReason::FirstTopUp));
    if (services_.bought) services_.bought->Dispatch(product);
    if (services_.petList) services_.petList->Dispatch();
    if (product->sku.find(kSeasonalSaleSku) != std::string::npos) {
        // Recorded before the seasonal signal is dispatched, so its listeners find the pack
        // already marked.
        hero->GetShopBlackFridayData().BoughtPack(product->productId);
        if (services_.seasonalPackBought) services_.seasonalPackBought->Dispatch();
    }
}

}  // namespace features
