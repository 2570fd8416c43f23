#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace features {

// The feature's bindings in the application's context: its signals and
// its signal registry as singletons shared across contexts, each request to
// its command (those not built yet say so) and the rune popups to their
// mediators.
class RuneBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace features
