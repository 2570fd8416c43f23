/*
 * Offers itself as a scene notice only while the purchase result router holds results, and has the
 * router dispatch them when the notice is shown.
 */
#include "features/shop/purchase/ProcessPendingIapResult.h"

#include "core/Service.h"
#include "features/shop/purchase/PurchaseResultRouter.h"

namespace features {
namespace {

// Null when no router is registered, which callers treat as nothing held.
PurchaseResultRouter* Router() {
    return core::Service::IsSet<PurchaseResultRouter>() ? core::Service::Get<PurchaseResultRouter>().get() : nullptr;
}

}  // namespace

void ProcessPendingIapResult::Process(std::function<void()>, std::function<void()> onBreak) { onBreak(); }

bool ProcessPendingIapResult::IsNotify(const std::string&) {
    const PurchaseResultRouter* router = Router();
    return router != nullptr && router->HasHeld();
}

void ProcessPendingIapResult::OnShow() {
    if (PurchaseResultRouter* router = Router()) router->DispatchHeld();
}

}  // namespace features
