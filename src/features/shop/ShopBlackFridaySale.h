#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/signals/Signal.h"
#include "features/shop/BasicShopPurchases.h"
#include "platform/inject/Command.h"

namespace config {
class ConfigManager;
class ShopBlackFridayConfig;
struct ShopBlackFridayItemProductInfo;
}  // namespace config
namespace userdata {
class MainCharacterData;
struct ShopBlackFridayItemData;
}  // namespace userdata

// The seasonal sale's items: a list made afresh every UTC day from the sale
// table, each item bought once that day for crystal, soul, video points
// (one video at a time) or through the store.
namespace features {

class PaymentService;

// One new entry (not sold out, nothing paid) per item of the table, in
// table order.
std::vector<userdata::ShopBlackFridayItemData> GenerateListShopBlackFridayItemsData(
    const config::ShopBlackFridayConfig& shopBlackFridayConfig);

// The item's buy button, by the item's product, once the player confirmed.
struct BuyShopBlackFridayItemSignal : core::Signal<int32_t> {};

// Buys an item of today's list: a store item through the store, any other
// paid in its currency (one video point per payment, the price with its
// fraction dropped otherwise); each payment counts, and the item is handed
// over with the reward popup once the payments reach a video-point price,
// or at once, and is sold out then. Each payment is told and saved. An item
// not in today's list, sold out or without its row is refused (logged).
class BuyShopBlackFridayItemCmd final : public platform::inject::Command<int32_t> {
public:
    struct Services {
        ShopPurchaseServices purchase;
        std::function<userdata::MainCharacterData*()> hero;
        std::function<std::shared_ptr<const config::ShopBlackFridayConfig>()> sale;
        std::shared_ptr<PaymentService> payments;
    };

    explicit BuyShopBlackFridayItemCmd(Services services) : services_(std::move(services)) {}
    explicit BuyShopBlackFridayItemCmd(const platform::inject::InjectionBinder& binder);
    void Execute(int32_t productId) override;

private:
    Services services_;
};

// The store delivered a sale item: marked sold out in today's list (a
// product the list does not hold is still handed over), granted and told.
// The purchase routing saves.
class BuyShopBlackFridayItemSuccessCmd final
    : public platform::inject::Command<std::shared_ptr<const config::ShopBlackFridayItemProductInfo>> {
public:
    BuyShopBlackFridayItemSuccessCmd(ShopPurchaseServices purchase, std::function<userdata::MainCharacterData*()> hero)
        : purchase(std::move(purchase)), hero(std::move(hero)) {}
    explicit BuyShopBlackFridayItemSuccessCmd(const platform::inject::InjectionBinder& binder);
    void Execute(std::shared_ptr<const config::ShopBlackFridayItemProductInfo> productInfo) override;

private:
    ShopPurchaseServices purchase;
    std::function<userdata::MainCharacterData*()> hero;
};

}  // namespace features
