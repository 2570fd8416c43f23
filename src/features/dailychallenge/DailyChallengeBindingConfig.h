#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace features {

// The daily challenge's bindings in the application's context: its signal
// registry and the buff-completion signal as singletons shared across
// contexts, then each of its signals bound to its command (plain bindings,
// neither once nor in sequence). It binds no views.
class DailyChallengeBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace features
