#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/routines/Routines.h"
#include "dungeon/ports/SceneLoader.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "services/loading/LoadingModeType.h"
#include "services/scenes/LoadSceneRequest.h"

namespace core {
class ResourcesLoader;
}
namespace platform::engine {
class SceneManager;
class TimeSource;
}  // namespace platform::engine
namespace platform::inject {
class InjectionBinder;
}

namespace app {

class InterstitialGate;
class LoadingSceneView;

// Moves the game from one scene to another behind the loading screen, one
// request at a time: it stops what belongs to the scene left, shows
// "LoadingScene", loads the target scene while the bar advances (40 % of
// it), activates it, preloads the request's assets one after the other (the
// other 60 %) and calls the request back 0.02 s later. The loading flag of
// the play state is the guard: set as a load starts, cleared when its
// loading screen goes.
//
// A load that cannot go on (a scene that cannot be read or built, a loading
// scene without its screen, a preload that fails) ends in an error: the
// loading screen goes, the error dialog names what failed, and a battle goes
// back to the main scene. Main thread only.
class SceneLoader final : public dungeon::SceneLoader {
public:
    static constexpr float SCENE_PERCENTAGE = 0.4f;
    static constexpr float ASSETS_PERCENTAGE = 0.6f;
    static constexpr const char* kLoadingScene = "LoadingScene";
    static constexpr const char* kMainScene = "Main";

    // Each must outlive the loader; the binder (the application's) gives,
    // when bound, the sound manager, the time-scale signal, the error
    // dialog's signal and the application's context. The interstitial gate
    // may be null: no advert is ever available then.
    struct Services {
        platform::engine::SceneManager* scenes = nullptr;
        core::ResourcesLoader* resources = nullptr;
        const platform::engine::TimeSource* time = nullptr;
        platform::inject::InjectionBinder* application = nullptr;
        InterstitialGate* interstitialGate = nullptr;
    };

    explicit SceneLoader(Services services);
    ~SceneLoader() override;
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // Starts the scene change and returns; while another one is going on,
    // logs "Is in loading scene" and drops the request. A request without a
    // scene logic is dropped with an error.
    void LoadScene(LoadSceneRequest request);

    // The battle's port: a BattleScene for the request's mode and seed.
    void LoadBattleScene(dungeon::LoadBattleSceneRequest request) override;
    void ForceDestroyLoadingScreen() override;
    bool IsLoadingScreenShown() const override;
    const std::string& CurrentSceneName() const override;
    void LeaveWithError(const std::string& message) override;

    float CurProgress() const { return curProgress; }
    // Null when no loading screen is up.
    LoadingSceneView* LoadingScreen() const;
    // The request in progress, kept after it ends.
    const std::optional<LoadSceneRequest>& CurrentRequest() const { return currentRequest; }
    // The errors loads ended in, oldest first.
    const std::vector<std::string>& Errors() const { return errors; }

private:
    core::Routine LoadLoadingScene(uint64_t load, LoadingModeType layout);
    core::Routine DelayInvokeFinish(uint64_t load);
    void DoPreloadSceneAssets(uint64_t load);
    void ReportScene(float shown);
    void ReportAssets(float progress);
    void AddProgress(float delta);
    // Ends the load in progress with the error; a battle's goes back to the
    // main scene.
    void Fail(const std::string& message);
    void EndWithError(const std::string& message, bool backToMainScene);
    bool IsCurrent(uint64_t load) const { return load == loadCount; }

    Services services;
    float curProgress = 0.0f;
    float sceneReported = 0.0f;
    float assetsReported = 0.0f;
    platform::engine::ObjectHandle loadingSceneView;
    std::optional<LoadSceneRequest> currentRequest;
    // Counts the loads started: answers of an abandoned load are ignored.
    uint64_t loadCount = 0;
    std::vector<std::string> errors;
};

}  // namespace app
