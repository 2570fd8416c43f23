#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace features {

// The soul link's bindings: its screen's show command, and the game's soul
// links as the login's status records and the battle's drop bonus read them.
class SoulLinkBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace features
