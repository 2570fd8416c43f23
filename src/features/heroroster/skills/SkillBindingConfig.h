#pragma once

#include "platform/inject/AbsBindingConfig.h"

namespace features {

// The skill feature's bindings in the application's context: its
// notification signals, the layout-change notice shared with the battle's
// controls, and its commands. The skill screens' mediators bind here as the
// screens are built.
class SkillBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace features
