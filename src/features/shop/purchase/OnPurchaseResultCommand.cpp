#include "features/shop/purchase/OnPurchaseResultCommand.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "config/registry/ConfigManager.h"
#include "config/shop/ShopConfig.h"
#include "core/DLog.h"
#include "core/Service.h"
#include "features/shop/ShopResultSignals.h"
#include "features/shop/purchase/PaymentService.h"
#include "platform/inject/InjectionBinder.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/MainCharacterData.h"
#include "userdata/SaveAndLoadDataController.h"
#include "userdata/UserData.h"

namespace features {

OnPurchaseResultCommand::OnPurchaseResultCommand(const platform::inject::InjectionBinder& binder)
    : OnPurchaseResultCommand(Services{binder.TryGet<config::ConfigManager>(), core::Service::Get<userdata::UserData>(),
                                       core::Service::Get<userdata::SaveAndLoadDataController>(),
                                       core::Service::Get<PaymentService>(), binder.TryGet<app::AddRewardFromItemInfoSignal>(),
                                       binder.TryGet<OnBuyCrystalSuccessSignal>()}) {}

void OnPurchaseResultCommand::Execute(bool success, platform::store::Product product, std::string,
                                      PurchaseValidationResult purchaseValidationResult) {
    core::DLog::Log(fmt::format("Purchase status: success: {0}, valid: {1}", success, purchaseValidationResult.IsValid()));
    if (!success || !purchaseValidationResult.IsValid() || !services_.userData) return ForceSave();
    const auto& granted = services_.userData->TransactionIdsOfReceipts();
    if (std::find(granted.begin(), granted.end(), product.transactionID) != granted.end()) {
        core::DLog::Log("Duplicated receipt, not unlocking content");
        if (services_.payments) services_.payments->ConfirmPendingPurchase(product);
        return;
    }
    const std::string sku = product.definition.storeSpecificId;
    if (!Grant(sku)) core::DLog::LogError(fmt::format("Cannot find config for sku '{0}'", sku));
    // The purchase is the store's again until the account holding its
    // transaction id is on disk.
    services_.userData->AddTransactionId(product.transactionID);
    const bool saved = services_.saves && services_.saves->ForceSave();
    if (saved && services_.payments) services_.payments->ConfirmPendingPurchase(product);
}

bool OnPurchaseResultCommand::Grant(const std::string& sku) {
    const auto shop = services_.configManager ? services_.configManager->GetConfig<config::ShopConfig>() : nullptr;
    if (!shop) return false;
    if (const config::ShopCrystalProductInfo* crystal = shop->FindShopCrystalProductInfoBySku(sku)) {
        AddRealMoneySpent(crystal->price);
        std::vector<std::shared_ptr<const userdata::ItemInfo>> items{std::make_shared<userdata::ItemInfo>(
            userdata::ItemType::Crystal, crystal->crystal + std::abs(crystal->bonus), 1)};
        if (services_.addReward)
            services_.addReward->Dispatch(std::make_shared<app::AddRewardParameter>(
                items, [] {}, true, "CrystalProduct", userdata::RewardReason::CrystalProduct));
        if (services_.onBuyCrystalSuccess) services_.onBuyCrystalSuccess->Dispatch();
        return true;
    }
    return false;
}

void OnPurchaseResultCommand::AddRealMoneySpent(double realMoney) {
    if (userdata::MainCharacterData* hero = services_.userData->GetCurrentCharacterData()) hero->AddRealMoneySpent(realMoney);
}

void OnPurchaseResultCommand::ForceSave() {
    if (services_.saves) services_.saves->ForceSave();
}

}  // namespace features
