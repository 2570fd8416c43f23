#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace features {

// The soul link's binding: its screen's show command.
class SoulLinkBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace features
