/*
 * Fills the token shop's signal registry, the request to buy and its success, from the binder.
 */
#include "features/liveevents/EventShopSignalManager.h"

#include "platform/inject/InjectionBinder.h"

namespace features {

void EventShopSignalManager::Inject(const platform::inject::InjectionBinder& binder) {
    BuyEventTokenSignal = binder.Get<::features::BuyEventTokenSignal>();
    OnBuyEventTokenSuccessSignal = binder.Get<::features::OnBuyEventTokenSuccessSignal>();
}

}  // namespace features
