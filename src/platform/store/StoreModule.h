#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/store/Product.h"

namespace platform::store {

// The store, once it is running. It lives as long as its module.
class StoreController {
public:
    virtual ~StoreController() = default;
    // The catalogue's product of that id; null when the catalogue has none.
    virtual const Product* WithId(std::string_view id) const = 0;
    // Starts a purchase; its outcome reaches the listener on a later tick.
    virtual void InitiatePurchase(const Product& product) = 0;
    // Confirms a purchase the listener answered Pending: the store delivers
    // it no more.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

// Extensions of a platform's store; the local store has none.
class ExtensionProvider {
public:
    virtual ~ExtensionProvider() = default;
};

// Receives the store's answers, always on the main thread, on a later tick
// than the call that caused them.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& purchased) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(StoreController& controller, ExtensionProvider& extensions) = 0;
};

// The store purchasing module: builds the catalogue of consumable products
// and starts the store, which answers OnInitialized or OnInitializeFailed.
// The listener hears the store's answers until it stops listening; a
// listener that goes away first must stop listening.
class StoreModule {
public:
    virtual ~StoreModule() = default;
    virtual void Initialize(std::vector<std::string> productIds, StoreListener& listener) = 0;
    // The listener hears nothing more; nothing when it is not the one
    // listening.
    virtual void StopListening(const StoreListener& listener) = 0;
};

}  // namespace platform::store
