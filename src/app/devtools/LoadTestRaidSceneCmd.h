#pragma once

#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace app {

// Bound to LoadTestRaidSceneSignal: registers the test scenes' services and
// loads the raid test scene ("TestRaid") as a plain scene, without a
// loading screen.
class LoadTestRaidSceneCmd final : public platform::inject::Command<> {
public:
    explicit LoadTestRaidSceneCmd(const platform::inject::InjectionBinder& injector);

    void Execute() override;

private:
    platform::inject::InjectionBinder* application_;
};

}  // namespace app
