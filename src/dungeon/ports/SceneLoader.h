#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dungeon {

// What the loading screen shows while a scene loads.
enum class LoadingSceneType { NoneDisplay = 0, Static = 1, Model = 2 };

// The logic of a scene being loaded.
class SceneLogic {
public:
    virtual ~SceneLogic() = default;

    virtual const std::string& SceneName() const = 0;
    // Run by the loader once, as loading starts.
    virtual void OnStartLoad() = 0;
    // Builds the scene's root objects from its own scene file; run by the
    // loader after the step. Throws with a message naming what is missing.
    virtual void LoadDirect() = 0;
    // Destroys the scene's root objects, as the next scene replaces it.
    virtual void Unload() = 0;
};

// Assets the loader loads before the scene opens.
struct PreloadSceneAssetsRequest {
    std::vector<std::string> paths;
};

// A preload request with nothing to preload.
inline PreloadSceneAssetsRequest DefaultPreloadSceneAssetsRequest() { return {}; }

struct LoadSceneRequest {
    std::shared_ptr<SceneLogic> sceneLogic;
    PreloadSceneAssetsRequest preloadSceneAssetsRequest;
    std::function<void()> onFinish;
    bool enableTip = true;
    LoadingSceneType showLoadingScene = LoadingSceneType::Static;
    // Off: the loading screen stays until someone destroys it.
    bool autoDestroyLoadingScene = true;
    // Seconds.
    float minTime = 0.0f;
    bool enableInterstitialAds = false;
};

// The application's scene loader with its loading screen.
class SceneLoader {
public:
    virtual ~SceneLoader() = default;

    // While a scene is loading, logs "Is in loading scene" and ignores the
    // request.
    virtual void LoadScene(LoadSceneRequest request) = 0;
    // Destroys the loading screen at once when one is shown.
    virtual void ForceDestroyLoadingScreen() = 0;
    virtual bool IsLoadingScreenShown() const = 0;
    virtual const std::string& CurrentSceneName() const = 0;
    // A battle that cannot be set up: the loading screen goes, the player is
    // shown the message and taken back to the main scene.
    virtual void LeaveWithError(const std::string& message) = 0;
};

}  // namespace dungeon
