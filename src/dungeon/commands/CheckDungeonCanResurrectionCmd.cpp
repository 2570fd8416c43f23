/*
 * Decides what follows the hero's death by dispatching exactly one of two signals, the
 * resurrection offer or the loss. The answer combines the mode's rule with the run's data manager,
 * which is read from the board at that moment. Nothing is spent here: the command only asks
 * whether a resurrection is left.
 */
#include "dungeon/commands/CheckDungeonCanResurrectionCmd.h"

#include "battle/DungeonLoseReason.h"
#include "battle/DungeonBlackBoardName.h"
#include "core/BlackBoard.h"
#include "core/NotNullReference.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/run/DungeonDataManager.h"
#include "dungeon/signals/DeathSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

// The checks run in this order and the first null one throws, so the exception names one service
// even when several are missing.
CheckDungeonCanResurrectionCmd::CheckDungeonCanResurrectionCmd(Services services) : services(services) {
    core::NotNullReference::Check(services.showResurrectionPopupSignal, "ShowdDungeonResurrectionPopupSignal");
    core::NotNullReference::Check(services.showDungeonLosePopupSignal, "ShowDungeonLosePopupSignal");
    core::NotNullReference::Check(services.battleModeLogic, "BattleModeLogic");
    core::NotNullReference::Check(services.board, "dungeonService");
}

// The services are filled by position, so this order must follow the fields of `Services`. Only
// raw pointers are kept, and the bound objects must outlive the command.
CheckDungeonCanResurrectionCmd::CheckDungeonCanResurrectionCmd(const platform::inject::InjectionBinder& binder)
    : CheckDungeonCanResurrectionCmd(Services{
          binder.Get<ShowdDungeonResurrectionPopupSignal>().get(), binder.Get<LoseBattleSignal>().get(),
          binder.Get<IBattleModeLogic>().get(), binder.Get<core::BlackBoard>().get()}) {}

void CheckDungeonCanResurrectionCmd::Execute() {
    if (CanResurrection()) {
        services.showResurrectionPopupSignal->Dispatch();
    } else {
        services.showDungeonLosePopupSignal->Dispatch(battle::DungeonLoseReason::MainCharacterDeath);
    }
}

bool CheckDungeonCanResurrectionCmd::CanResurrection() const {
    if (!services.battleModeLogic->IsCanResurrection()) return false;
    const auto* run = services.board->GetEntry<DungeonDataManager*>(battle::DungeonBlackBoardName::DUNGEON_DATA_MANAGER);
    return run != nullptr && run->CanResurrection();
}

}  // namespace dungeon
