#pragma once

#include <memory>
#include <string>

#include "config/dungeon/raid/RaidBossConfig.h"
#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/mode/interface/WinButtonRow.h"

namespace av {
class Localization;
}

namespace dungeon {

class DungeonService;
class RaidBattleResults;
struct ShowRaidPreparationPopupSignal;
struct ShowTooltipPopupSignal;

// The battle screens' answers for a raid room: the room's name, no stage
// line, the raid's title and the room's difficulty as the start warning, no
// doubling video. Leaving from the pause popup reports a battle given up to
// the raid service and, once it answers, opens the raid's preparation popup
// (after the error tooltip when the service failed, the hero's raid
// progress then unchanged); the lose popup opens the preparation popup.
class RaidBossBattleInterfaceLogic final : public IBattleInterfaceLogic, public IDungeonInterfaceLogic {
public:
    static constexpr const char* kWinButtonsPath = "GUIPrefabs/Raid/RaidWinButtonContainer";

    // The service and the signals are shared: the raid service may answer
    // after the battle has gone.
    struct Services {
        const av::Localization* localization = nullptr;
        DungeonService* board = nullptr;
        std::shared_ptr<RaidBattleResults> raidResults;
        std::shared_ptr<ShowRaidPreparationPopupSignal> showRaidPreparationPopup;
        std::shared_ptr<ShowTooltipPopupSignal> showTooltip;
        core::ResourcesLoader* resources = nullptr;
        platform::engine::Scene* scene = nullptr;
    };

    // A missing service throws "{0} is null".
    RaidBossBattleInterfaceLogic(config::RaidBossConfig::Room roomInfo, Services services);

    void Instantiate() override;
    // Throws when the row's template is missing.
    void InstantiateButtonInWinPopup(platform::engine::SceneObject& parent) override;
    void SetActiveButtonInWinPopup(bool active) override;
    bool IsEnableWatchAdsToDoubleReward() override { return false; }
    void DungeonPausePopupExit() override;
    void DungeonLosePopupClickExit() override;
    bool WarningWhenClickExitInPopupPause() override { return true; }

    std::string GetDungeonName() override;
    std::string GetStageDesc() override { return {}; }
    bool EnableStartWarning() override { return true; }
    std::string StartWarningMainText() override;
    std::string StartWarningSubText() override;

private:
    std::string Text(const std::string& key) const;

    config::RaidBossConfig::Room roomInfo_;
    Services services_;
    WinButtonRow buttonContainer_;
};

}  // namespace dungeon
