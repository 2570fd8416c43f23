#include "features/liveevents/EventShopBindingConfig.h"

#include "features/liveevents/EventShopSignalManager.h"
#include "platform/inject/SharedSingletons.h"

namespace features {

void EventShopBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder&,
                                         platform::inject::MediationBinder&) {
    // The registry, made on first use, takes the binder's own signals.
    platform::inject::BindSharedSingletons<::features::BuyEventTokenSignal, ::features::OnBuyEventTokenSuccessSignal,
                              EventShopSignalManager>(injectionBinder);
}

}  // namespace features
