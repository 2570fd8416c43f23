/*
 * Answers the battle screens' questions for one tower floor from a copy of the floor's row, the
 * localized texts and the battle's blackboard. Instantiate announces the object to the battle
 * interface, and the win popup's calls go straight to the button row. The stage line is worked out
 * at each call from the run's record and from definitions built out of the configuration registry.
 * The record and the configuration cache are therefore looked up when the line is asked for, not
 * at construction.
 */
#include "dungeon/mode/interface/BloodyTowerModeBattleInterfaceLogic.h"

#include <fmt/format.h>

#include "av/localization/Localization.h"
#include "battle/DungeonBlackBoardName.h"
#include "config/dungeon/Stage.h"
#include "config/dungeon/definition/DungeonDefinition.h"
#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/mode/interface/AnnounceDungeonInterface.h"
#include "dungeon/mode/paths/IBattleEnvironmentAssetsPath.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/ports/TowerPopupSignals.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonConfigCacheData.h"
#include "dungeon/scene/DungeonService.h"

namespace dungeon {

BloodyTowerModeBattleInterfaceLogic::BloodyTowerModeBattleInterfaceLogic(
    config::BloodyTowerFloorInfo bloodyTowerFloorInfo, IBattleModeLogic& battleModeLogic, Services services)
    : bloodyTowerFloorInfo_(std::move(bloodyTowerFloorInfo)),
      battleModeLogic_(battleModeLogic),
      services_(services),
      buttonContainer_(kWinButtonsPath, services.resources, services.scene) {
    // The button row has already been built here and checks its own loader and scene, so a missing
    // one of those is reported before any of these services.
    core::NotNullReference::Check(services_.localization, "localization");
    core::NotNullReference::Check(services_.board, "dungeonService");
    core::NotNullReference::Check(services_.playState, "gameStaticData");
    core::NotNullReference::Check(services_.showBloodyTowerPopup, "ShowBloodyTowerPopupSignal");
}

std::string BloodyTowerModeBattleInterfaceLogic::Text(const std::string& key) const {
    return services_.localization->GetString(key, true);
}

void BloodyTowerModeBattleInterfaceLogic::Instantiate() { AnnounceDungeonInterface(*services_.board, *this); }

void BloodyTowerModeBattleInterfaceLogic::InstantiateButtonInWinPopup(platform::engine::SceneObject& parent) {
    buttonContainer_.Instantiate(parent);
}

void BloodyTowerModeBattleInterfaceLogic::SetActiveButtonInWinPopup(bool active) { buttonContainer_.SetActive(active); }

void BloodyTowerModeBattleInterfaceLogic::DungeonPausePopupExit() { services_.showBloodyTowerPopup->Dispatch(); }

void BloodyTowerModeBattleInterfaceLogic::DungeonLosePopupClickExit() { services_.showBloodyTowerPopup->Dispatch(); }

// The name and the start warning's second line are one text, so a change to StartWarningSubText
// shows in both places.
std::string BloodyTowerModeBattleInterfaceLogic::GetDungeonName() { return StartWarningSubText(); }

int32_t BloodyTowerModeBattleInterfaceLogic::WaveCountOfStage(int32_t stageOrder) {
    const auto& stageIds = bloodyTowerFloorInfo_.stageIds;
    // Stage orders count from 1: on a floor of three stages, orders 1 to 3 pass and read indexes 0
    // to 2, while 0 and 4 throw. The check must stay ahead of the indexing below, which has no
    // bounds check of its own.
    if (stageOrder < 1 || stageOrder > static_cast<int32_t>(stageIds.size())) {
        throw core::ArgumentError(
            fmt::format("Stage order {0} is outside the floor's {1} stages", stageOrder, stageIds.size()));
    }
    const auto configs = services_.playState->GetConfigManager();
    core::NotNullReference::Check(configs, "configManager");
    // The cast yields null both for a null entry and for a cache of another class, so the check
    // below reports the two alike.
    auto* cache = dynamic_cast<DungeonConfigCacheData*>(
        services_.board->GetEntry<battle::DungeonConfigCache*>(battle::DungeonBlackBoardName::DUNGEON_CACHE_CONFIG));
    core::NotNullReference::Check(cache, "dungeonConfig");
    // The definitions belong to this call alone and are built again for the next one, using the
    // stage layout the cache holds at that moment.
    const auto definitions = battleModeLogic_.BattleEnvironmentAssetsPath()->DungeonConfigAdapter(
        *configs, cache->GetDungeonConfigInspector());
    // The order becomes a stage id, the id a table row, and the row's id the definition that knows
    // the wave count.
    const config::Stage& row =
        battleModeLogic_.GetStageInfo(stageIds[static_cast<std::size_t>(stageOrder - 1)]);
    return definitions->GetStageById(row.id).WaveCount();
}

std::string BloodyTowerModeBattleInterfaceLogic::GetStageDesc() {
    auto* record = services_.board->GetEntry<DungeonDataManager*>(DungeonService::Keys::DUNGEON_DATA_MANAGER);
    core::NotNullReference::Check(record, "dungeonDataManager");
    const int32_t waves = WaveCountOfStage(record->GetCurrentStage());
    // With the record at wave 2 and a stage of five waves, the line is the WAVE text followed by
    // "2/5".
    return fmt::format("{0} {1}/{2}", Text("WAVE"), record->GetCurrentWave(), waves);
}

std::string BloodyTowerModeBattleInterfaceLogic::StartWarningMainText() { return Text("BLOODY_TOWER_POPUP_TITLE"); }

std::string BloodyTowerModeBattleInterfaceLogic::StartWarningSubText() {
    return fmt::format("{0} {1}", Text("FLOOR"), bloodyTowerFloorInfo_.floor);
}

}  // namespace dungeon
