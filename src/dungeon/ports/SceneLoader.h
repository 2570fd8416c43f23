#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace dungeon {

class IBattleModeLogic;

// What the loading screen shows while a scene loads.
enum class LoadingSceneType { NoneDisplay = 0, Static = 1, Model = 2 };

// A battle to load behind the loading screen: the battle scene of the mode,
// whose context starts with the seed once the scene is active.
struct LoadBattleSceneRequest {
    std::string sceneName;
    std::shared_ptr<IBattleModeLogic> battleModeLogic;
    int32_t battleSeed = 0;
    std::function<void()> onFinish;
    bool enableTip = true;
    LoadingSceneType loadingSceneType = LoadingSceneType::Model;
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
    virtual void LoadBattleScene(LoadBattleSceneRequest request) = 0;
    // Destroys the loading screen at once when one is shown.
    virtual void ForceDestroyLoadingScreen() = 0;
    virtual bool IsLoadingScreenShown() const = 0;
    virtual const std::string& CurrentSceneName() const = 0;
    // A battle that cannot be set up: the loading screen goes, the player is
    // shown the message and taken back to the main scene.
    virtual void LeaveWithError(const std::string& message) = 0;
};

}  // namespace dungeon
