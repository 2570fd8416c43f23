#include "features/liveevents/EventWarBindingConfig.h"

#include "features/liveevents/EventWarSignalManager.h"
#include "platform/inject/SharedSingletons.h"

namespace features {

void EventWarBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder&,
                                        platform::inject::MediationBinder&) {
    // The registry, made on first use, takes the binder's own signals.
    platform::inject::BindSharedSingletons<::features::AddEventWarTokenSignal, ::ui::ShowEventWarPopupSignal,
                              ::features::ClaimEventWarRewardSignal, ::features::OnClaimEventWarRewardSuccessSignal,
                              ::features::OnAddEventWarTokenSuccessSignal, EventWarSignalManager>(injectionBinder);
}

}  // namespace features
