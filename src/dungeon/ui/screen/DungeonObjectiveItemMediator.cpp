/*
 * Supplies an objective row with its services and forwards goal updates to it; a null goal is
 * dropped here, because the row's UpdateData takes a reference and matches on the goal's index.
 */
#include "dungeon/ui/screen/DungeonObjectiveItemMediator.h"

#include <memory>

#include "dungeon/signals/StageSignals.h"
#include "dungeon/ui/screen/ScreenServices.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

void DungeonObjectiveItemMediator::OnRegister() {
    DungeonObjectiveItemView& view = GetView();
    const ScreenServices screen = ScreenServices::Of(Binder());
    view.services = {screen.Monsters(), screen.sounds};
    listeners.Listen(Binder().TryGet<UpdateDungeonObjectiveStageItemViewSignal>(),
                     [&view](const std::shared_ptr<StageGoal>& goal) {
                         if (goal) view.UpdateData(*goal);
                     });
}

}  // namespace dungeon
