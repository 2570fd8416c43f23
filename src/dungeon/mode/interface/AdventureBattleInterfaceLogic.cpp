/*
 * Answers the battle screens for one dungeon row by building text keys from the row and
 * translating them through the localization service. The two exits work by dispatching popup
 * signals, and the win popup's buttons are left to a button row. The dungeon row is fixed at
 * construction, while the run's record, the config table and the entered dungeon are read afresh
 * on each call.
 */
#include "dungeon/mode/interface/AdventureBattleInterfaceLogic.h"

#include <fmt/format.h>

#include "av/localization/Localization.h"
#include "config/dungeon/Dungeon.h"
#include "config/dungeon/DungeonConfig.h"
#include "config/dungeon/DungeonEnums.h"
#include "config/enums/ScenarioDifficulty.h"
#include "config/registry/ConfigManager.h"
#include "core/NotNullReference.h"
#include "dungeon/mode/interface/AnnounceDungeonInterface.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "helpers/EnumNames.h"

namespace dungeon {

// The checks run here so that a missing service shows at construction and not at a later click.
// Two names in the errors differ from the fields: board is reported as dungeonService and
// playState as gameStaticData.
AdventureBattleInterfaceLogic::AdventureBattleInterfaceLogic(const config::Dungeon& dungeonInfo, Services services)
    : dungeonInfo_(dungeonInfo), services_(services), buttonContainer_(kWinButtonsPath, services.resources, services.scene) {
    core::NotNullReference::Check(services_.localization, "localization");
    core::NotNullReference::Check(services_.board, "dungeonService");
    core::NotNullReference::Check(services_.playState, "gameStaticData");
    core::NotNullReference::Check(services_.showWorldmapPopup, "ShowWorldmapPopupSignal");
    core::NotNullReference::Check(services_.showNodeInfoPopup, "ShowNodeInfoPopupSignal");
}

std::string AdventureBattleInterfaceLogic::Text(const std::string& key) const {
    return services_.localization->GetString(key, true);
}

// Map 3 with node order 7 gives "NODE_3_7"; a tutorial row ignores both numbers. The text check
// builds its keys with this same function, so a changed format is checked without an edit there.
std::string AdventureBattleInterfaceLogic::NodeNameKey(const config::Dungeon& dungeonInfo) {
    if (dungeonInfo.GetMode() == config::DungeonMode::TUTORIAL) return "DUNGEON_TUTORIAL_NAME";
    return fmt::format("NODE_{0}_{1}", dungeonInfo.mapId, dungeonInfo.nodeOrder);
}

// The enum value's name becomes part of the key, so renaming a difficulty also changes the text
// key that must exist.
std::string AdventureBattleInterfaceLogic::DifficultyKey(const config::Dungeon& dungeonInfo) {
    return "DIFFICULTY_" + std::string(helpers::EnumToString(dungeonInfo.GetDifficulty()));
}

std::string AdventureBattleInterfaceLogic::NodeName() const { return Text(NodeNameKey(dungeonInfo_)); }

void AdventureBattleInterfaceLogic::Instantiate() { AnnounceDungeonInterface(*services_.board, *this); }

void AdventureBattleInterfaceLogic::InstantiateButtonInWinPopup(platform::engine::SceneObject& parent) {
    buttonContainer_.Instantiate(parent);
}

void AdventureBattleInterfaceLogic::SetActiveButtonInWinPopup(bool active) { buttonContainer_.SetActive(active); }

void AdventureBattleInterfaceLogic::DungeonPausePopupExit() {
    services_.showWorldmapPopup->Dispatch(ShowWorldmapParameter{ShowWorldmapType::CurrentNode, false, 0, true});
}

// The dungeon to show is read from the play state at the click, not taken from the row this object
// holds.
void AdventureBattleInterfaceLogic::DungeonLosePopupClickExit() {
    services_.showNodeInfoPopup->Dispatch(services_.playState->GetCurrentAdventureDungeonEnter(), true);
}

std::string AdventureBattleInterfaceLogic::GetDungeonName() {
    return NodeName() + " " + Text(DifficultyKey(dungeonInfo_));
}

// The record is fetched from the blackboard at each call, so it need not exist at construction,
// but a call without it throws. Stage 2 of a dungeon with five stage ids reads "2/5" after the
// translated word; the current stage is printed as the record gives it.
std::string AdventureBattleInterfaceLogic::GetStageDesc() {
    auto* record = services_.board->GetEntry<DungeonDataManager*>(DungeonService::Keys::DUNGEON_DATA_MANAGER);
    core::NotNullReference::Check(record, "dungeonDataManager");
    return fmt::format("{0} {1}/{2}", Text("STAGE"), record->GetCurrentStage(), dungeonInfo_.stageIds.size());
}

bool AdventureBattleInterfaceLogic::EnableStartWarning() {
    return dungeonInfo_.GetMode() != config::DungeonMode::TUTORIAL;
}

// Unlike the stage line, this never insists on its data: without a config manager, a dungeon table
// or a row for the map, the main text is empty.
std::string AdventureBattleInterfaceLogic::StartWarningMainText() {
    const auto configs = services_.playState->GetConfigManager();
    const auto table = configs ? configs->GetConfig<config::DungeonConfig>() : nullptr;
    const config::MapInfo* map = table ? table->GetMapInfo(dungeonInfo_.mapId) : nullptr;
    return map ? Text(map->name) : std::string();
}

std::string AdventureBattleInterfaceLogic::StartWarningSubText() { return NodeName(); }

}  // namespace dungeon
