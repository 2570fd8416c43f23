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
    injectionBinder.Bind<GameSoulLink>().ToValue(soulLinks);
    injectionBinder.Bind<CompanionsPort>().ToValue(soulLinks);
    injectionBinder.Bind<dungeon::SoulLinkDropRates>().ToValue(soulLinks);
    commandBinder.Bind<ShowSoulLinkPopupSignal>().To<ShowSoulLinkPopupCmd>();
}

}  // namespace features
