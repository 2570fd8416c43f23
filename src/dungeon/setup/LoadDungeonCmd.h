#pragma once

#include <memory>

#include "dungeon/ports/ApplicationSignals.h"
#include "platform/inject/Command.h"

namespace platform::inject {
class InjectionBinder;
}

namespace dungeon {

class SceneLoader;

// On LoadDungeonSignal: has the scene loader load "Dungeon" for the mode
// behind the model loading screen, with tips, kept up after the load (the
// finish of the set-up removes it), at least 1 second, without an
// interstitial advert. A request without a seed gets the wall-clock time in
// whole seconds, read here once.
class LoadDungeonCmd final : public platform::inject::Command<std::shared_ptr<IBattleModeLogic>, BattleSeed> {
public:
    static constexpr const char* kSceneName = "Dungeon";

    explicit LoadDungeonCmd(SceneLoader* sceneLoader) : sceneLoader(sceneLoader) {}
    // The application's context is bound in its own binder.
    explicit LoadDungeonCmd(const platform::inject::InjectionBinder& binder);

    void Execute(std::shared_ptr<IBattleModeLogic> battleModeLogic, BattleSeed seed) override;

private:
    SceneLoader* sceneLoader;
};

}  // namespace dungeon
