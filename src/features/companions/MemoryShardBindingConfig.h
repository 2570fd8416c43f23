#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace features {

// The feature's bindings in the application's context: its signals and
// its signal registry as singletons shared across contexts. Its commands
// bind here as they are built. It binds no views.
class MemoryShardBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace features
