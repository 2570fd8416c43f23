#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/signals/Signal.h"
#include "features/shop/PackageSuccessCommands.h"
#include "platform/inject/Command.h"

namespace app {
class BundlePackageRewardVisualInfo;
}
namespace config {
struct IProductInfo;
class DoublePackageValueEventConfig;
class ShopConfig;
struct BundlePackageProductInfo;
}  // namespace config
namespace services {
class Metric;
}
namespace userdata {
struct BundlePackageBoughtData;
struct ItemInfo;
}  // namespace userdata

// Buying a bundle: the period limit, the store purchase and the grant the
// store's success brings.
namespace features {

class PaymentService;
struct OnBuyBundlePackageSuccessSignal;
struct OnBuyShopBlackFridayPackSuccessSignal;
struct UpdatePetListInventorySignal;

// A bundle's buy button: the bundle.
struct BuyBundlePackageSignal : core::Signal<const config::BundlePackageProductInfo*> {};
// The message of a bundle purchase that failed.
struct BuyBundlePackageFailureSignal : core::Signal<std::string> {};

// A package's rewards as granted: the looks the popup previewed on its
// random pets and random equipment (none previewed: no preference), the
// values doubled while the double-value event runs (no table: it does not).
std::vector<std::shared_ptr<const userdata::ItemInfo>> PreparePackageGrant(
    std::vector<userdata::ItemInfo> items, app::BundlePackageRewardVisualInfo* previewed,
    const config::DoublePackageValueEventConfig* doubleValue);

// The bundle's rewards, one per reward row of its product id, in row order.
std::vector<userdata::ItemInfo> BundleRewardItems(const config::ShopConfig& shop, int32_t productId);

// How a store purchase is reported to the shop's analytics.
struct StoreCheckout {
    StoreCheckout(std::string category, std::string name = {}, bool askStoreFirst = false)
        : itemCategory(std::move(category)), itemName(std::move(name)), storeFirst(askStoreFirst) {}

    std::string itemCategory;
    // Empty: the product id as decimal text.
    std::string itemName;
    // The store is asked first, and a purchase it refuses is not reported.
    bool storeFirst = false;
};

// The checkout analytics of the product, with its view count, and the store
// purchase of its final SKU, in the checkout's order; a store that cannot
// take it (none, not ready, or another purchase running) is logged.
void CheckOutThroughStore(PaymentService* payments, services::Metric* metric, userdata::MainCharacterData& hero,
                          const config::IProductInfo& product, const StoreCheckout& checkout);

// Below the product's limit for the period: reports the checkout and
// starts the store purchase of its final SKU. At the limit it says
// "PURCHASE_LIMITED" through the failure signal and buys nothing.
class BuyBundlePackageCmd final : public platform::inject::Command<const config::BundlePackageProductInfo*> {
public:
    struct Services {
        std::shared_ptr<PaymentService> payments;
        std::function<userdata::MainCharacterData*()> currentHero;
        std::shared_ptr<services::Metric> metric;
        std::shared_ptr<BuyBundlePackageFailureSignal> failure;
    };

    explicit BuyBundlePackageCmd(Services services) : services_(std::move(services)) {}
    explicit BuyBundlePackageCmd(const platform::inject::InjectionBinder& binder);
    void Execute(const config::BundlePackageProductInfo* product) override;

private:
    Services services_;
};

// A refused bundle purchase: nothing more to do.
class BuyBundlePackageFailureCmd final : public platform::inject::Command<std::string> {
public:
    explicit BuyBundlePackageFailureCmd(const platform::inject::InjectionBinder&) {}
    void Execute(std::string) override {}
};

// Counts the purchase, then grants the rewards with the looks the popup
// previewed (a random pet the previewed pet, random equipment the previewed
// equipment looks), doubled while the double-value event runs, as a first
// top-up (the reason bundles have always been booked under), and tells the
// bundle screens and the pet list; a seasonal-sale pack is marked sold out.
// The purchase routing saves.
class BuyBundlePackageSuccessCmd final
    : public platform::inject::Command<std::shared_ptr<const config::BundlePackageProductInfo>> {
public:
    struct Services {
        PackageGrantServices grant;
        std::shared_ptr<const config::ShopConfig> shop;
        // Null: no double-value event.
        std::shared_ptr<const config::DoublePackageValueEventConfig> doubleValue;
        std::shared_ptr<app::BundlePackageRewardVisualInfo> previewed;
        std::shared_ptr<OnBuyBundlePackageSuccessSignal> bought;
        std::shared_ptr<UpdatePetListInventorySignal> petList;
        std::shared_ptr<OnBuyShopBlackFridayPackSuccessSignal> seasonalPackBought;
    };

    explicit BuyBundlePackageSuccessCmd(Services services) : services_(std::move(services)) {}
    explicit BuyBundlePackageSuccessCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::shared_ptr<const config::BundlePackageProductInfo> product) override;

private:
    Services services_;
};

}  // namespace features
