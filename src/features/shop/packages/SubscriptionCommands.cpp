/*
 * Carries a subscription from purchase to claim: a paid one is sent to the store checkout, a free
 * one is granted directly, and the success command writes the hero's record and opens the
 * subscription popup. The free path dispatches the success signal itself and then sends purchase
 * analytics. The success command fills the record completely before it dispatches anything, since
 * the listeners and the popup read it. Claims arrive with the day and the bought info, which does
 * the actual work.
 */
#include "features/shop/packages/SubscriptionCommands.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "config/registry/ConfigManager.h"
#include "config/shop/FirebaseRemoteConfigUtils.h"
#include "config/shop/ShopNewSubscribePackageConfig.h"
#include "core/DLog.h"
#include "features/shop/PackageSuccessCommands.h"
#include "features/shop/ShopResultSignals.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/SubscribePackageLogic.h"
#include "features/shop/bundles/BundlePurchase.h"
#include "features/shop/purchase/PurchaseAnalytics.h"
#include "features/shop/purchase/PurchaseFamily.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/InjectionBinder.h"
#include "services/shop/ShopPopupSignals.h"
#include "services/state/GameStaticData.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"
#include "userdata/cloud/FacebookSocial.h"

namespace features {

// Needs the remote switch on and free purchases left. With maxFreeBought 1, a count of 0 is free
// and a count of 1 is not; with 0 it is never free.
bool IsFreeSubscribePackage(const config::NewSubscribePackageProductInfo& productInfo,
                            const userdata::MainCharacterData& hero, const platform::cloud::RemoteConfig* remoteConfig) {
    return config::FirebaseRemoteConfigUtils::GetBool(remoteConfig,
                                                      config::FirebaseRemoteConfigUtils::FREE_SUBSCRIBE_ENABLED) &&
           hero.GetFreeSubscribePackageBoughtCount() < productInfo.maxFreeBought;
}

BuySubscriptionPackageCmd::BuySubscriptionPackageCmd(const platform::inject::InjectionBinder& binder)
    : BuySubscriptionPackageCmd(PackagePurchaseServices::From(binder)) {}

// Only starts the checkout; the hero's record is not touched here. The second analytics name
// carries the length, so a 30-day product gives "subscribe_30".
void BuySubscriptionPackageCmd::Execute(const config::NewSubscribePackageProductInfo* productInfo) {
    userdata::MainCharacterData* hero = services_.currentHero ? services_.currentHero() : nullptr;
    if (productInfo == nullptr || hero == nullptr) return;
    CheckOutThroughStore(services_.payments.get(), services_.metric.get(), *hero, *productInfo,
                         {"subscribe", fmt::format("subscribe_{0}", productInfo->day)});
}

// The config table and the signal are fetched once, at construction. The social service stays a
// callable, so it is initialised only when a report is really sent.
BuyFreeSubscriptionPackageCmd::BuyFreeSubscriptionPackageCmd(const platform::inject::InjectionBinder& binder)
    : BuyFreeSubscriptionPackageCmd(Services{
          .purchase = PackagePurchaseServices::From(binder),
          .products = [&binder]() -> std::shared_ptr<const config::ShopNewSubscribePackageConfig> {
              const auto configs = binder.TryGet<config::ConfigManager>();
              return configs ? configs->GetConfig<config::ShopNewSubscribePackageConfig>() : nullptr;
          }(),
          .remoteConfig = binder.TryGet<platform::cloud::RemoteConfig>(),
          .success = binder.TryGet<BuySubscriptionPackageSuccessSignal>(),
          .social = [] { return app::PlayState()->InitSocial(); },
      }) {}

void BuyFreeSubscriptionPackageCmd::Execute(const config::NewSubscribePackageProductInfo* productInfo) {
    userdata::MainCharacterData* hero = services_.purchase.currentHero ? services_.purchase.currentHero() : nullptr;
    if (productInfo == nullptr || hero == nullptr) return;
    // Eligibility is judged again at the moment of execution, from the hero's present count, so a
    // repeated request past the limit ends here.
    if (!IsFreeSubscribePackage(*productInfo, *hero, services_.remoteConfig.get())) return;
    const std::string sku = productInfo->GetFinalSku();
    // The product is looked up in the table before anything is counted, so an unknown sku does not
    // use up a free purchase.
    const config::NewSubscribePackageProductInfo* found =
        services_.products ? services_.products->FindShopPackProductInfoBySku(sku) : nullptr;
    if (found == nullptr) {
        core::DLog::LogError(fmt::format("The free subscription '{0}' is not in the subscription table; nothing is granted", sku));
        return;
    }
    // The count goes up before the success signal, so a listener that asks IsFreeSubscribePackage
    // during the dispatch already gets the new answer.
    hero->BoughtFreeSubscribePackage();
    // Points at the table row while sharing ownership of the table, so listeners may keep the
    // product.
    const std::shared_ptr<const config::NewSubscribePackageProductInfo> granted(services_.products, found);
    if (services_.success) services_.success->Dispatch(granted);
    const std::optional<PurchaseReport> report = PurchaseReportOf(
        PurchaseMatch{PurchaseFamily::SubscriptionPackage, found->price, found, nullptr, services_.products}, sku);
    // The grant is already done at this point; a missing report only skips the analytics.
    if (!report) return;
    const auto social = services_.social ? services_.social() : nullptr;
    SendPurchaseAnalytics(*report, ShopUtils::GetPriceLocalize(sku, found->price), *hero, services_.purchase.metric.get(),
                          social.get());
}

BuySubscriptionPackageSuccessCmd::BuySubscriptionPackageSuccessCmd(const platform::inject::InjectionBinder& binder)
    : BuySubscriptionPackageSuccessCmd(ShopCardServices{
          &binder, binder.TryGet<config::ConfigManager>(), PackageGrantServices::From(binder).currentHero, {}}) {}

void BuySubscriptionPackageSuccessCmd::Execute(std::shared_ptr<const config::NewSubscribePackageProductInfo> productInfo) {
    userdata::MainCharacterData* hero = services_.currentHero ? services_.currentHero() : nullptr;
    if (!productInfo || hero == nullptr) return;
    // Taken by reference, so the assignments below change the hero's own data. Replacing the whole
    // record also clears the instant flag and the received days, which makes every reward of the
    // new period claimable afresh.
    userdata::NewSubscribePackageBoughtData& record = hero->GetNewSubscriptionPackageBoughtData();
    // A purchase starts its own period: nothing of an earlier one carries over.
    record = userdata::NewSubscribePackageBoughtData{};
    record.boughtTime = static_cast<int32_t>(helpers::TimeUtils::CurrentTimeInSecond());
    record.dayCount = productInfo->day;
    // NewSubscribeBoughtInfo finds its product by this id when it is constructed, so it must be
    // set before the popup's logic is created below.
    record.productId = productInfo->productId;
    if (services_.signals == nullptr) return;
    // Dispatched once the record is complete, because an open subscription popup refreshes from it
    // on this signal.
    if (const auto bought = services_.signals->TryGet<OnBuySubscriptionPackageSuccessSignal>()) bought->Dispatch();
    // The category popup is told to close before the subscription popup is asked to open.
    if (const auto hide = services_.signals->TryGet<HideNewSubscribePackageCategoryPopupSignal>()) hide->Dispatch();
    if (const auto show = services_.signals->TryGet<ShowSubscribePackagePopupSignal>())
        show->Dispatch(std::make_shared<NewSubscribePackageLogic>(services_), ShowSubscribePackageParameters{});
}

// Day 0 is the instant reward and any other value a daily one. Whether the record was bought and
// the day already received is checked further down, in the bought info's claim.
void ClaimSubscriptionPackageRewardCmd::Execute(int32_t day, std::shared_ptr<ISubscribeBoughtInfo> subscribeBoughtInfo) {
    if (!subscribeBoughtInfo) return;
    if (day == 0)
        subscribeBoughtInfo->ClaimInstantly();
    else
        subscribeBoughtInfo->ClaimDaily(day);
}

}  // namespace features
