/*
 * Decides for each bundle category whether its offer opens by itself on a screen, and opens it
 * through a popup signal. IsNotify runs the tests and stores the passing products; Process shows
 * that stored list, so it relies on a positive IsNotify before it. The two subclasses supply the
 * screens and the popup for one or three products. When a signal is missing or opening throws,
 * onContinue is called so that the queue does not stall.
 */
#include "features/shop/bundles/BundlePackageNotify.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "config/dungeon/DungeonConfig.h"
#include "config/heroes/HeroConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/BundlePackageProductInfo.h"
#include "config/shop/FirebaseRemoteConfigUtils.h"
#include "config/shop/ShopConfig.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "features/shop/BundlePackageOneProductNotifyManager.h"
#include "helpers/FeatureUtils.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/InjectionBinder.h"
#include "services/shop/ShopPopupSignals.h"
#include "ui/resources/ResourceBarSignals.h"
#include "ui/resources/ShowPackageThreeProductParameter.h"
#include "ui/views/ItemLocationIdMethods.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

std::string BundleOfferKey(std::string_view pattern, const std::string& name) {
    return fmt::format(fmt::runtime(pattern), name);
}

template <class T>
std::shared_ptr<const T> BundleOfferTable(const ui::NoticeSources& sources) {
    // Missing signals, a missing config manager and a missing table all end in null, so callers
    // need a single check.
    const auto configs = sources.signals != nullptr ? sources.signals->TryGet<config::ConfigManager>() : nullptr;
    return configs ? configs->GetConfig<T>() : nullptr;
}

bool AtBuyLimit(userdata::MainCharacterData* hero, const config::BundlePackageProductInfo& product) {
    // Without a hero nothing counts as bought. A product with buyCount 2 reaches its limit at the
    // second purchase, and one with buyCount 0 is at its limit from the start.
    const int32_t bought = hero != nullptr ? hero->GetBundlePackageBoughtData().GetPurchasedCount(product.productId) : 0;
    return bought >= product.buyCount;
}

}  // namespace

AbsBundlePackageProductNotify::AbsBundlePackageProductNotify(std::string category, ui::NoticeSources sources)
    : category(std::move(category)), sources(std::move(sources)) {}

bool AbsBundlePackageProductNotify::IsNotify(const std::string& sceneName) {
    // The old result is dropped before the first test, so no early return can leave products of an
    // earlier screen for Process.
    packages.clear();
    const auto remote = sources.signals != nullptr ? sources.signals->TryGet<platform::cloud::RemoteConfig>() : nullptr;
    if (!config::FirebaseRemoteConfigUtils::GetBool(remote.get(), config::FirebaseRemoteConfigUtils::ENABLE_AUTO_NOTIFY_BUNDLE))
        return false;
    if (!helpers::FeatureUtils::HasContext() ||
        !helpers::FeatureUtils::IsUnlockFeature(helpers::FeatureName::EnablePopupPackage))
        return false;
    const auto shop = BundleOfferTable<config::ShopConfig>(sources);
    if (!shop) return false;
    // The products are kept as bare pointers beyond this call, while the local shop handle is
    // released at its end. The table therefore has to stay loaded until Process has used them.
    const std::vector<const config::BundlePackageProductInfo*> products =
        shop->GetBundlePackageProductInfosOnSaleWithCategory(category);

    // Held in named locals because the context takes bare pointers to both tables, which must stay
    // valid until IsTriggered returns.
    const auto heroes = BundleOfferTable<config::HeroConfig>(sources);
    const auto dungeons = BundleOfferTable<config::DungeonConfig>(sources);
    const auto lost = core::Service::Get<BundlePackageOneProductNotifyManager>();
    BundleTriggerContext context;
    context.sceneName = sceneName;
    context.now = helpers::TimeUtils::CurrentTimeInSecond();
    context.category = category;
    context.oneProduct = IsOneProduct();
    context.hero = sources.currentHero ? sources.currentHero() : nullptr;
    context.heroes = heroes.get();
    context.lostDungeonId = lost ? lost->DungeonID() : -1;
    context.dungeons = dungeons.get();
    if (!IsTriggered(shop->GetBundlePackageCategoryInfo(category), context)) return false;

    // A category skipped for today leaves the list empty, just as one without products on sale
    // does. The empty test below covers both, and it has to come before IsSoldOut, which reads the
    // first product.
    if (PassesDailySkip(context.now)) packages = products;
    if (packages.empty() || IsSoldOut(context.hero)) {
        packages.clear();
        return false;
    }
    // Stamped only after every test has passed, so a refused offer leaves the time untouched. The
    // key holds the screen and not the category, so all categories shown on one screen share the
    // stamp.
    if (helpers::PlayerPrefsX::HasStore())
        helpers::PlayerPrefsX::SetInt(
            BundleOfferKey(helpers::PlayerPrefsX::LAST_TIME_SHOW_BUNDLE_PACAKGE_IN_SCENE, sceneName),
            static_cast<int>(context.now));
    return true;
}

bool AbsBundlePackageProductNotify::PassesDailySkip(int64_t now) const {
    // Without a store no skip can have been recorded, so nothing holds the offer back.
    if (!helpers::PlayerPrefsX::HasStore()) return true;
    using Prefs = helpers::PlayerPrefsX;
    const std::string skipKey = BundleOfferKey(IsOneProduct() ? Prefs::BUNDLE_PACKAGE_ONE_PRODUCT_SKiP_FOR_TODAY
                                                              : Prefs::BUNDLE_PACKAGE_THREE_PRODUCT_SKIP_FOR_TODAY,
                                               category);
    const std::string timeKey = BundleOfferKey(IsOneProduct() ? Prefs::LAST_TIME_SHOW_BUNDLE_PACKAGE_ONE_PRODUCT
                                                              : Prefs::LAST_TIME_SHOW_BUNDLE_PACAKGE_THREE_PRODUCT,
                                               category);
    // A skip is not cleared here but runs out: set yesterday, it still reads true, yet the new day
    // since the stored time lets the offer pass. Set today, it blocks until the day changes.
    return !Prefs::GetBool(skipKey, false) || helpers::TimeUtils::IsThroughNewDay(Prefs::GetInt(timeKey, 0), now);
}

bool AbsBundlePackageProductNotify::IsSoldOut(userdata::MainCharacterData* hero) const {
    // Only the first product is shown, so it alone decides, even if later ones could still be
    // bought.
    if (IsOneProduct()) return AtBuyLimit(hero, *packages.front());
    // Of five products the first three are tested, of two both. One that can still be bought keeps
    // the offer alive.
    const std::size_t shown = std::min<std::size_t>(packages.size(), 3);
    return std::all_of(packages.begin(), packages.begin() + static_cast<std::ptrdiff_t>(shown),
                       [hero](const config::BundlePackageProductInfo* product) { return AtBuyLimit(hero, *product); });
}

void AbsBundlePackageProductNotify::Process(std::function<void()> onContinue, std::function<void()> onBreak) {
    try {
        // onContinue is passed as a copy because the handler below may still need it; moving it
        // would leave an empty function to call there. onBreak is not used again and can be moved.
        OnExcute(packages, onContinue, std::move(onBreak));
    } catch (const std::exception& error) {
        core::DLog::LogError(fmt::format("The bundle offer of '{0}' could not open: {1}", category, error.what()));
        onContinue();
    }
}

void AbsBundlePackageProductNotify::OnShow() {
    if (const auto lost = core::Service::Get<BundlePackageOneProductNotifyManager>()) lost->Clear();
}

std::vector<std::string> BundlePackageOneProductNotify::Scene() const {
    return {"worldMap", "Main", "shopCard", "shopResources", "shopVendor", "inventory", "chest", "petList"};
}

void BundlePackageOneProductNotify::OnExcute(const std::vector<const config::BundlePackageProductInfo*>& productInfos,
                                             std::function<void()> onContinue, std::function<void()> onBreak) {
    const auto signal = sources.signals != nullptr ? sources.signals->TryGet<ShowBundlePackageOneProductPopupSignal>() : nullptr;
    // The empty test protects front() below.
    if (signal == nullptr || productInfos.empty()) {
        onContinue();
        return;
    }
    signal->Dispatch(ShowBundlePackageInfoParameter{
        productInfos.front(), category, ui::ItemLocationIdMethods::StringValue(ui::ItemLocationId::MainSceneNotify),
        std::move(onContinue), std::move(onBreak), dungeon::ShopTabType::None, {}});
}

std::vector<std::string> BundlePackageThreeProductNotify::Scene() const {
    return {"worldMap", "Main", "shopCard", "shopResources", "shopVendor", "inventory", "chest"};
}

// The break callback is left unnamed because this popup's parameter takes only the continue
// callback.
void BundlePackageThreeProductNotify::OnExcute(const std::vector<const config::BundlePackageProductInfo*>& productInfos,
                                               std::function<void()> onContinue, std::function<void()>) {
    const auto signal =
        sources.signals != nullptr ? sources.signals->TryGet<ui::ShowBundlePackageThreeProductPopupSignal>() : nullptr;
    if (signal == nullptr) {
        onContinue();
        return;
    }
    // The whole list is handed over, even if it is longer than the three products that IsSoldOut
    // looks at.
    signal->Dispatch(std::make_shared<ui::DefaultBundlePackageThreeProductParameter>(
        productInfos, category, std::move(onContinue), ui::ItemLocationId::MainSceneNotify));
}

void AddBundlePackageNotices(ui::PopupNotifyManager& manager, config::ConfigManager& configManager,
                             const ui::NoticeSources& sources) {
    const auto shop = configManager.GetConfig<config::ShopConfig>();
    if (!shop) return;
    for (const config::BundlePackageCategoryInfo* row : shop->GetBundlePackageCategoryInfos()) {
        // Any type other than ThreeProduct becomes a one-product offer. The notice gets the
        // category's name and not the row, since it looks the row up again at each test.
        if (row->GetBundleCategoryType() == config::BundleCategoryType::ThreeProduct)
            manager.AddAbsNotify(std::make_shared<BundlePackageThreeProductNotify>(row->category, sources));
        else
            manager.AddAbsNotify(std::make_shared<BundlePackageOneProductNotify>(row->category, sources));
    }
}

}  // namespace features
