#pragma once

#include "config/economy/roster/CharacterSelectionUtils.h"
#include "config/enums/ScenarioDifficulty.h"
#include "features/devtools/battle/TestAIInMode.h"
#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace app {

// Bound to LoadTestAIPrepareSceneSignal: registers the test scenes'
// services and loads the AI test's entry screen ("AIPrepareScene")
// directly, without the scene loader.
class LoadTestAIPrepareSceneCmd final : public platform::inject::Command<> {
public:
    explicit LoadTestAIPrepareSceneCmd(const platform::inject::InjectionBinder& injector);

    void Execute() override;

private:
    platform::inject::InjectionBinder* application_;
};

// Bound to LoadTestAISceneSignal: validates the current (test) account, then
// loads the battle scene with an AI test battle of the chosen variant,
// difficulty and hero, seeded like every battle of the run. A mode that
// cannot be made is logged and nothing loads.
class LoadTestAISceneCmd final
    : public platform::inject::Command<features::TestAIInMode, config::ScenarioDifficulty, config::CharacterCode> {
public:
    explicit LoadTestAISceneCmd(const platform::inject::InjectionBinder& injector);

    void Execute(features::TestAIInMode mode, config::ScenarioDifficulty difficulty,
                 config::CharacterCode characterCode) override;

private:
    platform::inject::InjectionBinder* application_;
};

// Bound to LoadTestAIStandaloneSceneSignal: validates the current (test)
// account, records an AI test battle of the chosen variant, difficulty and
// hero in the play state and loads the standalone AI test scene ("TestAI")
// directly, whose own context sets the battle up. A mode that cannot be made
// is logged and nothing loads.
class LoadTestAIStandaloneSceneCmd final
    : public platform::inject::Command<features::TestAIInMode, config::ScenarioDifficulty, config::CharacterCode> {
public:
    explicit LoadTestAIStandaloneSceneCmd(const platform::inject::InjectionBinder& injector);

    void Execute(features::TestAIInMode mode, config::ScenarioDifficulty difficulty,
                 config::CharacterCode characterCode) override;

private:
    platform::inject::InjectionBinder* application_;
};

}  // namespace app
