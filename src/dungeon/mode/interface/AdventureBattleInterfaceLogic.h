#pragma once

#include <string>

#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/mode/interface/WinButtonRow.h"

namespace av {
class Localization;
}
namespace config {
class Dungeon;
}

namespace dungeon {

class DungeonService;
class GameStaticData;
struct ShowNodeInfoPopupSignal;
struct ShowWorldmapPopupSignal;

// The battle screens' answers for an adventure node (and the tutorial
// dungeon, a row of mode TUTORIAL): the node and difficulty as the name, the
// stage line "STAGE s/n", the world map's name and the node's as the start
// warning (none in the tutorial), the doubling video on the win popup, and
// the world map or the node's popup as the ways out.
class AdventureBattleInterfaceLogic final : public IBattleInterfaceLogic, public IDungeonInterfaceLogic {
public:
    static constexpr const char* kWinButtonsPath = "GUIPrefabs/Dungeon/AdventureWinButtonContainer";

    struct Services {
        const av::Localization* localization = nullptr;
        // The battle's blackboard: the run's record and signal manager.
        DungeonService* board = nullptr;
        GameStaticData* playState = nullptr;
        ShowWorldmapPopupSignal* showWorldmapPopup = nullptr;
        ShowNodeInfoPopupSignal* showNodeInfoPopup = nullptr;
        // The win popup's button row is made from the built-in resources.
        core::ResourcesLoader* resources = nullptr;
        platform::engine::Scene* scene = nullptr;
    };

    // A missing service throws "{0} is null". The row must outlive the logic.
    AdventureBattleInterfaceLogic(const config::Dungeon& dungeonInfo, Services services);

    // The text key of the node's name: "NODE_<map>_<order>", or the tutorial
    // dungeon's name.
    static std::string NodeNameKey(const config::Dungeon& dungeonInfo);
    // The text key of the difficulty shown after the node's name.
    static std::string DifficultyKey(const config::Dungeon& dungeonInfo);

    void Instantiate() override;
    // Throws when the row's template is missing.
    void InstantiateButtonInWinPopup(platform::engine::SceneObject& parent) override;
    // Shows or hides the row made for the win popup.
    void SetActiveButtonInWinPopup(bool active) override;
    bool IsEnableWatchAdsToDoubleReward() override { return true; }
    void DungeonPausePopupExit() override;
    void DungeonLosePopupClickExit() override;
    bool WarningWhenClickExitInPopupPause() override { return true; }

    std::string GetDungeonName() override;
    std::string GetStageDesc() override;
    bool EnableStartWarning() override;
    std::string StartWarningMainText() override;
    std::string StartWarningSubText() override;

private:
    std::string Text(const std::string& key) const;
    std::string NodeName() const;

    const config::Dungeon& dungeonInfo_;
    Services services_;
    WinButtonRow buttonContainer_;
};

}  // namespace dungeon
