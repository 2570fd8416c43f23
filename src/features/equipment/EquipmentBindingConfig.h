#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace features {

// Wires the equipment feature into the application's context: the success
// signals its screens listen to, the item logics, the requests of the item
// panel's buttons and the panel's mediator. The requests whose commands are
// not built yet run the not-built form. The commands play their sounds and
// ask for saves through the game's effects.
class EquipmentBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace features
