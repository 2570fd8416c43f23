#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "features/shop/purchase/PurchaseResults.h"

namespace features {

// Where the store's outcomes go: dispatched at once, except while the title
// scene is shown, when they are held in arrival order until the main scene
// or the world map replays them (each once). A held result is never
// dropped: its transaction is already the account's.
class PurchaseResultRouter {
public:
    using CurrentScene = std::function<std::optional<std::string>()>;
    static constexpr const char* kTitleScene = "TitleScene";

    PurchaseResultRouter(std::shared_ptr<OnPurchaseResultSignal> signal, CurrentScene currentScene)
        : signal_(std::move(signal)), currentScene_(std::move(currentScene)) {}

    void Route(bool success, const platform::store::Product& product, std::string error,
               PurchaseValidationResult validation);
    bool HasHeld() const { return !held_.empty(); }
    // Dispatches the held results, oldest first, and forgets them.
    void DispatchHeld();

private:
    void Dispatch(const PaymentResultSuccessInfo& result);

    std::shared_ptr<OnPurchaseResultSignal> signal_;
    CurrentScene currentScene_;
    std::deque<PaymentResultSuccessInfo> held_;
};

}  // namespace features
