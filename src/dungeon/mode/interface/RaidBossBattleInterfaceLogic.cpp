/*
 * Answers the battle screens' questions for one raid room, building localization keys from the
 * room's row. Instantiate announces the object to the battle interface, and the win popup's calls
 * pass to the button row. The two exits differ: the pause exit reports the battle and leaves the
 * preparation popup to a callback, while the lose exit dispatches that popup at once and sends no
 * report from here.
 */
#include "dungeon/mode/interface/RaidBossBattleInterfaceLogic.h"

#include <fmt/format.h>

#include "av/localization/Localization.h"
#include "core/NotNullReference.h"
#include "dungeon/mode/interface/AnnounceDungeonInterface.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/RaidBattleResultsPort.h"
#include "dungeon/raid/RaidResultReport.h"
#include "dungeon/scene/DungeonService.h"

namespace dungeon {

// The parameter is moved from before the button row is built, so the row reads services_ instead.
// This relies on services_ being declared ahead of buttonContainer_ in the class.
RaidBossBattleInterfaceLogic::RaidBossBattleInterfaceLogic(config::RaidBossConfig::Room roomInfo, Services services)
    : roomInfo_(std::move(roomInfo)),
      services_(std::move(services)),
      buttonContainer_(kWinButtonsPath, services_.resources, services_.scene) {
    core::NotNullReference::Check(services_.localization, "localization");
    core::NotNullReference::Check(services_.board, "dungeonService");
    core::NotNullReference::Check(services_.raidResults, "RaidBattleResults");
    core::NotNullReference::Check(services_.showRaidPreparationPopup, "ShowRaidPreparationPopupSignal");
    core::NotNullReference::Check(services_.showTooltip, "ShowTooltipPopupSignal");
}

std::string RaidBossBattleInterfaceLogic::Text(const std::string& key) const {
    return services_.localization->GetString(key, true);
}

void RaidBossBattleInterfaceLogic::Instantiate() { AnnounceDungeonInterface(*services_.board, *this); }

void RaidBossBattleInterfaceLogic::InstantiateButtonInWinPopup(platform::engine::SceneObject& parent) {
    buttonContainer_.Instantiate(parent);
}

void RaidBossBattleInterfaceLogic::SetActiveButtonInWinPopup(bool active) { buttonContainer_.SetActive(active); }

void RaidBossBattleInterfaceLogic::DungeonPausePopupExit() {
    // The callback captures its own shared pointer to the signal and not this object, so it can
    // still run after the logic is destroyed.
    ReportRaidBattleResult(services_.raidResults, services_.showTooltip, roomInfo_.GetDifficulty(), false,
                           [preparation = services_.showRaidPreparationPopup] { preparation->Dispatch(); });
}

void RaidBossBattleInterfaceLogic::DungeonLosePopupClickExit() { services_.showRaidPreparationPopup->Dispatch(); }

std::string RaidBossBattleInterfaceLogic::GetDungeonName() {
    // A room whose mapId prints as 2 and difficulty as 1 looks up "RAID_ROOM_2_1".
    return Text(fmt::format("RAID_ROOM_{0}_{1}", roomInfo_.mapId, roomInfo_.difficulty));
}

std::string RaidBossBattleInterfaceLogic::StartWarningMainText() { return Text("RAID_BOSS_POPUP_TITLE"); }

std::string RaidBossBattleInterfaceLogic::StartWarningSubText() {
    // This key leaves out the map, so rooms of equal difficulty on different maps share one text.
    return Text(fmt::format("RAID_ROOM_{0}", roomInfo_.difficulty));
}

}  // namespace dungeon
