#pragma once

#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace app {

// Bound to LoadTestDailyChallengeSceneSignal: registers the test scenes'
// services and loads the daily challenge test scene ("TestDailyChallenge")
// as a plain scene, without a loading screen.
class LoadTestDailyChallengeSceneCmd final : public platform::inject::Command<> {
public:
    explicit LoadTestDailyChallengeSceneCmd(const platform::inject::InjectionBinder& injector);

    void Execute() override;

private:
    platform::inject::InjectionBinder* application_;
};

}  // namespace app
