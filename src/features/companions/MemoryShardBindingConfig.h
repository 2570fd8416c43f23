#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace features {

// The feature's bindings in the application's context: its signals and
// its signal registry as singletons shared across contexts, each signal to
// its popup's command, and the battle scene's way to the new shard popup.
// It binds no views.
class MemoryShardBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace features
