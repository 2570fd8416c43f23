/*
 * Wires the login event into the application's context. The signals and their registry are bound
 * as shared singletons, then two of the signals are tied to commands and the popup to its
 * mediator.
 */
#include "features/liveevents/EventLoginBindingConfig.h"

#include "features/liveevents/EventLoginSignalManager.h"
#include "features/liveevents/login/EventLoginCommands.h"
#include "features/liveevents/login/EventLoginPopup.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/MediationBinder.h"
#include "platform/inject/SharedSingletons.h"

namespace features {

void EventLoginBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                          platform::inject::CommandBinder& commandBinder,
                                          platform::inject::MediationBinder& mediationBinder) {
    // The registry, made on first use, takes the binder's own signals.
    platform::inject::BindSharedSingletons<::ui::ShowEventLoginPopupSignal, ::features::ClaimEventLoginRewardSignal,
                                           ::features::OnClaimEventLoginRewardSuccessSignal, EventLoginSignalManager>(
        injectionBinder);
    // Claiming and showing each start a command. OnClaimEventLoginRewardSuccessSignal is bound
    // above but gets no command here, so it only reaches those who listen to it.
    commandBinder.Bind<::features::ClaimEventLoginRewardSignal>().To<ClaimEventLoginRewardCmd>();
    commandBinder.Bind<::ui::ShowEventLoginPopupSignal>().To<ShowEventLoginPopupCmd>();
    // Pairs the popup view with the mediator that serves it.
    mediationBinder.Bind<EventLoginPopup, EventLoginPopupMediator>();
}

}  // namespace features
