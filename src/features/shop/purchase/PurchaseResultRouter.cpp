#include "features/shop/purchase/PurchaseResultRouter.h"

#include <utility>

namespace features {

void PurchaseResultRouter::Route(bool success, const platform::store::Product& product, std::string error,
                                 PurchaseValidationResult validation) {
    PaymentResultSuccessInfo result(success, product, std::move(error), validation);
    if (currentScene_ && currentScene_() == kTitleScene) {
        held_.push_back(std::move(result));
        return;
    }
    Dispatch(result);
}

void PurchaseResultRouter::DispatchHeld() {
    // A result that arrives while these are dispatched waits for the next
    // replay or goes out at once, as the scene says.
    std::deque<PaymentResultSuccessInfo> held = std::exchange(held_, {});
    for (const PaymentResultSuccessInfo& result : held) Dispatch(result);
}

void PurchaseResultRouter::Dispatch(const PaymentResultSuccessInfo& result) {
    if (signal_) signal_->Dispatch(result.Success, result.Product, result.Error, result.PurchaseValidationResult);
}

}  // namespace features
