#pragma once

#include "platform/inject/AbsBindingConfig.h"
#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// Loads the level-design test scene "TestLevelDesign" plainly, without a
// loading screen. Without a scene loader it logs an error and loads nothing.
class LoadTestLevelDesignSceneCmd final : public platform::inject::Command<> {
public:
    static constexpr const char* kSceneName = "TestLevelDesign";

    explicit LoadTestLevelDesignSceneCmd(const platform::inject::InjectionBinder& injector);

    void Execute() override;

private:
    const platform::inject::InjectionBinder& injector_;
};

// The level-design test's bindings in the application's context: its signal
// registry as a singleton shared across contexts, and its one signal bound
// plainly to its command. It binds no views.
class LevelDesignTestBindingConfig final : public platform::inject::AbsBindingConfig {
public:
    void MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder& commandBinder,
                     platform::inject::MediationBinder& mediationBinder) override;
};

}  // namespace features
