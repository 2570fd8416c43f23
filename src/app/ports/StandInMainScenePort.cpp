/*
 * Answers the hub's questions about unlocks, purchases, remote settings and event windows by
 * reading shared sources at each call. Shop answers join two sides: the config tables say what is
 * on offer, and the hero's records say what was bought. The config manager is fetched through a
 * function for each query, so no table is cached here. A missing source leads to a plain answer
 * such as false, 0, an empty list or nullopt. Remote integers and event windows both start from
 * GetRemoteString, while shop clicks end in Send.
 */
#include "app/ports/StandInMainScenePort.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "config/liveops/FeatureUnlockConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/PiggyBankConfig.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "config/shop/ShopUtils.h"
#include "core/DLog.h"
#include "dungeon/ports/HeroProgressPort.h"
#include "features/liveevents/EventWindow.h"
#include "features/shop/ShopUtils.h"
#include "helpers/EnumNames.h"
#include "helpers/FeatureUtils.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "userdata/MainCharacterData.h"

namespace app {

namespace {

// The built-in defaults of the hub's remote integers.
constexpr int32_t kDefaultHotDeal = -1;
constexpr int32_t kDefaultLimitPack = 6;

}  // namespace

// The sources are moved in, so the port shares ownership of the remote, progress and metric
// objects for as long as it lives.
StandInMainScenePort::StandInMainScenePort(Sources given) : sources(std::move(given)) {}

bool StandInMainScenePort::IsUnlockFeature(helpers::FeatureName feature) {
    return helpers::FeatureUtils::IsUnlockedForPlayer(feature);
}

int32_t StandInMainScenePort::HighestLevelRequire(helpers::FeatureName feature) {
    // Calling an empty std::function throws, so it is tested first; each later step then hands a
    // null on to the final fallback.
    const auto configs = sources.configs ? sources.configs() : nullptr;
    const auto table = configs ? configs->GetConfig<config::FeatureUnlockConfig>() : nullptr;
    const config::FeatureUnlockInfo* row = table ? table->GetFeatureUnlockInfo(feature) : nullptr;
    // A feature without a row answers kLevelWhenLocked, not 0, which would read as open from the
    // start.
    return row ? row->highestLevelRequire : helpers::FeatureUtils::kLevelWhenLocked;
}

int32_t StandInMainScenePort::HeroLevel(const userdata::MainCharacterData& hero) {
    return sources.progress ? sources.progress->Level(hero) : 0;
}

bool StandInMainScenePort::HasBoughtFirstTopUp(userdata::MainCharacterData& hero) {
    return !hero.GetFirstTopUpBoughtData().skuOfProductBought.empty();
}

// Three answers are possible: nullopt when the shop table is absent or does not list the product,
// false when it is listed but not bought, and true when it was bought.
std::optional<bool> StandInMainScenePort::IsBundleProductBought(userdata::MainCharacterData& hero, int32_t productId) {
    const auto configs = sources.configs ? sources.configs() : nullptr;
    const auto shop = configs ? configs->GetConfig<config::ShopConfig>() : nullptr;
    if (!shop || shop->GetBundlePackageProductInfo(productId) == nullptr) return std::nullopt;
    // Purchases are keyed by the id's decimal text, so product 12 is looked up as "12".
    return hero.GetBundlePackageBoughtData().bought.Contains(std::to_string(productId));
}

bool StandInMainScenePort::IsUseOldLevelUpPackage(userdata::MainCharacterData& hero) {
    const auto configs = sources.configs ? sources.configs() : nullptr;
    const auto shop = configs ? configs->GetConfig<config::ShopConfig>() : nullptr;
    return shop && features::ShopUtils::IsUseOldLevelUpPackage(hero, *shop);
}

std::vector<LevelUpPackageOffer> StandInMainScenePort::LevelUpPackagesAtLevel(int32_t level) {
    const auto configs = sources.configs ? sources.configs() : nullptr;
    const auto packages = configs ? configs->GetConfig<config::ShopNewLevelUpPackageConfig>() : nullptr;
    std::vector<LevelUpPackageOffer> offers;
    if (!packages) return offers;
    for (const config::NewLevelUpPackageProductInfo* product : packages->GetProductInfosWithLevel(level)) {
        // The offer's last field is the level of the final reward row: rows at 10, 20 and 30 give
        // 30. A package without rewards gets 0, because back() on an empty list is undefined.
        const auto& rewards = packages->GetRewardInfos(product->productId);
        offers.push_back({product->productId, product->level, rewards.empty() ? 0 : rewards.back().level});
    }
    return offers;
}

// The purchase record alone decides whether there is an answer; the tables only add whether
// rewards are left to claim.
std::optional<BoughtLevelUpPackage> StandInMainScenePort::LastestLevelUpPackageBought(
    userdata::MainCharacterData& hero) {
    const userdata::NewLevelUpPackageBoughtData* bought = hero.GetLastestLevelUpPackageBought();
    if (bought == nullptr) return std::nullopt;
    const auto configs = sources.configs ? sources.configs() : nullptr;
    const auto packages = configs ? configs->GetConfig<config::ShopNewLevelUpPackageConfig>() : nullptr;
    // Without the package table nothing counts as unclaimed, so no reward is announced that cannot
    // be checked.
    const bool unclaimed = packages && !features::ShopUtils::HasClaimedAllRewards(*bought, *packages);
    return BoughtLevelUpPackage{bought->GetProductId(), unclaimed};
}

std::optional<int32_t> StandInMainScenePort::LevelUpPackageLevel(int32_t productId) {
    const auto configs = sources.configs ? sources.configs() : nullptr;
    const auto packages = configs ? configs->GetConfig<config::ShopNewLevelUpPackageConfig>() : nullptr;
    const config::NewLevelUpPackageProductInfo* product =
        packages ? packages->FindPackageProductInfoByProductId(productId) : nullptr;
    if (product == nullptr) return std::nullopt;
    return product->level;
}

bool StandInMainScenePort::HasBoughtNewSubscription(userdata::MainCharacterData& hero) {
    return hero.GetNewSubscriptionPackageBoughtData().HasBought();
}

bool StandInMainScenePort::HasBoughtAnyPackage(userdata::MainCharacterData& hero, PackageFamily family) {
    const auto configs = sources.configs ? sources.configs() : nullptr;
    const auto shop = configs ? configs->GetConfig<config::ShopConfig>() : nullptr;
    if (!shop) return false;
    // Stays empty for a family the switch does not name, and any_of over an empty list is false.
    std::vector<const config::BundlePackageProductInfo*> products;
    switch (family) {
        case PackageFamily::Pet: products = shop->GetPetPackageProductInfos(); break;
        case PackageFamily::Rune: products = shop->GetRunePackageProductInfos(); break;
        case PackageFamily::Ancient: products = shop->GetAncientPackageProductInfos(); break;
        case PackageFamily::Accessory: products = shop->GetAccessoryPackageProductInfos(); break;
    }
    const auto& bought = hero.GetBundlePackageBoughtData().bought;
    // One bought product of the family is enough, and the search stops at the first match.
    return std::any_of(products.begin(), products.end(), [&bought](const config::BundlePackageProductInfo* product) {
        return bought.Contains(std::to_string(product->productId));
    });
}

double StandInMainScenePort::DoubleExpBuffTimeRemaining(userdata::MainCharacterData& hero) {
    const userdata::DoubleExpBoughtData& buff = hero.GetDoubleExpBoughtData();
    return static_cast<double>(config::ShopUtils::GetDoubleExpBuffTimeRemaining(buff.timePurchased, buff.duration));
}

std::optional<PiggyBankOffer> StandInMainScenePort::NextPiggyBankItem(userdata::MainCharacterData& hero,
                                                                      userdata::PiggyBankType type) {
    const auto configs = sources.configs ? sources.configs() : nullptr;
    const auto banks = configs ? configs->GetConfig<config::PiggyBankConfig>() : nullptr;
    // The number of banks already bought picks the next item, so each purchase moves the offer
    // along. When the table has no item for that count, the answer is nullopt.
    const config::PiggyBankItem* item =
        banks ? banks->GetPiggyBankItem(type, hero.GetPiggyBankData(type).GetPurchasedCount()) : nullptr;
    if (item == nullptr) return std::nullopt;
    return PiggyBankOffer{item->lv, item->icon};
}

int32_t StandInMainScenePort::PiggyBankSavedValue(userdata::MainCharacterData& hero, userdata::PiggyBankType type) {
    return hero.GetPiggyBankData(type).GetSavedValue();
}

bool StandInMainScenePort::IsEventWindowOpen(const std::string& remoteKey) {
    // Text that does not parse as a window counts as closed, so a bad remote value cannot open an
    // event.
    const std::optional<features::EventWindow> window = features::ParseEventWindow(GetRemoteString(remoteKey));
    return window && window->Contains(helpers::TimeUtils::CurrentTime());
}

// Falls back to the key's built-in default when the remote text is empty or is not entirely a
// number; only the second case is logged as an error.
int32_t StandInMainScenePort::GetRemoteInt(const std::string& key) {
    const std::string text = GetRemoteString(key);
    int32_t value = 0;
    if (!text.empty()) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Both tests are needed: from_chars accepts "12abc" as 12 and only the end pointer shows
        // the rest, while a number too large for int32 is reported through the error code. "12"
        // passes; "1.5" and "+5" do not.
        if (error == std::errc() && end == text.data() + text.size()) return value;
        core::DLog::LogError(fmt::format("The remote value of '{0}' is not a whole number", key));
    }
    // The value parsed above is not used from here on, so "12abc" for this key gives 6 and not 12.
    if (key == "main_scene_limit_pack") return kDefaultLimitPack;
    if (key == "main_scene_hot_deal") return kDefaultHotDeal;
    return 0;
}

std::string StandInMainScenePort::GetRemoteString(const std::string& key) {
    return sources.remote ? sources.remote->GetValue(key).StringValue() : std::string();
}

void StandInMainScenePort::SendGeneralScene(SceneLocation location, double now) {
    if (sources.metric) sources.metric->SendGeneralScene(location, now);
}

void StandInMainScenePort::StartTrackGeneralScene(SceneLocation location, double now) {
    if (sources.metric) sources.metric->StartTrackGeneralScene(location, now);
}

void StandInMainScenePort::SendShopClickIconInMainScene(userdata::MainCharacterData&, const std::string& name,
                                                        int32_t count) {
    Send(fmt::format("shop_click_icon {0} {1}", name, count));
}

void StandInMainScenePort::Send(std::string event) {
    // Logged first, because the next line moves the text away.
    core::DLog::Log(fmt::format("Analytics: {0}", event));
    sent.push_back(std::move(event));
}

}  // namespace app
