#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace features {

// The relic enhancement's bindings in the application's context: its
// notifications as singletons shared across contexts, then its five
// commands, then the screen's four mediators.
class AncientBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace features
