#pragma once

#include <string>

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "dungeon/mode/BattleModeParts.h"
#include "dungeon/mode/interface/WinButtonRow.h"

namespace av {
class Localization;
}

namespace dungeon {

class DungeonService;
class LiveEventAvailability;
struct ShowDailyChallengePopupSignal;
struct ShowMainDemonPopupSignal;

// The battle screens' answers for the daily challenge: no name and no start
// warning, the round line "ROUND s/n", no doubling video. Leaving from the
// pause popup opens the demon invasion's popup while only the invasion runs
// and the daily challenge's popup otherwise (also with neither event, so the
// player is never left on the battle screen); the lose popup always leads to
// the daily challenge's popup.
class DailyChallengeBattleInterfaceLogic final : public IBattleInterfaceLogic, public IDungeonInterfaceLogic {
public:
    static constexpr const char* kWinButtonsPath = "GUIPrefabs/Challenge/ChallengeWinButtonContainer";

    struct Services {
        const av::Localization* localization = nullptr;
        DungeonService* board = nullptr;
        LiveEventAvailability* liveEvents = nullptr;
        ShowDailyChallengePopupSignal* showDailyChallengePopup = nullptr;
        ShowMainDemonPopupSignal* showMainDemonPopup = nullptr;
        core::ResourcesLoader* resources = nullptr;
        platform::engine::Scene* scene = nullptr;
    };

    // A missing service throws "{0} is null".
    DailyChallengeBattleInterfaceLogic(config::DailyChallengeConfig::Dungeon dungeon, Services services);

    void Instantiate() override;
    void InstantiateButtonInWinPopup(platform::engine::SceneObject& parent) override;
    void SetActiveButtonInWinPopup(bool active) override;
    bool IsEnableWatchAdsToDoubleReward() override { return false; }
    void DungeonPausePopupExit() override;
    void DungeonLosePopupClickExit() override;
    bool WarningWhenClickExitInPopupPause() override { return true; }

    std::string GetDungeonName() override { return {}; }
    std::string GetStageDesc() override;
    bool EnableStartWarning() override { return false; }
    std::string StartWarningMainText() override { return "TEST WARNING MAIN"; }
    std::string StartWarningSubText() override { return "TEST WARNING SUB"; }

private:
    config::DailyChallengeConfig::Dungeon dungeon_;
    Services services_;
    WinButtonRow buttonContainer_;
};

}  // namespace dungeon
