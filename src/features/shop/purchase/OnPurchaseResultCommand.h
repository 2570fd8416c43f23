#pragma once

#include <memory>
#include <string>

#include "features/shop/purchase/PurchaseResults.h"
#include "platform/inject/Command.h"

namespace app {
struct AddRewardFromItemInfoSignal;
}
namespace config {
class ConfigManager;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class SaveAndLoadDataController;
class UserData;
}  // namespace userdata

namespace features {

class PaymentService;
struct OnBuyCrystalSuccessSignal;

// Turns a store result into game content. A failed or duplicate result
// grants nothing. A valid one is granted by the family its SKU belongs to,
// its transaction id is recorded in the account, the account is saved at
// once, and only then is the purchase confirmed with the store: a run
// stopped before the save gets the purchase again at its next start, and
// a delivery whose transaction is already recorded is confirmed without a
// second grant.
class OnPurchaseResultCommand final
    : public platform::inject::Command<bool, platform::store::Product, std::string, PurchaseValidationResult> {
public:
    struct Services {
        std::shared_ptr<config::ConfigManager> configManager;
        std::shared_ptr<userdata::UserData> userData;
        std::shared_ptr<userdata::SaveAndLoadDataController> saves;
        std::shared_ptr<PaymentService> payments;
        std::shared_ptr<app::AddRewardFromItemInfoSignal> addReward;
        std::shared_ptr<OnBuyCrystalSuccessSignal> onBuyCrystalSuccess;
    };
    static constexpr const char* DISPLAY_NAME = "Pemrix";

    explicit OnPurchaseResultCommand(Services services) : services_(std::move(services)) {}
    explicit OnPurchaseResultCommand(const platform::inject::InjectionBinder& binder);

    void Execute(bool success, platform::store::Product product, std::string error,
                 PurchaseValidationResult purchaseValidationResult) override;

private:
    // Grants the SKU's family; false when no family knows it.
    bool Grant(const std::string& sku);
    void AddRealMoneySpent(double realMoney);
    void ForceSave();

    Services services_;
};

}  // namespace features
