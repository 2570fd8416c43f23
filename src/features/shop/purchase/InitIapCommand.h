#pragma once

#include <memory>
#include <string_view>

#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace config {
class ConfigManager;
}
namespace platform::store {
struct StoreConnection;
}
namespace services {
class Metric;
}
namespace userdata {
class UserData;
}

namespace features {

struct OnPurchaseResultSignal;

// "begin_checkout" of a purchase about to start, with its "currency" (the
// ISO code) and its "value" (the price); a failure to send is logged.
void SendBeginCheckout(services::Metric& metric, std::string_view isoCurrencyCode, float price);

// The validation sequence's store step. The first run makes the run's one
// PaymentService over the store, routes its outcomes through a
// PurchaseResultRouter, starts the store over the catalogue and registers
// both; a later run only moves the transaction bookkeeping to the account
// now loaded. Without a store nothing is made and buying stays impossible.
class InitIapCommand final : public platform::inject::Command<std::shared_ptr<userdata::UserData>> {
public:
    explicit InitIapCommand(const platform::inject::InjectionBinder& binder);

    void Execute(std::shared_ptr<userdata::UserData> userData) override;

private:
    std::shared_ptr<config::ConfigManager> configManager;
    std::shared_ptr<OnPurchaseResultSignal> onPurchaseResultSignal;
    std::shared_ptr<platform::store::StoreConnection> store;
    std::shared_ptr<services::Metric> metric;
};

}  // namespace features
