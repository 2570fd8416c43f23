#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace features {

// The pet screens' bindings: the list's refill and the manager's re-show as
// cross-context singletons, the two show commands, and the mediators of the
// manager's grid, the manager, the list and the pet panel.
class PetBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace features
