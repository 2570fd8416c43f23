#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/routines/Routines.h"
#include "dungeon/ui/controls/ControlLinks.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "services/loading/LoadingModeType.h"
#include "services/loading/LoadingSceneType.h"

namespace core {
class ResourcesLoader;
}
namespace config {
class ConfigManager;
}
namespace av {
class Localization;
}

namespace app {

class InterstitialGate;
class LoadingSceneCharacterControl;

// The loading screen of the scene "LoadingScene": the bar with its
// percentage, one of three looks, a layout per game mode, a random tip and,
// when asked, a countdown before an interstitial advert. It outlives the
// scene changes until it is destroyed, which ends the game's loading state.
class LoadingSceneView final : public platform::engine::Component {
public:
    static constexpr const char* kArenaTemplatePath = "GUIPrefabs/Loading/loading_scene_arena";
    static constexpr const char* kBackgroundFolder = "GUITextures/Loading/";
    static constexpr const char* kDailyChallengeBackground = "GUITextures/Loading/loading_screen_demon";

    // What the screen reads; any may be null (no tips, no advert, no
    // pictures), and each must outlive the screen.
    struct Services {
        core::ResourcesLoader* resources = nullptr;
        std::shared_ptr<config::ConfigManager> configs;
        const av::Localization* texts = nullptr;
        // Unavailable when null.
        InterstitialGate* interstitialGate = nullptr;
        // The analytics event of an interstitial shown here; may throw.
        std::function<void()> sendInterstitialShown;
        // Seeds the screen's own generator of random picks.
        int64_t tickCount = 0;
    };

    // Set in the scene, by path below the screen's object.
    platform::engine::ObjectHandle lb_tip;
    platform::engine::ObjectHandle lb_title;
    platform::engine::ObjectHandle interstitialCountdownLabel;
    platform::engine::ObjectHandle lb_adsCountdownProgress;
    platform::engine::ObjectHandle ProgressBar;
    platform::engine::ObjectHandle adsCountdownProgresssBar;
    platform::engine::ObjectHandle text;
    platform::engine::ObjectHandle bg;
    platform::engine::ObjectHandle camera3d;
    platform::engine::ObjectHandle container;
    platform::engine::ObjectHandle container3d;
    platform::engine::ObjectHandle modelRoot;
    platform::engine::ObjectHandle staticContainer;
    platform::engine::ObjectHandle titleContainer;
    dungeon::ControlLinks links;

    // The group pictured, picked at random from 1 to 4 when enableRandom.
    int32_t groupId = 1;
    bool enableRandom = true;

    LoadingSceneView();
    ~LoadingSceneView() override;

    void Use(Services services);

    void UpdateProgressBar(float progress);
    void Active(LoadingSceneType loadingSceneType, app::LoadingModeType loadingModeType);
    void EnableTip();
    void EnableInterstitialAds() { interstitialAdsEnable = true; }
    bool IsFinishAds() const { return isFinishAds; }
    // Destroys the screen's object; the game's loading state ends at once.
    void ForceDestroy();
    void PauseDefaultProgressBar();
    void ContinueDefaultProgressBar();
    void CountdownToShowInterstitialAds();
    core::Routine Countdown(float seconds, std::function<void(float remaining)> tick);
    void SendMetricIntersAdsShow();

    app::LoadingModeType LoadingModeType() const { return loadingModeType; }
    // Null before the screen's object is built.
    LoadingSceneCharacterControl* Character() const { return loadingSceneCharacter.get(); }

private:
    void Awake() override;
    void OnDestroy() override;

    void ShowModel(app::LoadingModeType layout);
    void SetBackground(const std::string& path);
    void OnAdsCompleted(bool shown);
    void StopCountdown();

    Services services;
    platform::engine::Random random;
    std::unique_ptr<LoadingSceneCharacterControl> loadingSceneCharacter;
    bool interstitialAdsEnable = false;
    bool isFinishAds = true;
    // The game's loading state ended with this screen.
    bool loadingStateEnded = false;
    app::LoadingModeType loadingModeType = app::LoadingModeType::Normal;
    core::RoutineHandle countdown;
};

}  // namespace app
