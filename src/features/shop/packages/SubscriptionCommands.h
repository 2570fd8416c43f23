#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/signals/Signal.h"
#include "features/shop/AbsCardViewParameter.h"
#include "features/shop/packages/PackagePurchases.h"
#include "platform/inject/Command.h"

namespace config {
class ShopNewSubscribePackageConfig;
struct NewSubscribePackageProductInfo;
}  // namespace config
namespace platform::cloud {
class RemoteConfig;
}
namespace userdata::cloud {
class FacebookSocial;
}

// The subscriptions' purchases, free takes, grants and claims.
namespace features {

class ISubscribeBoughtInfo;
struct BuySubscriptionPackageSuccessSignal;

struct BuySubscriptionPackageSignal : core::Signal<const config::NewSubscribePackageProductInfo*> {};
struct BuyFreeSubscriptionPackageSignal : core::Signal<const config::NewSubscribePackageProductInfo*> {};
struct ClaimSubscriptionPackageRewardSignal : core::Signal<int32_t, std::shared_ptr<ISubscribeBoughtInfo>> {};

// The free take is on ("free_subscribe_enabled") and the hero has taken
// fewer free subscriptions than the product allows.
bool IsFreeSubscribePackage(const config::NewSubscribePackageProductInfo& productInfo,
                            const userdata::MainCharacterData& hero, const platform::cloud::RemoteConfig* remoteConfig);

class BuySubscriptionPackageCmd final : public platform::inject::Command<const config::NewSubscribePackageProductInfo*> {
public:
    explicit BuySubscriptionPackageCmd(PackagePurchaseServices services) : services_(std::move(services)) {}
    explicit BuySubscriptionPackageCmd(const platform::inject::InjectionBinder& binder);

    void Execute(const config::NewSubscribePackageProductInfo* productInfo) override;

private:
    PackagePurchaseServices services_;
};

// Takes the product for free: the enabled product of the same SKU is
// granted at once and reported as a purchase at its store price. A take
// that is not free, or whose product is not in the table, grants nothing
// (the latter logged).
class BuyFreeSubscriptionPackageCmd final
    : public platform::inject::Command<const config::NewSubscribePackageProductInfo*> {
public:
    struct Services {
        PackagePurchaseServices purchase;
        std::shared_ptr<const config::ShopNewSubscribePackageConfig> products;
        std::shared_ptr<const platform::cloud::RemoteConfig> remoteConfig;
        std::shared_ptr<BuySubscriptionPackageSuccessSignal> success;
        std::function<std::shared_ptr<userdata::cloud::FacebookSocial>()> social;
    };

    explicit BuyFreeSubscriptionPackageCmd(Services services) : services_(std::move(services)) {}
    explicit BuyFreeSubscriptionPackageCmd(const platform::inject::InjectionBinder& binder);

    void Execute(const config::NewSubscribePackageProductInfo* productInfo) override;

private:
    Services services_;
};

// Starts a fresh period of the product on the hero's current record (no
// day claimed), then opens the subscription.
class BuySubscriptionPackageSuccessCmd final
    : public platform::inject::Command<std::shared_ptr<const config::NewSubscribePackageProductInfo>> {
public:
    explicit BuySubscriptionPackageSuccessCmd(ShopCardServices services) : services_(std::move(services)) {}
    explicit BuySubscriptionPackageSuccessCmd(const platform::inject::InjectionBinder& binder);

    void Execute(std::shared_ptr<const config::NewSubscribePackageProductInfo> productInfo) override;

private:
    ShopCardServices services_;
};

// Day 0 claims the instant reward, any other day that day's reward; each
// index pays once.
class ClaimSubscriptionPackageRewardCmd final
    : public platform::inject::Command<int32_t, std::shared_ptr<ISubscribeBoughtInfo>> {
public:
    explicit ClaimSubscriptionPackageRewardCmd(const platform::inject::InjectionBinder&) {}
    void Execute(int32_t day, std::shared_ptr<ISubscribeBoughtInfo> subscribeBoughtInfo) override;
};

}  // namespace features
