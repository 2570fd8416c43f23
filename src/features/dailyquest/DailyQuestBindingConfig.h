#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace dailyquest {

// The daily quests' bindings: the redraw signal as a singleton, the screen,
// claim and notice signals bound to their commands (plain bindings), and the
// screen's mediator.
class DailyQuestBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace dailyquest
