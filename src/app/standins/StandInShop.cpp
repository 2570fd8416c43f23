/*
 * Answers the game layer's shop questions from the hero's purchase records, the config tables and
 * the shop feature's rules, and passes the card draw to a popup signal. No shop state is kept
 * here: tables, hero, account and signals are fetched again on each call that needs them, so a
 * change of hero or a later binding is picked up. A source that is absent gives a quiet answer (an
 * empty list, false or nullopt) rather than an error, except for the card draw, which logs one.
 * BindStandInShop at the end offers the whole to the application's binder.
 */
#include "app/standins/StandInShop.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "app/currency/CurrentAccount.h"
#include "app/standins/StandInBinding.h"
#include "av/localization/LocalizationText.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/FirstTimePurchaseConfig.h"
#include "config/shop/PiggyBankConfig.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "config/shop/ShopUtils.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "features/shop/FirstTopUp.h"
#include "features/shop/ShopUtils.h"
#include "features/shop/ShopTreasureDraws.h"
#include "features/shop/ShopVendor.h"
#include "helpers/EnumNames.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/inject/InjectionBinder.h"
#include "services/state/GameStaticData.h"
#include "services/state/PlayState.h"
#include "userdata/MainCharacterData.h"
#include "userdata/UserData.h"

namespace app {

void StandInShop::ShowShopTreasureChestFx(std::vector<std::shared_ptr<userdata::ItemInfo>> items, bool disableWhenFinish,
                                          std::function<void()> finish) {
    // The moves happen only inside this branch, so finish is still intact for the fallback below.
    // The parameter takes finish before disableWhenFinish, the reverse of this method's own order.
    if (const auto show = binder.TryGet<features::ShowShopTreasureChestFxPopupSignal>()) {
        show->Dispatch(features::ShowShopTreasureChestFxParameter(std::move(items), std::move(finish), disableWhenFinish));
        return;
    }
    core::DLog::LogError("The card draw has no popup to show it; its cards are not shown");
    // Without a popup nobody else would call finish, and a caller that waits for it would hang.
    // The check matters because calling an empty std::function throws.
    if (finish) finish();
}

// Writes straight into the hero's record and requests no save itself.
void StandInShop::SetReceivedUltimateItem(userdata::MainCharacterData& hero) {
    hero.GetFlashSaleOreRuneBoughtData().receivedUltimateItem = true;
}

void StandInShop::ResetVendorRefresh(userdata::MainCharacterData& hero) {
    features::ResetRefreshCount(hero.GetShopVendorData());
}

// Needs both tables and a current hero; if one is absent the list is empty, the same answer as
// when no offer fits the level.
std::vector<int32_t> StandInShop::FirstTimePurchaseOfferLevels(int32_t level) {
    const auto tables = configs ? configs() : nullptr;
    const auto offers = tables ? tables->GetConfig<config::FirstTimePurchaseConfig>() : nullptr;
    const auto dungeons = tables ? tables->GetConfig<config::DungeonConfig>() : nullptr;
    userdata::MainCharacterData* hero = currentHero ? currentHero() : nullptr;
    std::vector<int32_t> levels;
    // Only the integer levels leave the function, not the row pointers, so the caller does not
    // depend on how long the tables live. The order is the one the shop's filter gives.
    if (offers && dungeons && hero != nullptr)
        for (const config::FirstTimePurchaseProductInfo* offer :
             features::GetFirstTimePurchaseProductInfos(*offers, *dungeons, *hero, level))
            levels.push_back(offer->level);
    return levels;
}

// With no current hero nothing is marked, and the caller is not told.
void StandInShop::MarkFirstTopUpHasNewItem() {
    if (userdata::MainCharacterData* hero = currentHero ? currentHero() : nullptr)
        hero->GetFirstTopUpBoughtData().SetFirstTopUpHasNewItem(true);
}

bool StandInShop::HasBoughtFirstTopUp(userdata::MainCharacterData& hero) {
    return features::ShopUtils::HasBoughtOneFirstTopUpProduct(hero);
}

namespace {

// The offer windows' sources as the game holds them now, kept alive while
// they are read.
struct HeldOfferSources {
    std::shared_ptr<const userdata::UserData> account;
    std::shared_ptr<const platform::cloud::RemoteConfig> remoteConfig;
    // Holds raw pointers into the two owners above, so it must not be copied out and used after
    // this struct is gone.
    features::ShopOfferSources sources;
};

// An absent account or remote configuration becomes a null pointer in the sources, which is passed
// on to the shop's rules as it is.
HeldOfferSources OfferSourcesNow(const platform::inject::InjectionBinder& binder) {
    HeldOfferSources held;
    held.account = core::Service::Get<userdata::UserData>();
    held.remoteConfig = binder.TryGet<platform::cloud::RemoteConfig>();
    held.sources.account = held.account.get();
    held.sources.remoteConfig = held.remoteConfig.get();
    // Without a play state the count keeps the default that ShopOfferSources gives it.
    if (const auto playState = PlayState()) held.sources.battleCount = playState->BattleCount();
    // Hands over the function itself; no save is requested while the sources are gathered.
    held.sources.saveNow = &RequestSave;
    return held;
}

}  // namespace

bool StandInShop::IsFlashSaleOreRuneBundleUnlocked() {
    userdata::MainCharacterData* hero = currentHero ? currentHero() : nullptr;
    // The hero is tested first, so without one no sources are gathered. The temporary returned by
    // OfferSourcesNow lives until the end of the full expression, which keeps its raw pointers
    // valid throughout the rule's call.
    return hero != nullptr && features::ShopUtils::IsFlashSaleOreRuneBundleUnlocked(*hero, OfferSourcesNow(binder).sources);
}

bool StandInShop::IsAllCharactersPackageUnlocked() {
    userdata::MainCharacterData* hero = currentHero ? currentHero() : nullptr;
    return hero != nullptr && features::ShopUtils::IsAllCharactersPackageUnlocked(*hero, OfferSourcesNow(binder).sources);
}

// Unlike the two checks above, this one does not ask for a hero, so it can answer true before
// there is one.
bool StandInShop::IsShopBlackFridayUnlocked() {
    return features::ShopUtils::IsShopBlackFridayUnlocked(OfferSourcesNow(binder).sources);
}

// Has three answers: nullopt when the shop table is absent or does not list the product, false
// when it is listed but not bought, true when bought. The table is consulted first, so a recorded
// purchase of a product the table no longer lists still gives nullopt.
std::optional<bool> StandInShop::IsBundleProductBought(userdata::MainCharacterData& hero, int32_t productId) {
    const auto tables = configs ? configs() : nullptr;
    const auto shop = tables ? tables->GetConfig<config::ShopConfig>() : nullptr;
    if (!shop || shop->GetBundlePackageProductInfo(productId) == nullptr) return std::nullopt;
    return hero.GetBundlePackageBoughtData().HasBoughtProduct(productId);
}

// Answers false when the shop table cannot be had, so false alone does not prove that the hero is
// on the newer package.
bool StandInShop::IsUseOldLevelUpPackage(userdata::MainCharacterData& hero) {
    const auto tables = configs ? configs() : nullptr;
    const auto shop = tables ? tables->GetConfig<config::ShopConfig>() : nullptr;
    return shop && features::ShopUtils::IsUseOldLevelUpPackage(hero, *shop);
}

std::vector<ui::LevelUpPackageOffer> StandInShop::LevelUpPackagesAtLevel(int32_t level) {
    const auto tables = configs ? configs() : nullptr;
    const auto packages = tables ? tables->GetConfig<config::ShopNewLevelUpPackageConfig>() : nullptr;
    std::vector<ui::LevelUpPackageOffer> offers;
    if (!packages) return offers;
    for (const config::NewLevelUpPackageProductInfo* product : packages->GetProductInfosWithLevel(level)) {
        const auto& rewards = packages->GetRewardInfos(product->productId);
        // The third value is the level of the last reward in table order, not the highest one
        // found. Rewards at levels 5, 10 and 15 give 15; a product without rewards gives 0.
        offers.push_back({product->productId, product->level, rewards.empty() ? 0 : rewards.back().level});
    }
    return offers;
}

// The answer is nullopt only when the hero has bought no such package; a missing table does not
// hide the purchase.
std::optional<ui::BoughtLevelUpPackage> StandInShop::LastestLevelUpPackageBought(
    userdata::MainCharacterData& hero) {
    const userdata::NewLevelUpPackageBoughtData* bought = hero.GetLastestLevelUpPackageBought();
    if (bought == nullptr) return std::nullopt;
    const auto tables = configs ? configs() : nullptr;
    const auto packages = tables ? tables->GetConfig<config::ShopNewLevelUpPackageConfig>() : nullptr;
    // Claims can only be judged against the reward table. Without it the package is reported as
    // having nothing unclaimed.
    const bool unclaimed = packages && !features::ShopUtils::HasClaimedAllRewards(*bought, *packages);
    return ui::BoughtLevelUpPackage{bought->GetProductId(), unclaimed};
}

std::optional<int32_t> StandInShop::LevelUpPackageLevel(int32_t productId) {
    const auto tables = configs ? configs() : nullptr;
    const auto packages = tables ? tables->GetConfig<config::ShopNewLevelUpPackageConfig>() : nullptr;
    const config::NewLevelUpPackageProductInfo* product =
        packages ? packages->FindPackageProductInfoByProductId(productId) : nullptr;
    // A missing table and an unknown product id look the same to the caller.
    if (product == nullptr) return std::nullopt;
    return product->level;
}

bool StandInShop::HasBoughtNewSubscription(userdata::MainCharacterData& hero) {
    return hero.GetNewSubscriptionPackageBoughtData().HasBought();
}

bool StandInShop::HasBoughtAnyPackage(userdata::MainCharacterData& hero, ui::PackageFamily family) {
    const auto tables = configs ? configs() : nullptr;
    const auto shop = tables ? tables->GetConfig<config::ShopConfig>() : nullptr;
    if (!shop) return false;
    std::vector<const config::BundlePackageProductInfo*> products;
    // The family only chooses which product ids to look for. A value outside these cases leaves
    // the list empty, and any_of over an empty list is false.
    switch (family) {
        case ui::PackageFamily::Pet: products = shop->GetPetPackageProductInfos(); break;
        case ui::PackageFamily::Rune: products = shop->GetRunePackageProductInfos(); break;
        case ui::PackageFamily::Ancient: products = shop->GetAncientPackageProductInfos(); break;
        case ui::PackageFamily::Accessory: products = shop->GetAccessoryPackageProductInfos(); break;
    }
    // One purchase record serves the four families. If a family lists products 3 and 4 and the
    // hero has bought 4, the answer is true.
    const auto& bought = hero.GetBundlePackageBoughtData();
    return std::any_of(products.begin(), products.end(), [&bought](const config::BundlePackageProductInfo* product) {
        return bought.HasBoughtProduct(product->productId);
    });
}

double StandInShop::DoubleExpBuffTimeRemaining(userdata::MainCharacterData& hero) {
    return static_cast<double>(config::ShopUtils::GetDoubleExpBuffTimeRemaining(hero));
}

std::optional<ui::PiggyBankOffer> StandInShop::NextPiggyBankItem(userdata::MainCharacterData& hero,
                                                                      userdata::PiggyBankType type) {
    const auto tables = configs ? configs() : nullptr;
    const auto banks = tables ? tables->GetConfig<config::PiggyBankConfig>() : nullptr;
    // The number of purchases so far is the lookup key, so buying moves the offer on: after two
    // purchases the table is asked with 2. When it has no item for that count, the answer is
    // nullopt.
    const config::PiggyBankItem* item =
        banks ? banks->GetPiggyBankItem(type, hero.GetPiggyBankData(type).GetPurchasedCount()) : nullptr;
    if (item == nullptr) return std::nullopt;
    return ui::PiggyBankOffer{item->lv, item->icon};
}

int32_t StandInShop::PiggyBankSavedValue(userdata::MainCharacterData& hero, userdata::PiggyBankType type) {
    return hero.GetPiggyBankData(type).GetSavedValue();
}

void BindStandInShop(platform::inject::InjectionBinder& binder, BoundStandIns& bound, const StandInSources& sources) {
    // Where the shop's binding is mapped, it binds the shop's signal to its
    // command and this stand-in is not needed.
    BindIfAbsent<dungeon::ShowShopPopupSignal>(binder, bound, LoggedRequest<dungeon::ShowShopPopupSignal>(binder, "shop"));
    BindIfAbsent<ui::ShopPort>(binder, bound,
                               std::make_shared<StandInShop>(sources.configManager, sources.currentHero, binder));
}

}  // namespace app
