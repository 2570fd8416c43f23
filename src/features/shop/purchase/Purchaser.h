#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/shop/purchase/ReceiptData.h"
#include "platform/store/StoreModule.h"

namespace features {

// The store's price of a product.
struct LocalizedPriceInfo {
    std::string isoCurrencyCode;
    double localizedPrice = 0;
    std::string localizedPriceString;
};

// Talks to the store module: starts it over the catalogue, starts
// purchases, and turns each store answer into one call of the purchase
// listener. A delivered purchase whose transaction was granted before is
// passed on as not valid and confirmed at once; a new one is passed on as
// valid and stays pending with the store until Confirm, which the game
// calls once the grant is saved. The purchaser keeps its store module, and
// with it the store's controller, for as long as it lives.
class Purchaser final : private platform::store::StoreListener {
public:
    using InitListener = std::function<void(bool success, std::string error)>;
    using PurchaseListener =
        std::function<void(bool success, const platform::store::Product& product, std::string error, bool purchaseValid)>;
    // Runs an action on a later tick of the main thread.
    using Later = std::function<void(std::function<void()>)>;

    Purchaser(std::shared_ptr<platform::store::StoreModule> module, Later later);
    ~Purchaser() override;
    Purchaser(const Purchaser&) = delete;
    Purchaser& operator=(const Purchaser&) = delete;

    void ListenToInitResult(InitListener listener) { initListener = std::move(listener); }
    void ListenToPurchaseResult(PurchaseListener listener) { purchaseListener = std::move(listener); }
    void UpdateReceiptData(std::unique_ptr<ReceiptData> data) { receiptData = std::move(data); }

    // Starts the store once; later calls only keep the receipt data.
    void InitializePurchasing(std::vector<std::string> consumeableProductIds, std::unique_ptr<ReceiptData> data);
    bool IsInitialized() const { return controller_ != nullptr; }
    bool LocalizedPrice(std::string_view productId, LocalizedPriceInfo& price) const;
    // A purchase that cannot start answers a failure on a later tick.
    void BuyProductID(std::string_view productId);
    // Tells the store the purchase is granted and saved.
    void Confirm(const platform::store::Product& product);
    void RestorePurchases();

private:
    void OnInitializeFailed(platform::store::InitializationFailureReason reason) override;
    platform::store::PurchaseProcessingResult ProcessPurchase(const platform::store::Product& purchased) override;
    void OnPurchaseFailed(const platform::store::Product& product, platform::store::PurchaseFailureReason reason) override;
    void OnInitialized(platform::store::StoreController& controller, platform::store::ExtensionProvider& extensions) override;

    void FailLater(std::string_view productId, platform::store::PurchaseFailureReason reason);

    std::shared_ptr<platform::store::StoreModule> module_;
    Later later_;
    // Failures posted for a later tick reach only a living purchaser.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool initializing_ = false;
    platform::store::StoreController* controller_ = nullptr;
    platform::store::ExtensionProvider* extensions_ = nullptr;
    InitListener initListener;
    PurchaseListener purchaseListener;
    std::unique_ptr<ReceiptData> receiptData;
};

}  // namespace features
