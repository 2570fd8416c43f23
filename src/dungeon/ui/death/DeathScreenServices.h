#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "av/sound/UISfx.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"

namespace av {
class SoundManager;
}
namespace core {
class ResourcesLoader;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
}

namespace dungeon {

class HellModeLoss;
class DungeonDataManager;
class GameStaticData;
class IBattleModeLogic;
class LoseGuideAdvice;
class TutorialManager;
class VideoPointPurchases;
struct CheckAndLoadMainSceneSignal;
struct LoseBattleSignal;
struct MainCharacterResurrectionSuccessSignal;
struct PauseDungeonTimeSignal;
struct ShowConfirmPopupSignal;
struct ShowDungeonDeathPenaltyPopupSignal;
struct ShowEquipmentPopupSignal;
struct ShowFirstTimePurchasePopupSignal;
struct ShowMainScenePopupSignal;
struct ShowSettingPopupSignal;
struct ShowShopPopupSignal;
struct ShowSkillTreePopupSignal;
struct ShowTooltipPopupSignal;
struct WatchVodRetainResourcesSignal;
class SceneLoader;

// What the lose, resurrection, pause and pickup popups use of the battle and
// of the application, read from the battle scene's binder when a popup
// wakes; each is null where the binder lacks it, and the popups do nothing
// for a missing one. What the lose guide uses once the battle is left (the
// tutorial, the scene loader and the screens it opens) is shared, so it
// outlives the battle's context whichever context bound it.
struct DeathScreenServices {
    av::SoundManager* sounds = nullptr;
    core::ResourcesLoader* resources = nullptr;
    IBattleModeLogic* battleModeLogic = nullptr;
    GameStaticData* playState = nullptr;
    DungeonDataManager* record = nullptr;
    // The hell difficulty's record; null in modes without it.
    HellModeLoss* deathPenalty = nullptr;
    std::shared_ptr<TutorialManager> tutorial;
    std::shared_ptr<SceneLoader> sceneLoader;
    VideoPointPurchases* videoPoints = nullptr;
    LoseGuideAdvice* guideAdvice = nullptr;
    // The popup cameras of the battle scene.
    std::optional<PopupServices> popups;

    ShowTooltipPopupSignal* tooltip = nullptr;
    ShowConfirmPopupSignal* confirm = nullptr;
    CheckAndLoadMainSceneSignal* checkAndLoadMainScene = nullptr;
    std::shared_ptr<ShowMainScenePopupSignal> showMainScenePopup;
    std::shared_ptr<ShowSkillTreePopupSignal> showSkillTreePopup;
    std::shared_ptr<ShowEquipmentPopupSignal> showEquipmentPopup;
    std::shared_ptr<ShowShopPopupSignal> showShopPopup;
    std::shared_ptr<ShowFirstTimePurchasePopupSignal> showFirstTimePurchasePopup;
    ShowDungeonDeathPenaltyPopupSignal* showDeathPenaltyPopup = nullptr;
    ShowSettingPopupSignal* showSettingPopup = nullptr;
    MainCharacterResurrectionSuccessSignal* resurrectionSuccess = nullptr;
    LoseBattleSignal* loseBattle = nullptr;
    PauseDungeonTimeSignal* pauseDungeonTime = nullptr;
    WatchVodRetainResourcesSignal* watchVodRetainResources = nullptr;

    static DeathScreenServices Of(const platform::inject::InjectionBinder& binder);

    // The run's hero; null without a mode.
    const userdata::MainCharacterData* Hero() const;
    // The game configuration's resurrection price in video points.
    int32_t ResurrectionCost() const;
    // The hero's video points now; 0 without the purchases service.
    int32_t CurrentVideoPoint() const;
    void Play(av::UISfx sound) const;
    void Tooltip(const std::string& message) const;
};

}  // namespace dungeon
