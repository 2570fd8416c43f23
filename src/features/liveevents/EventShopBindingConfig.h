#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace features {

// The event token shop's bindings in the application's context: its signals
// and its signal registry as singletons shared across contexts, and the buy
// command. It binds no view.
class EventShopBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace features
