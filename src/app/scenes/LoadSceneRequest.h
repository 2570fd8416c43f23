#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "app/loading/LoadingSceneType.h"
#include "app/scenes/AbsPreloadSceneAssetsRequest.h"
#include "app/scenes/AbsSceneLogic.h"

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
