#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace features {

// The feature's bindings in the application's context: its signals and its
// signal registry as singletons shared across contexts, its commands, and
// the mediators of its reward track and login calendar.
class DemonInvasionBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace features
