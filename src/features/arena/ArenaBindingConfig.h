#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace features {

// The arena's bindings in the application's context: its notification
// signals as singletons shared across contexts, each of its signals bound
// plainly to its command, and its menu views to their mediators.
class ArenaBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace features
