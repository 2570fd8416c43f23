#pragma once

#include <string>

namespace platform::store {

// What the store knows of a product before any purchase.
struct ProductDefinition {
    std::string id;               // the game's id (the final SKU)
    std::string storeSpecificId;  // the store's id; the same in the local store
};

// A product's price as the store shows it.
struct ProductMetadata {
    std::string isoCurrencyCode;
    double localizedPrice = 0;
    std::string localizedPriceString;
};

// One consumable product of the catalogue; during a purchase it also carries
// the purchase's transaction id and receipt.
struct Product {
    ProductDefinition definition;
    bool availableToPurchase = false;
    ProductMetadata metadata;
    std::string transactionID;
    std::string receipt;
};

// Why the store could not start.
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable };
// Why a purchase did not go through.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ProductUnavailable,
    ExistingPurchasePending,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
// How the game answers a delivered purchase: Complete confirms it at once;
// Pending keeps it with the store until ConfirmPendingPurchase.
enum class PurchaseProcessingResult { Complete, Pending };

const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

}  // namespace platform::store
