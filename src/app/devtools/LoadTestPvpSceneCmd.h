#pragma once

#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace app {

// Bound to LoadTestPvpSceneSignal: registers the test scenes' services and
// loads the PvP test scene ("TestPvP") as a plain scene, without a loading
// screen.
class LoadTestPvpSceneCmd final : public platform::inject::Command<> {
public:
    explicit LoadTestPvpSceneCmd(const platform::inject::InjectionBinder& injector);

    void Execute() override;

private:
    platform::inject::InjectionBinder* application_;
};

}  // namespace app
