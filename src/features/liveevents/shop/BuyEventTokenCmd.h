#pragma once

#include <memory>

#include "config/liveops/EventShopConfig.h"
#include "platform/inject/Command.h"

namespace dungeon {
class HeroInventory;
}
namespace platform::inject {
class InjectionBinder;
}
namespace services {
class Metric;
}

namespace features {

class PaymentService;

// Starts the store purchase of an event token product: the checkout is
// reported with the product's view count before this attempt (the count
// grows on every attempt, bought or not), then the store takes the final
// SKU. The tokens are granted by the purchase routing once the store says
// the purchase went through.
class BuyEventTokenCmd final : public platform::inject::Command<config::EventShopTokenProductInfo> {
public:
    explicit BuyEventTokenCmd(const platform::inject::InjectionBinder& binder);
    void Execute(config::EventShopTokenProductInfo product) override;

private:
    std::shared_ptr<dungeon::HeroInventory> heroes;
    std::shared_ptr<services::Metric> metric;
    std::shared_ptr<PaymentService> payments;
};

}  // namespace features
