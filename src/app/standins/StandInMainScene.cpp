#include "app/standins/StandInMainScene.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "app/scenes/SceneLoader.h"
#include "core/DLog.h"
#include "platform/inject/InjectionBinder.h"

namespace app {

void EnterMainScene(platform::inject::InjectionBinder& binder, bool showHero, std::function<void()> then) {
    const auto loader = binder.TryGet<SceneLoader>();
    if (!loader) {
        core::DLog::LogError("There is no scene loader to enter the main scene with");
        if (then) then();
        return;
    }
    if (loader->CurrentSceneName() == SceneLoader::kMainScene) {
        if (then) then();
        return;
    }
    loader->LoadScene(LoadSceneRequest(std::make_shared<NormalScene>(SceneLoader::kMainScene),
                                       std::make_shared<DefaultPreloadSceneAssetsRequest>(), std::move(then), true,
                                       showHero ? LoadingSceneType::Model : LoadingSceneType::Static, false, 1.0f));
}

void ShowInMainSceneInstead(platform::inject::InjectionBinder& binder, std::string_view screen) {
    core::DLog::Log(fmt::format("The {0} is not in the game yet; the player stays in the main scene", screen));
    EnterMainScene(binder, false, [&binder] {
        if (const auto loader = binder.TryGet<SceneLoader>()) loader->ForceDestroyLoadingScreen();
    });
}

}  // namespace app
