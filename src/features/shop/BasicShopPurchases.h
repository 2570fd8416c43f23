#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/signals/Signal.h"
#include "platform/inject/Command.h"
#include "userdata/records/ItemInfo.h"

namespace app {
struct AddRewardFromItemInfoSignal;
}
namespace config {
struct ShopCrystalProductInfo;
struct ShopSoulProductInfo;
struct ShopSpecialProductInfo;
struct ShopStaminaProductInfo;
}  // namespace config
namespace platform::inject {
class InjectionBinder;
}
namespace services {
class Metric;
}
namespace userdata {
class MainCharacterData;
}

// The consumable tabs' purchases: souls, stamina (or arena keys) and
// boosters paid in crystals or souls and granted once paid; crystals bought
// through the store, which grants them when it reports the purchase.
namespace features {

class PaymentService;
struct CheckAndConsumeResourcesToPurchaseSignal;

// A consumable card's buy button: its row.
struct BuyCrystalSignal : core::Signal<const config::ShopCrystalProductInfo*> {};
struct BuySoulSignal : core::Signal<const config::ShopSoulProductInfo*> {};
struct BuyStaminaSignal : core::Signal<const config::ShopStaminaProductInfo*> {};
struct BuySpecialItemSignal : core::Signal<const config::ShopSpecialProductInfo*> {};

// What the paid purchases reach: the payment, the grant, their success
// signals and the save.
struct ShopPurchaseServices {
    std::shared_ptr<CheckAndConsumeResourcesToPurchaseSignal> pay;
    std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward;
    std::function<void()> save;
    const platform::inject::InjectionBinder* signals = nullptr;

    static ShopPurchaseServices From(const platform::inject::InjectionBinder& binder);
};

// The one item a product grants; none for a booster of no known kind. The
// bonus counts by its size whatever its sign.
userdata::ItemInfo SoulProductItem(const config::ShopSoulProductInfo& row);
userdata::ItemInfo StaminaProductItem(const config::ShopStaminaProductInfo& row);
std::optional<userdata::ItemInfo> SpecialProductItem(const config::ShopSpecialProductInfo& row);

// Pays the row's price in its currency (booked as a shop special, as the
// boosters are), then grants its souls, says so and saves.
class BuySoulCmd final : public platform::inject::Command<const config::ShopSoulProductInfo*> {
public:
    explicit BuySoulCmd(ShopPurchaseServices services) : services_(std::move(services)) {}
    explicit BuySoulCmd(const platform::inject::InjectionBinder& binder);
    void Execute(const config::ShopSoulProductInfo* row) override;

private:
    ShopPurchaseServices services_;
};

// The same for a stamina refill; a refill of the arena's type grants arena
// keys.
class BuyStaminaCmd final : public platform::inject::Command<const config::ShopStaminaProductInfo*> {
public:
    explicit BuyStaminaCmd(ShopPurchaseServices services) : services_(std::move(services)) {}
    explicit BuyStaminaCmd(const platform::inject::InjectionBinder& binder);
    void Execute(const config::ShopStaminaProductInfo* row) override;

private:
    ShopPurchaseServices services_;
};

// The same for boosters; a booster of no known kind is neither paid nor
// granted.
class BuySpecialItemCmd final : public platform::inject::Command<const config::ShopSpecialProductInfo*> {
public:
    explicit BuySpecialItemCmd(ShopPurchaseServices services) : services_(std::move(services)) {}
    explicit BuySpecialItemCmd(const platform::inject::InjectionBinder& binder);
    void Execute(const config::ShopSpecialProductInfo* row) override;

private:
    ShopPurchaseServices services_;
};

// Counts the product's view on the current hero, reports the checkout with
// the store's price and starts the store purchase; the purchase routing
// grants it. A store that cannot buy now is logged.
class BuyCrystalCmd final : public platform::inject::Command<const config::ShopCrystalProductInfo*> {
public:
    BuyCrystalCmd(std::shared_ptr<PaymentService> payments, std::function<userdata::MainCharacterData*()> currentHero,
                  std::shared_ptr<services::Metric> metric)
        : payments_(std::move(payments)), currentHero_(std::move(currentHero)), metric_(std::move(metric)) {}
    explicit BuyCrystalCmd(const platform::inject::InjectionBinder& binder);
    void Execute(const config::ShopCrystalProductInfo* row) override;

private:
    std::shared_ptr<PaymentService> payments_;
    std::function<userdata::MainCharacterData*()> currentHero_;
    std::shared_ptr<services::Metric> metric_;
};

}  // namespace features
