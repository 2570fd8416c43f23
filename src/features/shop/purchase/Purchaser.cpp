/*
 * Starts the store module, keeps the controller it hands back, and reports each purchase to one
 * listener. Control goes out through InitializePurchasing and BuyProductID and comes back through
 * the store's callbacks, OnInitialized, ProcessPurchase and OnPurchaseFailed. The controller
 * pointer doubles as the "initialized" flag, so prices, purchases and confirmations work only
 * after OnInitialized.
 */
#include "features/shop/purchase/Purchaser.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "platform/Error.h"

namespace features {

using platform::store::Product;
using platform::store::PurchaseFailureReason;
using platform::store::PurchaseProcessingResult;

Purchaser::Purchaser(std::shared_ptr<platform::store::StoreModule> module, Later later)
    : module_(std::move(module)), later_(std::move(later)) {
    // Tests the member, not the parameter, which the move has left empty.
    if (!module_) throw platform::Error("A purchaser needs a store module");
}

// The flag drops before anything else, so a posted failure that still runs does nothing. The
// module is shared and may outlive this object, so it must also stop calling it.
Purchaser::~Purchaser() {
    *alive_ = false;
    module_->StopListening(*this);
}

void Purchaser::InitializePurchasing(std::vector<std::string> consumeableProductIds, std::unique_ptr<ReceiptData> data) {
    // Replaced even when the store is already starting or started, so the duplicate check uses the
    // newest bookkeeping.
    receiptData = std::move(data);
    if (IsInitialized() || initializing_) return;
    initializing_ = true;
    module_->Initialize(std::move(consumeableProductIds), *this);
}

void Purchaser::OnInitialized(platform::store::StoreController& controller, platform::store::ExtensionProvider& extensions) {
    core::DLog::Log("OnInitialized: PASS");
    // Stored before the listener runs, so the listener may already ask for prices or buy.
    controller_ = &controller;
    extensions_ = &extensions;
    if (initListener) initListener(true, "");
}

void Purchaser::OnInitializeFailed(platform::store::InitializationFailureReason reason) {
    core::DLog::Log(fmt::format("OnInitializeFailed InitializationFailureReason:{0}", platform::store::ToString(reason)));
    if (initListener) initListener(false, platform::store::ToString(reason));
}

// On failure returns false and leaves `price` as it was.
bool Purchaser::LocalizedPrice(std::string_view productId, LocalizedPriceInfo& price) const {
    if (!IsInitialized()) {
        core::DLog::Log("Price FAIL. Not initialized.");
        return false;
    }
    const Product* product = controller_->WithId(productId);
    if (product == nullptr) {
        core::DLog::Log(fmt::format("not found product id {0}", productId));
        return false;
    }
    price = {product->metadata.isoCurrencyCode, product->metadata.localizedPrice, product->metadata.localizedPriceString};
    return true;
}

void Purchaser::BuyProductID(std::string_view productId) {
    if (!IsInitialized()) {
        core::DLog::Log("BuyProductID FAIL. Not initialized.");
        return FailLater(productId, PurchaseFailureReason::PurchasingUnavailable);
    }
    const Product* product = controller_->WithId(productId);
    if (product == nullptr || !product->availableToPurchase) {
        core::DLog::Log(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return FailLater(productId, PurchaseFailureReason::ProductUnavailable);
    }
    core::DLog::Log(fmt::format("Purchasing product asychronously: '{0}'", product->definition.id));
    controller_->InitiatePurchase(*product);
}

// The service waits for an answer to every purchase it started.
void Purchaser::FailLater(std::string_view productId, PurchaseFailureReason reason) {
    // The store may not know this id, so a stand-alone product is built with the id in both
    // definition fields; the failure log prints the store-specific one.
    Product product;
    product.definition = {std::string(productId), std::string(productId)};
    // Captures copies, since the caller's string view may be gone by the later tick.
    later_([this, alive = std::weak_ptr<bool>(alive_), product, reason] {
        if (auto living = alive.lock(); living && *living) OnPurchaseFailed(product, reason);
    });
}

// Success and validity are separate answers: a duplicate reaches the listener as (true, product,
// "", false), a new purchase as (true, product, "", true). With no receipt data nothing counts as
// a duplicate. The transaction is only looked up here, not recorded.
PurchaseProcessingResult Purchaser::ProcessPurchase(const Product& purchased) {
    // Receipts are never logged: they are the player's.
    const bool duplicate = receiptData && receiptData->ContainReceiptWithId(purchased.transactionID);
    if (duplicate) core::DLog::Log("Duplicated receipt, not unlocking content");
    if (purchaseListener) purchaseListener(true, purchased, "", !duplicate);
    return duplicate ? PurchaseProcessingResult::Complete : PurchaseProcessingResult::Pending;
}

void Purchaser::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    core::DLog::Log(fmt::format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}",
                                product.definition.storeSpecificId, platform::store::ToString(reason)));
    if (purchaseListener) purchaseListener(false, product, platform::store::ToString(reason), false);
}

void Purchaser::Confirm(const Product& product) {
    if (IsInitialized()) controller_->ConfirmPendingPurchase(product);
}

void Purchaser::RestorePurchases() {
    if (!IsInitialized()) {
        core::DLog::Log("RestorePurchases FAIL. Not initialized.");
        return;
    }
    core::DLog::Log("RestorePurchases FAIL. Not supported on this platform. Current = Linux");
}

}  // namespace features
