#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace features {

// The anniversary event's bindings: the switchboard of this release, the
// calendar's and the quest chain's signals, commands and mediators.
class FirstAnniversaryBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace features
