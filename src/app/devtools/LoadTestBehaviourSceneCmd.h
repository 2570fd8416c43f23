#pragma once

#include <string>

#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace app {

// Bound to LoadTestBehaviourSceneSignal: registers the test scenes' services
// and loads the named developer scene of small behaviours as a plain scene,
// without a loading screen.
class LoadTestBehaviourSceneCmd final : public platform::inject::Command<std::string> {
public:
    explicit LoadTestBehaviourSceneCmd(const platform::inject::InjectionBinder& injector);

    void Execute(std::string sceneName) override;

private:
    platform::inject::InjectionBinder* application_;
};

}  // namespace app
