#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace features {

// The raid's bindings in the application's context: its signal registry and
// the signals only its screens hear, as singletons shared across contexts;
// each raid signal to its command (plain bindings, neither once nor in
// sequence); and the raid's views to their mediators. The raid's battle
// signals are bound in the battle scene's own table.
class RaidBossBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace features
