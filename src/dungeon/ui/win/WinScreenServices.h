#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace av {
class SoundManager;
}
namespace config {
class ConfigManager;
}
namespace core {
class ResourcesLoader;
class RoutineRunner;
}  // namespace core
namespace platform::engine {
class SceneObject;
}
namespace platform::inject {
class InjectionBinder;
}
namespace skills {
class HackToolsForEffector;
}
namespace userdata {
class MainCharacterData;
}

namespace dungeon {

class FeatureUnlocks;
class GameStaticData;
class HeroInventory;
class IBattleModeLogic;
class RewardedVideoAvailability;
class SceneLoader;
class TutorialManager;
class VideoPointPurchases;
struct CheckAndLoadMainSceneSignal;
struct ReceiveX2ItemSignal;
struct ShowEquipmentPopupSignal;
struct ShowMainScenePopupSignal;
struct ShowMasteryPopupSignal;
struct ShowSkillTreePopupSignal;
struct WatchVodGainBonusItemSignal;

// What the win screens use of the battle and of the application, fetched
// from the battle scene's binder; each is null where the binder lacks it,
// and every screen copes with a missing one (nothing is played, asked or
// raised for it).
struct WinScreenServices {
    core::ResourcesLoader* resources = nullptr;
    av::SoundManager* sounds = nullptr;
    // The shared runner of routines that outlive a hidden screen.
    core::RoutineRunner* routines = nullptr;
    IBattleModeLogic* battleModeLogic = nullptr;
    GameStaticData* playState = nullptr;
    TutorialManager* tutorial = nullptr;
    SceneLoader* sceneLoader = nullptr;
    skills::HackToolsForEffector* effectPaths = nullptr;
    FeatureUnlocks* features = nullptr;
    VideoPointPurchases* videoPoints = nullptr;
    // The hero's worn equipment, which new pieces are compared with.
    HeroInventory* inventory = nullptr;
    RewardedVideoAvailability* rewardedVideos = nullptr;
    CheckAndLoadMainSceneSignal* checkAndLoadMainScene = nullptr;
    ShowMainScenePopupSignal* showMainScenePopup = nullptr;
    ShowSkillTreePopupSignal* showSkillTreePopup = nullptr;
    ShowEquipmentPopupSignal* showEquipmentPopup = nullptr;
    ShowMasteryPopupSignal* showMasteryPopup = nullptr;
    WatchVodGainBonusItemSignal* watchVodGainBonusItem = nullptr;
    ReceiveX2ItemSignal* receiveX2Item = nullptr;
    // Places an effect of the battle's effect table at the hero; empty
    // outside a battle.
    std::function<void(const std::string& path)> spawnEffectAtHero;

    static WinScreenServices Of(const platform::inject::InjectionBinder& binder);

    // The run's hero; null without a mode.
    const userdata::MainCharacterData* Hero() const;
    std::shared_ptr<config::ConfigManager> Configs() const;
    // Plays an interface sound; nothing without sounds.
    void Play(int32_t uiSfx) const;
    // Makes the template under the parent, on the parent's layer; null
    // (after logging) without resources or when it cannot be made.
    platform::engine::SceneObject* Make(const std::string& path, platform::engine::SceneObject& parent) const;
    // Makes the interface effect of the effect table under the parent, drawn
    // depthOffset above it, and plays it; nothing (after logging) when the
    // effect cannot be made.
    void AttachInterfaceEffect(int32_t effectPathIndex, platform::engine::SceneObject& parent,
                               int depthOffset) const;

    // The ways out to the main scene: each loads it, then runs `then`, shows
    // the hub or opens a screen over it. False, with nothing done, without a
    // way back (logged) or while a scene is already loading.
    bool LoadMainSceneThen(std::function<void()> then) const;
    bool BackToHub() const;
    bool OpenSkillTree() const;
    bool OpenEquipment() const;
    bool OpenMastery() const;
};

}  // namespace dungeon
