#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace features {

// The mastery feature's bindings in the application's context: its
// notifications and the screen's requests as singletons shared across
// contexts, then the screen's and the training bench's commands, then the
// screen's mediator.
class MasteryBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace features
