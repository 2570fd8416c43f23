#pragma once

#include <string>

#include "config/dungeon/tower/BloodyTowerConfig.h"
#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/mode/interface/WinButtonRow.h"

namespace av {
class Localization;
}

namespace dungeon {

class DungeonService;
class GameStaticData;
class IBattleModeLogic;
struct ShowBloodyTowerPopupSignal;

// The battle screens' answers for a tower floor: the floor as the name, the
// wave line "WAVE w/n" of the floor's current stage, the tower's title and
// the floor as the start warning, no doubling video, and the tower popup as
// the way out from the pause and the lose popups.
class BloodyTowerModeBattleInterfaceLogic final : public IBattleInterfaceLogic, public IDungeonInterfaceLogic {
public:
    static constexpr const char* kWinButtonsPath = "GUIPrefabs/Dungeon/BloodyTowerWinButtonContainer";

    struct Services {
        const av::Localization* localization = nullptr;
        // The battle's blackboard: the run's record, signal manager and
        // configuration cache.
        DungeonService* board = nullptr;
        // The configuration registry the floor's definitions are built from.
        GameStaticData* playState = nullptr;
        ShowBloodyTowerPopupSignal* showBloodyTowerPopup = nullptr;
        core::ResourcesLoader* resources = nullptr;
        platform::engine::Scene* scene = nullptr;
    };

    // A missing service throws "{0} is null". The mode logic owns this logic
    // and outlives it.
    BloodyTowerModeBattleInterfaceLogic(config::BloodyTowerFloorInfo bloodyTowerFloorInfo,
                                        IBattleModeLogic& battleModeLogic, Services services);

    void Instantiate() override;
    // Throws when the row's template is missing.
    void InstantiateButtonInWinPopup(platform::engine::SceneObject& parent) override;
    void SetActiveButtonInWinPopup(bool active) override;
    bool IsEnableWatchAdsToDoubleReward() override { return false; }
    void DungeonPausePopupExit() override;
    void DungeonLosePopupClickExit() override;
    bool WarningWhenClickExitInPopupPause() override { return true; }

    std::string GetDungeonName() override;
    // Throws core::NullReferenceError without the run's record, registry or
    // configuration cache, core::ArgumentError for a stage outside the floor.
    std::string GetStageDesc() override;
    bool EnableStartWarning() override { return true; }
    std::string StartWarningMainText() override;
    std::string StartWarningSubText() override;

private:
    std::string Text(const std::string& key) const;
    int32_t WaveCountOfStage(int32_t stageOrder);

    config::BloodyTowerFloorInfo bloodyTowerFloorInfo_;
    IBattleModeLogic& battleModeLogic_;
    Services services_;
    WinButtonRow buttonContainer_;
};

}  // namespace dungeon
