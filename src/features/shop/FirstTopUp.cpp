/*
 * Offers first top-up products in a popup, sends the chosen one to the store and grants its
 * rewards after payment. ShowFirstTimePurchasePopupCmd filters the table by hero level and cleared
 * nodes and opens the popup on one product with the whole list behind it. The popup parameter
 * pages by dispatching a new parameter for the neighbouring product, and its buy button dispatches
 * BuyFirstTopUpPackageSignal. BuyFirstTopUpPackageCmd only starts the checkout; the SKU record,
 * rewards and save belong to BuyFirstTopUpPackageSuccessCmd. The popup steps also set flags in the
 * shared PackagePlayTestData.
 */
#include "features/shop/FirstTopUp.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/liveops/DoublePackageValueEventConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "features/shop/PackagePlayTestData.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/ShopViewEvents.h"
#include "features/shop/bundles/BundlePurchase.h"
#include "features/shop/purchase/PaymentService.h"
#include "helpers/DateTime.h"
#include "platform/inject/InjectionBinder.h"
#include "services/analytics/Metric.h"
#include "services/analytics/shop/ItemLocationId.h"
#include "services/rewards/AddRewardParameter.h"
#include "services/shop/ShopPopupSignals.h"
#include "services/state/BundlePackageRewardVisualInfo.h"
#include "services/state/PlayState.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/RewardReason.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/records/WorldMapRecords.h"

namespace features {

namespace {

constexpr const char* kFirstTopUpItemCategory = "FirstTopup";
constexpr const char* kFirstTopUpGrantSource = "Shop.FirstTopUp";

// A missing config manager gives a null table, so callers need just one null test for both cases.
template <class T>
std::shared_ptr<const T> FirstTopUpTable(const std::shared_ptr<config::ConfigManager>& configs) {
    return configs ? configs->GetConfig<T>() : nullptr;
}

// The bare pointer owns nothing, so each use here tests it for null and writes to it at once
// instead of keeping it.
PackagePlayTestData* TryOutState() {
    const auto tried = core::Service::Get<PackagePlayTestData>();
    return tried.get();
}

}  // namespace

std::vector<userdata::ItemInfo> FirstTopUpRewardItems(const config::FirstTimePurchaseConfig& offers, int32_t productId) {
    std::vector<userdata::ItemInfo> items;
    for (const config::FirstTimePurchaseProductRewardInfo& reward : offers.GetRewardInfos(productId))
        items.push_back(reward.GetItemInfo());
    return items;
}

bool IsValideFirstTimePurchaseProduct(const config::FirstTimePurchaseProductInfo& productInfo,
                                      const config::DungeonConfig& dungeons, const userdata::MainCharacterData& hero) {
    if (productInfo.map.empty() || productInfo.map == "NULL") return true;
    int32_t nodeId = 0;
    // A key that cannot be resolved to a node leaves the product on offer instead of hiding it.
    if (!config::WorldMapUtils::ParseToNodeId(productInfo.map, dungeons, nodeId)) return true;
    // The cast is there because GetWorldMapData is not const; the progress is only read here. A
    // hero without map progress counts as not having cleared the node.
    const userdata::WorldMapData* progress = const_cast<userdata::MainCharacterData&>(hero).GetWorldMapData();
    return progress != nullptr && progress->HasCleared(nodeId);
}

std::vector<const config::FirstTimePurchaseProductInfo*> GetFirstTimePurchaseProductInfos(
    const config::FirstTimePurchaseConfig& offers, const config::DungeonConfig& dungeons,
    const userdata::MainCharacterData& hero, int32_t level) {
    std::vector<const config::FirstTimePurchaseProductInfo*> valid;
    // The filter keeps the table's order, which paging and the view events later follow. The
    // result holds pointers to the products, not copies.
    for (const config::FirstTimePurchaseProductInfo* product : offers.GetProductInfos(level))
        if (IsValideFirstTimePurchaseProduct(*product, dungeons, hero)) valid.push_back(product);
    return valid;
}

// The shown product is a copy of its own, while the list holds borrowed pointers that must stay
// valid for as long as the popup can page.
ShowFirstTimePurchasePackageInfoParameter::ShowFirstTimePurchasePackageInfoParameter(
    config::FirstTimePurchaseProductInfo productInfo, std::vector<const config::FirstTimePurchaseProductInfo*> productInfos,
    std::function<void()> onContinueQueue, std::function<void()> onBreakQueue, ShopCardServices services)
    : AbsShowPackageInfoParameter(std::move(onContinueQueue), std::move(onBreakQueue)),
      productInfo(std::move(productInfo)),
      productInfos(std::move(productInfos)),
      services(std::move(services)) {}

int32_t ShowFirstTimePurchasePackageInfoParameter::CurIndex() const {
    if (productInfos.empty()) return 0;
    for (std::size_t i = 0; i < productInfos.size(); ++i)
        if (productInfos[i]->productId == productInfo.productId) return static_cast<int32_t>(i);
    return -1;
}

void ShowFirstTimePurchasePackageInfoParameter::OnShow() {
    // Set before the early returns below, so paging starts from the right entry even without a
    // hero or metrics. ClickNext and ClickPrevious count from this value.
    curIndex = CurIndex();
    userdata::MainCharacterData* hero = services.currentHero ? services.currentHero() : nullptr;
    if (hero == nullptr) return;
    // The badge is cleared before the metric is looked up, so it goes away even when no analytics
    // service is bound.
    hero->GetFirstTopUpBoughtData().SetFirstTopUpHasNewItem(false);
    const auto metric = services.signals != nullptr ? services.signals->TryGet<services::Metric>() : nullptr;
    if (!metric) return;
    try {
        ShopViewEvents::SendViewItem(*metric, kFirstTopUpItemCategory,
                                     services::ItemLocationIdMethods::StringValue(services::ItemLocationId::MainScene));
        // Reports at most the first three products of the list, whichever one is on screen: a list
        // of five sends three events, a list of two sends two.
        for (std::size_t i = 0; i < std::min<std::size_t>(productInfos.size(), 3); ++i)
            ShopViewEvents::SendShopViewItem(*metric, *hero, kFirstTopUpItemCategory, *productInfos[i],
                                             ViewLanguage::Code);
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The first top-up's view events stopped: {0}", error.what()));
    }
}

// These are the table's plain amounts. The double-value event is applied only when the purchase is
// granted, in BuyFirstTopUpPackageSuccessCmd.
std::vector<userdata::ItemInfo> ShowFirstTimePurchasePackageInfoParameter::ItemInfos() const {
    const auto offers = FirstTopUpTable<config::FirstTimePurchaseConfig>(services.configs);
    return offers ? FirstTopUpRewardItems(*offers, productInfo.productId) : std::vector<userdata::ItemInfo>{};
}

void ShowFirstTimePurchasePackageInfoParameter::ClickBuy() {
    if (services.signals != nullptr)
        if (const auto buy = services.signals->TryGet<BuyFirstTopUpPackageSignal>()) buy->Dispatch(&productInfo);
    // Ends the mark set by ShowFirstTimePurchasePopupCmd, after the dispatch, so that handlers
    // called during it still see the flag. It is cleared even when no signal is bound.
    if (PackagePlayTestData* tried = TryOutState()) tried->IsFirstTimeBtnClicked = false;
}

void ShowFirstTimePurchasePackageInfoParameter::ClickNext() {
    if (PackagePlayTestData* tried = TryOutState()) tried->IsTestBtnClicked = false;
    ChangeInfo(curIndex + 1);
}

void ShowFirstTimePurchasePackageInfoParameter::ClickPrevious() {
    if (PackagePlayTestData* tried = TryOutState()) tried->IsTestBtnClicked = false;
    ChangeInfo(curIndex - 1);
}

std::string ShowFirstTimePurchasePackageInfoParameter::Title() const {
    return av::LocalizationText::GetString(productInfo.name, true);
}

std::string ShowFirstTimePurchasePackageInfoParameter::IconName() const {
    return av::LocalizationText::GetString("icon_text_firstPurchase", true);
}

helpers::DateTime ShowFirstTimePurchasePackageInfoParameter::GetStartTime() const { return helpers::DateTime::MinValue(); }
helpers::DateTime ShowFirstTimePurchasePackageInfoParameter::GetEndTime() const { return helpers::DateTime::MaxValue(); }

void ShowFirstTimePurchasePackageInfoParameter::ChangeInfo(int32_t index) {
    if (productInfos.empty() || services.signals == nullptr) return;
    // With three products, index -1 becomes 2 and index 3 becomes 0; a single product wraps to
    // itself. A curIndex of -1 (product not in the list) also works: next asks for 0, the first,
    // and previous for -2, the last.
    if (index < 0) index = static_cast<int32_t>(productInfos.size()) - 1;
    if (index >= static_cast<int32_t>(productInfos.size())) index = 0;
    const auto show = services.signals->TryGet<ShowBundlePackageOneProductPopupSignal>();
    if (!show) return;
    // This object keeps its product and index; the new parameter gets the same list, callbacks and
    // services and finds its own index in OnShow.
    show->Dispatch(std::make_shared<ShowFirstTimePurchasePackageInfoParameter>(
        *productInfos[static_cast<std::size_t>(index)], productInfos, onContinueQueue, onBreakQueue, services));
}

void ShowFirstTimePurchasePopupCmd::Execute() {
    const auto configs = binder.TryGet<config::ConfigManager>();
    const auto offers = FirstTopUpTable<config::FirstTimePurchaseConfig>(configs);
    const auto dungeons = FirstTopUpTable<config::DungeonConfig>(configs);
    const auto heroes = FirstTopUpTable<config::HeroConfig>(configs);
    const PackageGrantServices grant = PackageGrantServices::From(binder);
    userdata::MainCharacterData* hero = grant.currentHero ? grant.currentHero() : nullptr;
    // A missing table or hero is logged as an error, whereas an empty offer below is an ordinary
    // outcome and gets a plain log line.
    if (!offers || !dungeons || !heroes || hero == nullptr) {
        core::DLog::LogError("ShowFirstTimePurchasePopupCmd: no hero or first top-up table to offer from");
        return;
    }
    const auto list = GetFirstTimePurchaseProductInfos(*offers, *dungeons, *hero,
                                                       config::SkillDataUtils::GetCharacterLevel(*hero, *heroes));
    if (list.empty()) {
        core::DLog::Log("No first top-up product is offered to the hero now");
        return;
    }
    const auto show = binder.TryGet<ShowBundlePackageOneProductPopupSignal>();
    if (!show) return;
    // Set only once the popup is sure to be requested, and before the dispatch, so whatever the
    // dispatch runs already sees it.
    if (PackagePlayTestData* tried = TryOutState()) tried->IsFirstTimeBtnClicked = true;
    // The empty check above guarantees a product to choose. The two empty callbacks mean that
    // closing this popup moves no queue. The binder is passed by address and has to outlive the
    // popup, while the config manager is shared with it.
    show->Dispatch(std::make_shared<ShowFirstTimePurchasePackageInfoParameter>(
        ShopUtils::GetPriorityProduct(list), list, [] {}, [] {},
        ShopCardServices{&binder, configs, grant.currentHero, {}}));
}

BuyFirstTopUpPackageCmd::BuyFirstTopUpPackageCmd(const platform::inject::InjectionBinder& binder)
    : payments(core::Service::IsSet<PaymentService>() ? core::Service::Get<PaymentService>() : nullptr),
      currentHero(PackageGrantServices::From(binder).currentHero),
      metric(binder.TryGet<services::Metric>()) {}

void BuyFirstTopUpPackageCmd::Execute(const config::FirstTimePurchaseProductInfo* product) {
    userdata::MainCharacterData* hero = currentHero ? currentHero() : nullptr;
    if (product == nullptr || hero == nullptr) return;
    CheckOutThroughStore(payments.get(), metric.get(), *hero, *product, {"first_time"});
}

// The previewed looks are taken once, when the command is built, so a later change of PlayState's
// pointer is not seen. The save service is looked up only when saving.
BuyFirstTopUpPackageSuccessCmd::BuyFirstTopUpPackageSuccessCmd(const platform::inject::InjectionBinder& binder)
    : BuyFirstTopUpPackageSuccessCmd(Services{
          .grant = PackageGrantServices::From(binder),
          .offers = FirstTopUpTable<config::FirstTimePurchaseConfig>(binder.TryGet<config::ConfigManager>()),
          .doubleValue = FirstTopUpTable<config::DoublePackageValueEventConfig>(binder.TryGet<config::ConfigManager>()),
          .previewed = app::PlayState()->CurrentBundlePackageRewardVisualInfo,
          .bought = binder.TryGet<ui::OnBuyFirstTopUpPackageSuccessSignal>(),
          .save =
              [] {
                  if (const auto saves = core::Service::Get<userdata::SaveAndLoadDataController>()) saves->Save();
              },
      }) {}

void BuyFirstTopUpPackageSuccessCmd::Execute(std::shared_ptr<const config::FirstTimePurchaseProductInfo> product) {
    userdata::MainCharacterData* hero = services_.grant.currentHero ? services_.grant.currentHero() : nullptr;
    // Tested before the first change, so a missing product, hero or table leaves the hero's
    // records untouched.
    if (!product || hero == nullptr || !services_.offers) return;
    // The SKU is recorded whether or not the product has rewards to grant.
    hero->GetFirstTopUpBoughtData().AddSkuBought(product->GetFinalSku());
    auto granted = PreparePackageGrant(FirstTopUpRewardItems(*services_.offers, product->productId),
                                       services_.previewed.get(), services_.doubleValue.get());
    // With nothing to grant or no reward signal, this step alone is skipped; the save and the
    // notice still follow.
    if (services_.grant.addReward && !granted.empty())
        services_.grant.addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
            std::move(granted), [] {}, true, kFirstTopUpGrantSource, userdata::RewardReason::BundlePackage));
    // Saving comes after the SKU is recorded and the reward dispatched, and before the notice, so
    // listeners are told once the save has been requested.
    if (services_.save) services_.save();
    if (services_.bought) services_.bought->Dispatch(product);
}

}  // namespace features
