#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace features {

// Wires the shop into the application's context: first the shared result
// signals its screens and commands hold, then every shop request to its
// command, then every shop popup to its mediator. The requests and popups
// whose parts are not built yet run the not-built form; the double-exp,
// flash-sale and piggy-bank grants of the store are built.
class ShopBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace features
