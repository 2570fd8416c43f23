#include "features/companions/soullink/SoulLinkBindingConfig.h"

#include <memory>

#include "features/companions/soullink/GameSoulLink.h"
#include "features/companions/soullink/SoulLinkPopup.h"
#include "features/companions/soullink/SoulLinkSignals.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"

namespace features {

void SoulLinkBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                        platform::inject::CommandBinder& commandBinder,
                                        platform::inject::MediationBinder&) {
    const auto soulLinks = std::make_shared<GameSoulLink>(injectionBinder);
    // The battle reads the drop bonus from its own context.
    injectionBinder.Bind<GameSoulLink>().ToValue(soulLinks).CrossContext();
    injectionBinder.Bind<CompanionsPort>().ToValue(soulLinks).CrossContext();
    injectionBinder.Bind<dungeon::SoulLinkDropRates>().ToValue(soulLinks).CrossContext();
    commandBinder.Bind<ShowSoulLinkPopupSignal>().To<ShowSoulLinkPopupCmd>();
}

}  // namespace features
