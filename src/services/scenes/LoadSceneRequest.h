#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "services/loading/LoadingSceneType.h"
#include "services/scenes/AbsPreloadSceneAssetsRequest.h"
#include "services/scenes/AbsSceneLogic.h"

namespace app {

// One scene change: the scene and its start-of-loading step, the assets to
// preload, how the loading screen looks, the least time the scene's share of
// the bar takes to fill (seconds) and what runs once everything is loaded.
struct LoadSceneRequest {
    LoadSceneRequest(std::shared_ptr<AbsSceneLogic> sceneLogic,
                     std::shared_ptr<AbsPreloadSceneAssetsRequest> preloadSceneAssetsRequest,
                     std::function<void()> onFinish, bool enableTip, LoadingSceneType loadingSceneType,
                     bool autoDestroyLoadingScene = true, float minTime = 0.0f, bool enableInterstitialAds = false)
        : SceneLogic(std::move(sceneLogic)),
          preloadSceneAssetsRequest(std::move(preloadSceneAssetsRequest)),
          onFinish(std::move(onFinish)),
          LoadingSceneType(loadingSceneType),
          autoDestroyLoadingScene(autoDestroyLoadingScene),
          minTime(minTime),
          enableTip(enableTip),
          enableInterstitialAds(enableInterstitialAds) {}

    // A plain change to the scene: its logic does nothing, nothing is
    // preloaded, no tips, no loading screen (the loader destroys it), no
    // least time, no advert, and nothing runs at the end. The developer
    // scenes load so.
    static LoadSceneRequest Plain(std::string sceneName) {
        return LoadSceneRequest(std::make_shared<NormalScene>(std::move(sceneName)),
                                std::make_shared<DefaultPreloadSceneAssetsRequest>(), [] {}, false,
                                LoadingSceneType::NoneDisplay, true, 0.0f, false);
    }

    std::shared_ptr<AbsSceneLogic> SceneLogic;
    std::shared_ptr<AbsPreloadSceneAssetsRequest> preloadSceneAssetsRequest;
    std::function<void()> onFinish;
    app::LoadingSceneType LoadingSceneType;
    bool autoDestroyLoadingScene;
    float minTime;
    bool enableTip;
    bool enableInterstitialAds;
};

}  // namespace app
