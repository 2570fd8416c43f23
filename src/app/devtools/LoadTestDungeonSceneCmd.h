#pragma once

#include <string_view>

#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace app {

// Bound to LoadTestDungeonSceneSignal: registers what the developer test
// scenes reach of the running game (TestSceneServices) and loads the test
// dungeon scene as a plain scene, without a loading screen.
class LoadTestDungeonSceneCmd final : public platform::inject::Command<> {
public:
    explicit LoadTestDungeonSceneCmd(const platform::inject::InjectionBinder& injector);

    void Execute() override;

private:
    platform::inject::InjectionBinder* application_;
};

// Registers the test scenes' services over the application's binder, which
// must outlive them, in core::Service (replacing earlier ones).
void RegisterTestSceneServices(platform::inject::InjectionBinder& application);

// Registers the test scenes' services, then has the scene loader load the
// test scene as a plain scene (no loading screen); without a loader that is
// logged and nothing loads.
void LoadTestScene(platform::inject::InjectionBinder& application, std::string_view sceneName);

// Loads the scene at once, without the scene loader and its loading screen;
// a failure is logged.
void LoadSceneDirectly(std::string_view sceneName);

}  // namespace app
