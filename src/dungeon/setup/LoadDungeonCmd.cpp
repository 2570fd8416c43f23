/*
 * Turns a request to enter a dungeon into one battle scene load. Execute checks its inputs,
 * settles the seed and fills a request whose finish callback does nothing.
 */
#include "dungeon/setup/LoadDungeonCmd.h"

#include <fmt/format.h>

#include "core/DLog.h"
#include "dungeon/setup/DungeonSetupCommand.h"
#include "dungeon/ports/SceneLoader.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

namespace {

// Shared by every load: the battle's set-up, not the load, decides when the
// battle starts.
const std::function<void()>& LoadFinished() {
    // One static function serves every call, so the returned reference stays valid; the request
    // takes its own copy of it.
    static const std::function<void()> nothing = [] {};
    return nothing;
}

}  // namespace

LoadDungeonCmd::LoadDungeonCmd(const platform::inject::InjectionBinder& binder)
    : LoadDungeonCmd(binder.Get<SceneLoader>().get()) {}

void LoadDungeonCmd::Execute(std::shared_ptr<IBattleModeLogic> battleModeLogic, BattleSeed seed) {
    SceneLoader& loader = Required(sceneLoader, "SceneLoader");
    Required(battleModeLogic.get(), "IBattleModeLogic");
    // The test asks whether a seed was given, not whether it is non-zero, so a given seed of 0 is
    // used as it is and the clock is left alone.
    const int32_t battleSeed = seed ? *seed : helpers::TimeUtils::CurrentTimeInSecond();
    if (!seed) core::DLog::Log(fmt::format("The battle has no seed; the clock gives {0}", battleSeed));
    LoadBattleSceneRequest request;
    request.sceneName = kSceneName;
    request.battleModeLogic = std::move(battleModeLogic);
    request.battleSeed = battleSeed;
    request.onFinish = LoadFinished();
    request.enableTip = true;
    request.loadingSceneType = LoadingSceneType::Model;
    request.autoDestroyLoadingScene = false;
    request.minTime = 1.0f;
    request.enableInterstitialAds = false;
    loader.LoadBattleScene(std::move(request));
}

}  // namespace dungeon
