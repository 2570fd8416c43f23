#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/signals/Signal.h"
#include "features/shop/AbsCardViewParameter.h"
#include "features/shop/packages/PackagePurchases.h"
#include "platform/inject/Command.h"
#include "services/shop/ShopPopupSignals.h"
#include "ui/dialogs/DialogCommands.h"

namespace config {
struct IProductInfo;
struct LevelUpPackageRewardInfo;
struct NewLevelUpPackageProductInfo;
}  // namespace config

// The level-up packages: bought once, they grant rewards at once and more as
// the hero reaches given levels. The old package (one product of the shop
// table) is used by the heroes who bought it until they claimed all of it;
// everybody else buys the new ones, whose claims are kept on the hero's
// latest bought record.
namespace features {

struct BuyLevelUpPackageSignal : core::Signal<const config::NewLevelUpPackageProductInfo*> {};
struct ClaimRewardAtLevelOfLevelUpPackageSignal : core::Signal<int32_t, IShowLevelUpPackagePopupParameter> {};

// What the reward popup reads and does for one package, of either
// generation.
class LevelUpPackageRewards {
public:
    LevelUpPackageRewards(IShowLevelUpPackagePopupParameter parameter, ShopCardServices services);
    // The current account's hero and tables, the hero's level by the hero table.
    static ShopCardServices ServicesFrom(const platform::inject::InjectionBinder& binder);

    const IShowLevelUpPackagePopupParameter& Parameter() const { return parameter_; }
    // Null when the package's product is not in the tables.
    const config::IProductInfo* ProductInfo() const;
    std::vector<config::LevelUpPackageRewardInfo> RewardInfos() const;
    // Bought, not claimed yet, and the hero has reached the level.
    bool CanClaimRewardAtLevel(int32_t level) const;
    bool HasClaimedRewardAtLevel(int32_t level) const;
    // Marks the level claimed (nothing is granted here).
    void OnClaimRewardAtLevel(int32_t level) const;
    // Asks the claim command to claim the level.
    void SendClaimRewardAtLevel(int32_t level) const;

private:
    bool Bought() const;
    int32_t HeroLevel() const;

    IShowLevelUpPackagePopupParameter parameter_;
    ShopCardServices services_;
};

// Reports the checkout and asks the store for the product's final SKU.
class BuyLevelUpPackageCmd final : public platform::inject::Command<const config::NewLevelUpPackageProductInfo*> {
public:
    explicit BuyLevelUpPackageCmd(PackagePurchaseServices services) : services_(std::move(services)) {}
    explicit BuyLevelUpPackageCmd(const platform::inject::InjectionBinder& binder);

    void Execute(const config::NewLevelUpPackageProductInfo* product) override;

private:
    PackagePurchaseServices services_;
};

// Records the purchase once per product, closes the product choice and opens
// the bought package's rewards. A product already owned is ignored.
class BuyLevelUpPackageSuccessCmd final
    : public platform::inject::Command<std::shared_ptr<const config::NewLevelUpPackageProductInfo>> {
public:
    explicit BuyLevelUpPackageSuccessCmd(const platform::inject::InjectionBinder& binder);

    void Execute(std::shared_ptr<const config::NewLevelUpPackageProductInfo> product) override;

private:
    const platform::inject::InjectionBinder& binder_;
};

// Marks the level claimed and grants every reward row of that level at
// once; a level that cannot be claimed does nothing.
class ClaimRewardAtLevelOfLevelUpPackageCmd final
    : public platform::inject::Command<int32_t, IShowLevelUpPackagePopupParameter> {
public:
    explicit ClaimRewardAtLevelOfLevelUpPackageCmd(const platform::inject::InjectionBinder& binder);

    void Execute(int32_t level, IShowLevelUpPackagePopupParameter parameter) override;

private:
    const platform::inject::InjectionBinder& binder_;
};

}  // namespace features
