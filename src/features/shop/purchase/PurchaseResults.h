#pragma once

#include <string>
#include <utility>

#include "core/signals/Signal.h"
#include "platform/store/Product.h"

namespace features {

// Whether a purchase is to be granted: a successful purchase whose
// transaction was not granted before.
class PurchaseValidationResult {
public:
    explicit PurchaseValidationResult(bool purchaseValid) : purchaseValid(purchaseValid) {}
    bool IsValid() const { return purchaseValid; }

private:
    bool purchaseValid;
};

// A purchase result held until the main scene or the world map shows it.
class PaymentResultSuccessInfo {
public:
    PaymentResultSuccessInfo(bool success, platform::store::Product product, std::string error,
                             PurchaseValidationResult validation)
        : Success(success), Product(std::move(product)), Error(std::move(error)), PurchaseValidationResult(validation) {}

    bool Success;
    platform::store::Product Product;
    std::string Error;
    features::PurchaseValidationResult PurchaseValidationResult;
};

// Every store outcome: (success, product, error, validation).
struct OnPurchaseResultSignal
    : core::Signal<bool, platform::store::Product, std::string, PurchaseValidationResult> {};

}  // namespace features
