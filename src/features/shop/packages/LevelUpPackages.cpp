/*
 * Works out which levels of a level-up package the hero has claimed or may claim, and carries out
 * its purchase and its claims. LevelUpPackageRewards answers for both generations by looking at
 * which alternative the parameter holds: a new package is read from the hero's record for that
 * product, the old one from the hero's single old record. It keeps no claim state itself, so
 * separate instances built from the same parameter agree. A claim travels from
 * SendClaimRewardAtLevel through a signal to the claim command, which builds its own instance,
 * checks, marks, grants and then announces. A purchase must be recorded before a claim can pass.
 */
#include "features/shop/packages/LevelUpPackages.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "config/heroes/HeroConfig.h"
#include "config/heroes/SkillDataUtils.h"
#include "config/registry/ConfigManager.h"
#include "config/shop/ShopConfig.h"
#include "config/shop/ShopNewLevelUpPackageConfig.h"
#include "config/shop/ShopProductRows.h"
#include "config/shop/ShopRewardRows.h"
#include "core/DLog.h"
#include "dungeon/ports/SoulChangeSources.h"
#include "features/shop/PackageSuccessCommands.h"
#include "features/shop/ShopResultSignals.h"
#include "features/shop/bundles/BundlePurchase.h"
#include "platform/inject/InjectionBinder.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/MainCharacterData.h"
#include "userdata/RewardReason.h"
#include "userdata/records/ItemInfo.h"

namespace features {

namespace {

bool ListsLevel(const std::vector<int32_t>& claimed, int32_t level) {
    return std::find(claimed.begin(), claimed.end(), level) != claimed.end();
}

// Keeps each level in the list at most once, so marking a level twice changes nothing.
void AddLevel(std::vector<int32_t>& claimed, int32_t level) {
    if (!ListsLevel(claimed, level)) claimed.push_back(level);
}

// The hero's record of that product: each package keeps its own claims.
userdata::NewLevelUpPackageBoughtData* RecordOf(userdata::MainCharacterData& hero, int32_t productId) {
    // Bound by reference, because OnClaimRewardAtLevel writes through the returned pointer and the
    // claim has to land on the hero. The pointer leads into the hero's own records: use it at once
    // and don't keep it across a purchase, which may add a record. Null means the hero has no
    // record for the product.
    auto& records = hero.GetLevelUpPackageBoughtDatas();
    const auto found = std::find_if(records.begin(), records.end(), [productId](const auto& record) {
        return record.GetProductId() == productId;
    });
    return found != records.end() ? &*found : nullptr;
}

}  // namespace

LevelUpPackageRewards::LevelUpPackageRewards(IShowLevelUpPackagePopupParameter parameter, ShopCardServices services)
    : parameter_(std::move(parameter)), services_(std::move(services)) {}

ShopCardServices LevelUpPackageRewards::ServicesFrom(const platform::inject::InjectionBinder& binder) {
    const auto configs = binder.TryGet<config::ConfigManager>();
    // The binder is kept by address and must outlive the returned services. The level function
    // captures its own copy of configs, since it runs long after this call has returned.
    return ShopCardServices{&binder, configs, PackageGrantServices::From(binder).currentHero,
                            [configs](const userdata::MainCharacterData& hero) {
                                const auto heroes = configs ? configs->GetConfig<config::HeroConfig>() : nullptr;
                                // Without a hero table the level counts as 1, so instant rewards
                                // (level 0) can still be claimed while higher levels stay closed.
                                return heroes ? config::SkillDataUtils::GetCharacterLevel(hero, *heroes) : 1;
                            }};
}

// A new package carries its product in the parameter, so no table is consulted; the old one is
// looked up in the shop table by its package type.
const config::IProductInfo* LevelUpPackageRewards::ProductInfo() const {
    if (const auto* bought = std::get_if<ShowNewLevelUpPackageParameter>(&parameter_)) return bought->product;
    const auto shop = services_.configs ? services_.configs->GetConfig<config::ShopConfig>() : nullptr;
    return shop ? shop->GetPackageProductInfo(config::PackageType::LevelUpPackage) : nullptr;
}

std::vector<config::LevelUpPackageRewardInfo> LevelUpPackageRewards::RewardInfos() const {
    if (!services_.configs) return {};
    if (const auto* bought = std::get_if<ShowNewLevelUpPackageParameter>(&parameter_)) {
        const auto packages = services_.configs->GetConfig<config::ShopNewLevelUpPackageConfig>();
        if (!packages || bought->product == nullptr) return {};
        return packages->GetRewardInfos(bought->product->productId);
    }
    std::vector<config::LevelUpPackageRewardInfo> rows;
    // The old package's table hands out pointers to its rows; they are copied so that both
    // generations return plain values that the caller owns.
    if (const auto shop = services_.configs->GetConfig<config::ShopConfig>())
        for (const config::LevelUpPackageRewardInfo* row : shop->GetListLevelUpPackageRewardInfos()) rows.push_back(*row);
    return rows;
}

// The gate for all claim queries. True implies that the hero exists and, for a new package, that
// the product is not null; HasClaimedRewardAtLevel relies on both.
bool LevelUpPackageRewards::Bought() const {
    userdata::MainCharacterData* hero = services_.currentHero ? services_.currentHero() : nullptr;
    if (hero == nullptr) return false;
    if (const auto* bought = std::get_if<ShowNewLevelUpPackageParameter>(&parameter_))
        return bought->product != nullptr && hero->HasBoughtLevelUpPackageWithProductId(bought->product->productId);
    return hero->GetOldLevelUpPackageBoughtData().hasBought;
}

// Gives 0 without a hero and 1 when no level function was supplied.
int32_t LevelUpPackageRewards::HeroLevel() const {
    userdata::MainCharacterData* hero = services_.currentHero ? services_.currentHero() : nullptr;
    if (hero == nullptr) return 0;
    return services_.heroLevel ? services_.heroLevel(*hero) : 1;
}

// A new package reads and marks its claims on its own record, so that buying
// a second package neither grants the first one's levels again nor loses
// them.
bool LevelUpPackageRewards::HasClaimedRewardAtLevel(int32_t level) const {
    if (!Bought()) return false;
    // Needs no null checks here or on the product below, because Bought has just passed with the
    // same hero and parameter.
    userdata::MainCharacterData* hero = services_.currentHero();
    if (const auto* bought = std::get_if<ShowNewLevelUpPackageParameter>(&parameter_)) {
        const userdata::NewLevelUpPackageBoughtData* record = RecordOf(*hero, bought->product->productId);
        return record != nullptr && ListsLevel(record->levelClaimed, level);
    }
    return ListsLevel(hero->GetOldLevelUpPackageBoughtData().levelClaimed, level);
}

bool LevelUpPackageRewards::CanClaimRewardAtLevel(int32_t level) const {
    // For example, with hero level 12 and levels 0 and 5 claimed: 5 fails as already claimed, 10
    // passes, and 15 fails because 12 is below it. A level equal to the hero's own passes.
    return Bought() && !HasClaimedRewardAtLevel(level) && HeroLevel() >= level;
}

// Can be const because it changes the hero's record, not this object. It doesn't check whether the
// level may be claimed; the caller has to ask CanClaimRewardAtLevel first.
void LevelUpPackageRewards::OnClaimRewardAtLevel(int32_t level) const {
    userdata::MainCharacterData* hero = services_.currentHero ? services_.currentHero() : nullptr;
    if (hero == nullptr) return;
    if (std::holds_alternative<ShowOldLevelUpPackageParameter>(parameter_)) {
        AddLevel(hero->GetOldLevelUpPackageBoughtData().levelClaimed, level);
        return;
    }
    const auto* bought = std::get_if<ShowNewLevelUpPackageParameter>(&parameter_);
    if (bought == nullptr || bought->product == nullptr) return;
    // Without a record for the product nothing is marked; a record is never created here, only by
    // the purchase.
    if (userdata::NewLevelUpPackageBoughtData* record = RecordOf(*hero, bought->product->productId))
        AddLevel(record->levelClaimed, level);
}

// Sends the parameter along with the level, so the receiver can rebuild the same view of the
// package. Nothing is checked or marked here; the claim command does both.
void LevelUpPackageRewards::SendClaimRewardAtLevel(int32_t level) const {
    if (services_.signals == nullptr) return;
    if (const auto claim = services_.signals->TryGet<ClaimRewardAtLevelOfLevelUpPackageSignal>())
        claim->Dispatch(level, parameter_);
}

BuyLevelUpPackageCmd::BuyLevelUpPackageCmd(const platform::inject::InjectionBinder& binder)
    : BuyLevelUpPackageCmd(PackagePurchaseServices::From(binder)) {}

// Only starts the checkout. The hero's record is written later, by BuyLevelUpPackageSuccessCmd.
void BuyLevelUpPackageCmd::Execute(const config::NewLevelUpPackageProductInfo* product) {
    userdata::MainCharacterData* hero = services_.currentHero ? services_.currentHero() : nullptr;
    if (product == nullptr || hero == nullptr) return;
    CheckOutThroughStore(services_.payments.get(), services_.metric.get(), *hero, *product, {"level_up"});
}

BuyLevelUpPackageSuccessCmd::BuyLevelUpPackageSuccessCmd(const platform::inject::InjectionBinder& binder)
    : binder_(binder) {}

void BuyLevelUpPackageSuccessCmd::Execute(std::shared_ptr<const config::NewLevelUpPackageProductInfo> product) {
    userdata::MainCharacterData* hero = PackageGrantServices::From(binder_).currentHero();
    if (!product || hero == nullptr) return;
    // A success reported twice for one product stops here, before a second record, signal or
    // popup.
    if (hero->HasBoughtLevelUpPackageWithProductId(product->productId)) return;
    // Recorded before any signal goes out, so that listeners which query the hero already find the
    // package bought and its instant levels claimable.
    hero->BoughtNewLevelUpPackage(product->productId);
    if (const auto bought = binder_.TryGet<OnBuyLevelUpPackageSuccessSignal>()) bought->Dispatch();
    if (const auto hide = binder_.TryGet<HideNewLevelUpPackageCategoryPopupSignal>()) hide->Dispatch();
    // The popup reads the product for as long as it shows it: the table's
    // own row, which lives with the tables.
    const auto configs = binder_.TryGet<config::ConfigManager>();
    const auto packages = configs ? configs->GetConfig<config::ShopNewLevelUpPackageConfig>() : nullptr;
    const config::NewLevelUpPackageProductInfo* row =
        packages ? packages->FindPackageProductInfoByProductId(product->productId) : nullptr;
    // The purchase stays recorded and announced in this case; only the opening of the rewards
    // popup is skipped.
    if (row == nullptr) {
        core::DLog::LogError(fmt::format("The bought level-up package {0} is not in the table", product->productId));
        return;
    }
    if (const auto show = binder_.TryGet<ShowLevelUpPackageRewardPopupSignal>())
        show->Dispatch(IShowLevelUpPackagePopupParameter{ShowNewLevelUpPackageParameter{row}});
}

ClaimRewardAtLevelOfLevelUpPackageCmd::ClaimRewardAtLevelOfLevelUpPackageCmd(
    const platform::inject::InjectionBinder& binder)
    : binder_(binder) {}

void ClaimRewardAtLevelOfLevelUpPackageCmd::Execute(int32_t level, IShowLevelUpPackagePopupParameter parameter) {
    const LevelUpPackageRewards rewards(std::move(parameter), LevelUpPackageRewards::ServicesFrom(binder_));
    // Checked against the hero's present state, so a second request for the same level, such as a
    // double tap, ends here once the first has marked it.
    if (!rewards.CanClaimRewardAtLevel(level)) return;
    // Marked before the grant is dispatched, so a listener that reacts to the grant by claiming
    // again finds the level taken.
    rewards.OnClaimRewardAtLevel(level);
    std::vector<std::shared_ptr<const userdata::ItemInfo>> items;
    // One level can have several rows. With rows at levels 0, 0 and 10, claiming 0 collects two
    // items and sends them in one grant. Each item is a fresh copy, independent of the temporary
    // row list.
    for (const config::LevelUpPackageRewardInfo& row : rewards.RewardInfos())
        if (row.level == level) items.push_back(std::make_shared<userdata::ItemInfo>(row.GetReward()));
    if (const auto grant = binder_.TryGet<app::AddRewardFromItemInfoSignal>())
        grant->Dispatch(std::make_shared<app::AddRewardParameter>(
            items, [] {}, true, dungeon::SoulChangeSourcesMethods::Value(dungeon::SoulChangeSources::LevelUpPackage),
            userdata::RewardReason::LevelUpPackage));
    // Comes last, so a popup refreshing on this signal reads the level as claimed.
    if (const auto claimed = binder_.TryGet<OnClaimRewardOfLevelUpPackageSuccessSiggnal>()) claimed->Dispatch();
}

}  // namespace features
