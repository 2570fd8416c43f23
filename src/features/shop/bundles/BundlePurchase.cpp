#include "features/shop/bundles/BundlePurchase.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/economy/Sku.h"
#include "config/liveops/DoublePackageValueEventConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/BundlePackageProductInfo.h"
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
constexpr const char* kSeasonalSaleSku = "shopblackfriday";
// Bundles have always been booked as first top-ups.
constexpr const char* kBundleGrantSource = "Shop.FirstTopUp";

void MarkSeasonalPackBought(userdata::ShopBlackFridayData& sale, int32_t productId) {
    for (auto& pack : sale.packsData)
        if (pack.productId == productId) pack.soldOut = true;
}

// The previewed looks go on the random cards they were previewed for.
void ApplyPreviewedLooks(std::vector<userdata::ItemInfo>& items, app::BundlePackageRewardVisualInfo* previewed) {
    if (previewed == nullptr) return;
    std::vector<int32_t> equipmentLooks;
    for (const config::VisualId& look : previewed->GetListVisualIdPrefer())
        equipmentLooks.insert(equipmentLooks.end(), look.visualIds.begin(), look.visualIds.end());
    for (userdata::ItemInfo& item : items) {
        if (item.type == userdata::ItemType::RandomPet) item.petVisualIdPrefer = previewed->GetPetVisualId();
        if (item.type == userdata::ItemType::RandomEquipment) item.equipmentVisualIdPrefer = equipmentLooks;
    }
}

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

void BoughtProduct(userdata::BundlePackageBoughtData& bought, int32_t productId) {
    const std::string key = std::to_string(productId);
    for (auto* counts : {&bought.bought, &bought.currentBought}) {
        const int32_t* count = counts->Find(key);
        counts->Set(key, (count != nullptr ? *count : 0) + 1);
    }
}

std::vector<userdata::ItemInfo> BundleRewardItems(const config::ShopConfig& shop, int32_t productId) {
    std::vector<userdata::ItemInfo> items;
    for (const config::BundlePackageRewardInfo* reward : shop.GetBundlePackageRewardInfos(productId))
        items.push_back(reward->GetItemInfo());
    return items;
}

BuyBundlePackageCmd::BuyBundlePackageCmd(const platform::inject::InjectionBinder& binder)
    : BuyBundlePackageCmd(Services{
          .payments = core::Service::IsSet<PaymentService>() ? core::Service::Get<PaymentService>() : nullptr,
          .currentHero = PackageGrantServices::From(binder).currentHero,
          .metric = binder.TryGet<services::Metric>(),
          .failure = binder.TryGet<BuyBundlePackageFailureSignal>(),
      }) {}

void BuyBundlePackageCmd::Execute(const config::BundlePackageProductInfo* product) {
    userdata::MainCharacterData* hero = services_.currentHero ? services_.currentHero() : nullptr;
    if (product == nullptr || hero == nullptr) return;
    if (hero->GetBundlePackageBoughtData().GetPurchasedCount(product->productId) >= product->buyCount) {
        if (services_.failure) services_.failure->Dispatch(av::LocalizationText::GetString(kLimitKey, true));
        return;
    }
    const std::string sku = product->GetFinalSku();
    const int32_t viewed = hero->IncreaseViewItemCount(sku, config::Sku::PREFIX());
    if (services_.metric) {
        const ShopAnalyticsPrice money = ShopUtils::GetPriceLocalize(sku, product->price);
        services_.metric->SendShopCheckout(services::DefaultShopAndIapData::OfRunningGame(*hero), "bundle",
                                           std::to_string(product->productId), sku, money.currencyCode, money.price,
                                           viewed);
    }
    if (!services_.payments) {
        core::DLog::LogError("BuyBundlePackageCmd: there is no store to buy through");
        return;
    }
    try {
        services_.payments->BuyProduct(sku);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("BuyBundlePackageCmd: {0}: {1}", sku, failure.what()));
    }
}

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
    if (!product || hero == nullptr || !services_.shop) return;
    BoughtProduct(hero->GetBundlePackageBoughtData(), product->productId);
    std::vector<userdata::ItemInfo> items = BundleRewardItems(*services_.shop, product->productId);
    ApplyPreviewedLooks(items, services_.previewed.get());
    const bool doubled = DoublePackageValueEventUtilities::IsEnableEvent(services_.doubleValue.get());
    std::vector<std::shared_ptr<const userdata::ItemInfo>> granted;
    for (userdata::ItemInfo& item : items) {
        if (doubled) DoublePackageValueEventUtilities::ApplyDoubleValue(item);
        granted.push_back(std::make_shared<const userdata::ItemInfo>(std::move(item)));
    }
    if (services_.grant.addReward)
        services_.grant.addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
            std::move(granted), [] {}, true, kBundleGrantSource, userdata::RewardReason::FirstTopUp));
    if (services_.bought) services_.bought->Dispatch(product);
    if (services_.petList) services_.petList->Dispatch();
    if (product->sku.find(kSeasonalSaleSku) != std::string::npos) {
        MarkSeasonalPackBought(hero->GetShopBlackFridayData(), product->productId);
        if (services_.seasonalPackBought) services_.seasonalPackBought->Dispatch();
    }
}

}  // namespace features
