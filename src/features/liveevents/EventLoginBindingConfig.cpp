#include "features/liveevents/EventLoginBindingConfig.h"

#include "features/liveevents/EventLoginSignalManager.h"
#include "platform/inject/SharedSingletons.h"

namespace features {

void EventLoginBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder&,
                                          platform::inject::MediationBinder&) {
    // The registry, made on first use, takes the binder's own signals.
    platform::inject::BindSharedSingletons<::ui::ShowEventLoginPopupSignal, ::features::ClaimEventLoginRewardSignal,
                              ::features::OnClaimEventLoginRewardSuccessSignal,
                              EventLoginSignalManager>(injectionBinder);
}

}  // namespace features
