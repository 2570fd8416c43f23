/*
 * Ties the soul-link screen's opening signal to its command, so that dispatching
 * ShowSoulLinkPopupSignal executes ShowSoulLinkPopupCmd.
 */
#include "features/companions/soullink/SoulLinkBindingConfig.h"

#include "features/companions/soullink/SoulLinkPopup.h"
#include "features/companions/soullink/SoulLinkSignals.h"
#include "platform/inject/CommandBinder.h"

namespace features {

// The injection and mediation binders stay unnamed because only a command is bound.
void SoulLinkBindingConfig::MapBindings(platform::inject::InjectionBinder&,
                                        platform::inject::CommandBinder& commandBinder,
                                        platform::inject::MediationBinder&) {
    commandBinder.Bind<ShowSoulLinkPopupSignal>().To<ShowSoulLinkPopupCmd>();
}

}  // namespace features
