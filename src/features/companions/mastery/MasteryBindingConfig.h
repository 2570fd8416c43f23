#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace features {

// The mastery feature's bindings in the application's context: its
// notifications as singletons shared across contexts, then the training
// bench's commands. The mastery screen binds here once it is built.
class MasteryBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace features
