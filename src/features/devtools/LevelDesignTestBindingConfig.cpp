/*
 * Connects the level-design test's signal to the command that opens its scene. MapBindings makes
 * the two bindings; when the signal is dispatched, the command asks the injector for a scene
 * loader and hands it a plain request.
 */
#include "features/devtools/LevelDesignTestBindingConfig.h"

#include "core/DLog.h"
#include "features/devtools/LevelDesignTestSignalManager.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/InjectionBinder.h"
#include "services/scenes/LoadSceneRequest.h"
#include "services/scenes/SceneLoader.h"

namespace features {

LoadTestLevelDesignSceneCmd::LoadTestLevelDesignSceneCmd(const platform::inject::InjectionBinder& injector)
    : injector_(injector) {}

void LoadTestLevelDesignSceneCmd::Execute() {
    // Looked up at each run rather than in the constructor, so a loader bound after the command
    // was made is still found.
    const auto loader = injector_.TryGet<app::SceneLoader>();
    if (!loader) {
        core::DLog::LogError("There is no scene loader to load the level-design test scene with");
        return;
    }
    loader->LoadScene(app::LoadSceneRequest::Plain(kSceneName));
}

void LevelDesignTestBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                               platform::inject::CommandBinder& commandBinder,
                                               platform::inject::MediationBinder&) {
    injectionBinder.Bind<LevelDesignTestSignalManager>().ToSingleton().CrossContext();
    commandBinder.Bind<LoadTestLevelDesignSceneSignal>().To<LoadTestLevelDesignSceneCmd>();
}

}  // namespace features
