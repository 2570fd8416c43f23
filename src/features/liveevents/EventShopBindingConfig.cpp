/*
 * Wires the event token shop: shared signals and their registry first, then the purchase command.
 * The mediation binder is left unnamed because it is not used.
 */
#include "features/liveevents/EventShopBindingConfig.h"

#include "features/liveevents/EventShopSignalManager.h"
#include "features/liveevents/shop/BuyEventTokenCmd.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/SharedSingletons.h"

namespace features {

void EventShopBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                         platform::inject::CommandBinder& commandBinder, platform::inject::MediationBinder&) {
    // The registry, made on first use, takes the binder's own signals.
    platform::inject::BindSharedSingletons<::features::BuyEventTokenSignal, ::features::OnBuyEventTokenSuccessSignal,
                              EventShopSignalManager>(injectionBinder);
    // Only the request runs a command; the success signal is for listeners.
    commandBinder.Bind<::features::BuyEventTokenSignal>().To<BuyEventTokenCmd>();
}

}  // namespace features
