/*
 * Connects the objective list to the battle's signals. The view's services have to be in place
 * during Inject, because waking already builds rows from them, and a view that wakes without
 * resources builds none. The listeners capture the view by reference, so they rely on it being
 * alive whenever a signal fires.
 */
#include "dungeon/ui/screen/DungeonObjectiveMediator.h"

#include "battle/DungeonLoseReason.h"
#include "dungeon/signals/DeathSignals.h"
#include "dungeon/signals/StageSignals.h"
#include "dungeon/signals/WinSignals.h"
#include "dungeon/ui/screen/ScreenServices.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

void DungeonObjectiveMediator::Inject(const platform::inject::InjectionBinder& binder) {
    ListeningMediator::Inject(binder);
    // The rows are made when the view wakes, right after this.
    const ScreenServices screen = ScreenServices::Of(binder);
    GetView().services = {screen.resources, screen.sounds};
}

void DungeonObjectiveMediator::OnRegister() {
    DungeonObjectiveView& view = GetView();
    listeners.Listen(Binder().TryGet<UpdateDungeonObjectiveListStageSignal>(),
                     [&view](const std::vector<std::shared_ptr<StageGoal>>& goals) { view.EnterStage(goals); });
    listeners.Listen(Binder().TryGet<DungeonWinSignal>(), [&view] { view.Hide(); });
    listeners.Listen(Binder().TryGet<LoseBattleSignal>(), [this](battle::DungeonLoseReason reason) { Lose(reason); });
}

// Switches off the list's own object, as the view's Hide does for a win, so the rows' goals are
// left as they were.
void DungeonObjectiveMediator::Lose(battle::DungeonLoseReason) { GetView().Owner().SetActive(false); }

}  // namespace dungeon
