/*
 * Ends a trial by turning its outcome into signals for the popups. A win reads the run's record
 * from the board, builds the win parameter and the cinematic data from it and dispatches two
 * signals; a loss dispatches one. The signals and the board are borrowed pointers, checked at
 * construction and used later without a test.
 */
#include "dungeon/modes/trial/TrialEndLogics.h"

#include "core/NotNullReference.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/run/DungeonWinCinematicData.h"
#include "dungeon/run/DungeonWinParameter.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/DungeonSignalParameters.h"
#include "dungeon/signals/WinSignals.h"

namespace dungeon {

namespace {

// Looked up at the time of the win, so the record need not be on the board when the win logic is
// built.
DungeonDataManager& RecordOf(const DungeonService& board) {
    auto* record = board.GetEntry<DungeonDataManager*>(DungeonService::Keys::DUNGEON_DATA_MANAGER);
    core::NotNullReference::Check(record, "DungeonDataManager");
    return *record;
}

}  // namespace

OnCharacterTestWinLogic::OnCharacterTestWinLogic(Services services) : services(services) {
    core::NotNullReference::Check(services.board, "dungeonService");
    core::NotNullReference::Check(services.setEnableWarningMask, "SetEnableWarningMaskSignal");
    core::NotNullReference::Check(services.showDungeonWinEffect, "ShowDungeonWinEffectSignal");
}

DungeonWinParameter OnCharacterTestWinLogic::GenerateDungeonWinParameter() {
    return RecordOf(*services.board).GenerateWinParameter();
}

void OnCharacterTestWinLogic::OnExcute() {
    // The parameter comes first because the cinematic data is made from it; the effect signal then
    // carries both.
    auto won = std::make_shared<DungeonWinParameter>(GenerateDungeonWinParameter());
    auto cinematic = std::make_shared<const DungeonWinCinematicData>(RecordOf(*services.board), *won);
    services.setEnableWarningMask->Dispatch(false);
    services.showDungeonWinEffect->Dispatch(won, cinematic);
}

OnCharacterTestLoseLogic::OnCharacterTestLoseLogic(ShowDungeonLosePopupSignal* showDungeonLosePopup)
    : showDungeonLosePopup(showDungeonLosePopup) {
    core::NotNullReference::Check(showDungeonLosePopup, "ShowDungeonLosePopupSignal");
}

void OnCharacterTestLoseLogic::OnExcute(Metric&, config::ConfigManager&, battle::DungeonLoseReason reason) {
    // The reason is passed on unchanged; the metric and the tables that the interface hands over
    // are not needed here.
    showDungeonLosePopup->Dispatch(ShowDungeonLosePopupParameters{reason, true});
}

}  // namespace dungeon
