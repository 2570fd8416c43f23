#include "dungeon/setup/LoadDungeonCmd.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/setup/DungeonSetupCommand.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/scene/Scene.h"
#include "platform/inject/Context.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

namespace {

// Shared by every load: the battle's set-up, not the load, decides when the
// battle starts.
const std::function<void()>& LoadFinished() {
    static const std::function<void()> nothing = [] {};
    return nothing;
}

}  // namespace

LoadDungeonCmd::LoadDungeonCmd(const platform::inject::InjectionBinder& binder)
    : LoadDungeonCmd(Services{binder.Get<SceneLoader>().get(),
                              BattleScene::Services{binder.Get<platform::engine::Scene>().get(),
                                                    binder.Get<core::ResourcesLoader>().get(),
                                                    binder.Get<GameStaticData>().get(),
                                                    platform::inject::Context::Root()}}) {}

void LoadDungeonCmd::Execute(std::shared_ptr<IBattleModeLogic> battleModeLogic, BattleSeed seed) {
    SceneLoader& sceneLoader = Required(services.sceneLoader, "SceneLoader");
    Required(battleModeLogic.get(), "IBattleModeLogic");
    const int32_t battleSeed = seed ? *seed : helpers::TimeUtils::CurrentTimeInSecond();
    if (!seed) core::DLog::Log(fmt::format("The battle has no seed; the clock gives {0}", battleSeed));
    LoadSceneRequest request;
    request.sceneLogic = std::make_shared<BattleScene>(kSceneName, std::move(battleModeLogic), battleSeed, services.scene);
    request.preloadSceneAssetsRequest = DefaultPreloadSceneAssetsRequest();
    request.onFinish = LoadFinished();
    request.enableTip = true;
    request.showLoadingScene = LoadingSceneType::Model;
    request.autoDestroyLoadingScene = false;
    request.minTime = 1.0f;
    request.enableInterstitialAds = false;
    sceneLoader.LoadScene(std::move(request));
}

}  // namespace dungeon
