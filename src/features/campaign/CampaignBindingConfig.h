#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace campaign {

// The campaign's bindings: the redraw signal as a singleton seen by every
// context, the screen, update, claim and arena signals bound to their
// commands, and the screen's mediator.
class CampaignBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace campaign
