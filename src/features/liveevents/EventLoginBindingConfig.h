#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace features {

// The login event's bindings in the application's context: its signals and
// its signal registry as singletons shared across contexts, the claim and
// show commands and the calendar's mediator.
class EventLoginBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace features
