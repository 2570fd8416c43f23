/*
 * Turns stage and wave events into changes of the run's record and signals to the rest of the
 * dungeon. The commands for entering a stage and changing the wave write the record first and
 * dispatch afterwards, so a listener that reads the record finds the new values. The clear command
 * touches no record and only passes the event on.
 */
#include "dungeon/commands/StageEventCmds.h"

#include <fmt/format.h>

#include "config/dungeon/IDungeonInfo.h"
#include "config/dungeon/Stage.h"
#include "core/Errors.h"
#include "core/NotNullReference.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/TutorialManager.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/signals/CorpseSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

namespace {

// Read while a command is being built, so the record must be on the board by then; a null entry
// makes the constructor that receives it throw.
DungeonDataManager* RunRecordOf(const platform::inject::InjectionBinder& binder) {
    return binder.Get<DungeonService>()->GetEntry<DungeonDataManager*>(DungeonService::Keys::DUNGEON_DATA_MANAGER);
}

}  // namespace

OnEnterDungeonStageCmd::OnEnterDungeonStageCmd(Services services) : services_(services) {
    core::NotNullReference::Check(services_.battleModeLogic, "battleModeLogic");
    core::NotNullReference::Check(services_.dataManager, "DungeonDataManager");
    core::NotNullReference::Check(services_.enterStageSuccess, "OnEnterDungeonStageSuccessSignal");
}

OnEnterDungeonStageCmd::OnEnterDungeonStageCmd(const platform::inject::InjectionBinder& binder)
    : OnEnterDungeonStageCmd(Services{binder.Get<IBattleModeLogic>().get(), RunRecordOf(binder),
                                      binder.Get<OnEnterDungeonStageSuccessSignal>().get(),
                                      binder.TryGet<TutorialManager>().get()}) {}

void OnEnterDungeonStageCmd::Execute(int32_t stageOrder) {
    const auto& stageIds = services_.battleModeLogic->CurrentlyEnterDungeonInfo().stageIds;
    // Tested before anything changes, so a refused order leaves the record as it was. Orders count
    // from 1 and the list from 0: with 3 stages, order 3 reads index 2, while 0 and 4 throw.
    if (stageOrder < 1 || stageOrder > static_cast<int32_t>(stageIds.size())) {
        throw core::ArgumentError(
            fmt::format("Stage order {0} is outside the dungeon's {1} stages", stageOrder, stageIds.size()));
    }
    const config::Stage& stage =
        services_.battleModeLogic->GetStageInfo(stageIds[static_cast<std::size_t>(stageOrder - 1)]);
    // A stage without goals hands over an empty list instead of skipping the update.
    services_.dataManager->GetDungeonObjectiveManager().UpdateListGoal(stage.goals.value_or(std::vector<std::string>{}));
    services_.dataManager->SetCurrentStage(stageOrder);
    services_.enterStageSuccess->Dispatch();
    if (services_.tutorial) services_.tutorial->Dispatch(TutorialKey::ENTER_STAGE);
}

OnDungeonStageClearCmd::OnDungeonStageClearCmd(Services services) : services_(services) {
    core::NotNullReference::Check(services_.clearAllCorpse, "ClearAllCoprseSignal");
}

OnDungeonStageClearCmd::OnDungeonStageClearCmd(const platform::inject::InjectionBinder& binder)
    : OnDungeonStageClearCmd(
          Services{binder.Get<ClearAllCoprseSignal>().get(), binder.TryGet<TutorialManager>().get()}) {}

// The stage order is ignored: clearing any stage does the same.
void OnDungeonStageClearCmd::Execute(int32_t) {
    services_.clearAllCorpse->Dispatch();
    if (services_.tutorial) services_.tutorial->Dispatch(TutorialKey::CLEAR_STAGE);
}

ChangeDungeonWaveCmd::ChangeDungeonWaveCmd(Services services) : services_(services) {
    core::NotNullReference::Check(services_.dataManager, "DungeonDataManager");
    core::NotNullReference::Check(services_.onChangeDungeonWave, "OnChangeDungeonWaveSignal");
}

ChangeDungeonWaveCmd::ChangeDungeonWaveCmd(const platform::inject::InjectionBinder& binder)
    : ChangeDungeonWaveCmd(Services{RunRecordOf(binder), binder.Get<OnChangeDungeonWaveSignal>().get()}) {}

// The wave is stored and sent on as given, with no range check here.
void ChangeDungeonWaveCmd::Execute(int32_t wave) {
    services_.dataManager->SetCurrentWave(wave);
    services_.onChangeDungeonWave->Dispatch(wave);
}

}  // namespace dungeon
