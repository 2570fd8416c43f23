#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace achievement {

// The achievements' bindings: the redraw signal as a singleton, the screen
// and claim signals bound to their commands, and the screen's mediator. The
// unlock notice's command is the shell's (bound with its notice queue).
class AchievementBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace achievement
