#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/shop/purchase/PurchaseResults.h"
#include "features/shop/purchase/Purchaser.h"

namespace config {
class ConfigManager;
}
namespace userdata {
class UserData;
}

namespace features {

// The game's one store purchase service of a run. A purchase is started by
// BuyProduct with a final SKU; its outcome reaches the purchase listener
// once, always on a later tick. A valid result must be confirmed with
// ConfirmPendingPurchase once its grant is saved, or the store delivers it
// again at the next start.
class PaymentService {
public:
    using InitListener = std::function<void(bool success, std::string error)>;
    using PurchaseListener = std::function<void(bool success, const platform::store::Product& product,
                                                std::string error, PurchaseValidationResult validation)>;
    using PreBuyListener = std::function<void(const std::string& isoCurrencyCode, float price)>;

    PaymentService(std::shared_ptr<platform::store::StoreModule> module, Purchaser::Later later);

    // Starts the store over the catalogue, once per run.
    void Init(config::ConfigManager& configManager, std::shared_ptr<userdata::UserData> userData);
    // As Init, over the given final SKUs (each listed once).
    void InitWithSkus(const std::vector<std::string>& skus, std::shared_ptr<userdata::UserData> userData);
    // The transaction bookkeeping moves to this account.
    void UpdateUserData(std::shared_ptr<userdata::UserData> userData);
    // Every final SKU of the product tables, in their order; a SKU two
    // tables share is listed twice, a row without a sku not at all.
    static std::vector<std::string> GetSkus(config::ConfigManager& configManager);

    void ListenToInitResult(InitListener listener) { initListener = std::move(listener); }
    void ListenToPurchaseResult(PurchaseListener listener) { purchaseListener = std::move(listener); }
    // Answers a handle for UnlistenToOnPreBuy.
    int32_t ListenToOnPreBuy(PreBuyListener listener);
    void UnlistenToOnPreBuy(int32_t handle) { onPreBuy.erase(handle); }

    bool LocalizedPrice(std::string_view productId, LocalizedPriceInfo& price) const;
    // Throws platform::Error when the store is not running or a purchase is
    // in progress.
    void BuyProduct(std::string_view id);
    void ConfirmPendingPurchase(const platform::store::Product& product) { purchaser.Confirm(product); }
    bool IsPurchaseInProgress() const { return isPurchaseInProgress; }
    bool IsInitSuccessful() const { return initSuccessful; }

    void OnPurchaseResult(bool success, const platform::store::Product& product, std::string error, bool isPurchaseValid);
    void OnInitResult(bool success, std::string error);

private:
    std::shared_ptr<userdata::UserData> userData;
    bool initSuccessful = false;
    std::string initError;
    Purchaser purchaser;
    InitListener initListener;
    PurchaseListener purchaseListener;
    bool isPurchaseInProgress = false;
    std::map<int32_t, PreBuyListener> onPreBuy;
    int32_t nextPreBuyHandle = 0;
};

}  // namespace features
