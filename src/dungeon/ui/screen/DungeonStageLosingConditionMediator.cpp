/*
 * Gives the stage countdown its services and tells it when a stage is entered or cleared. The
 * ticking does not pass through here: the view listens to the run record itself, which is why the
 * services must be set before it wakes.
 */
#include "dungeon/ui/screen/DungeonStageLosingConditionMediator.h"

#include <cstdint>

#include "dungeon/signals/StageSignals.h"
#include "dungeon/ui/screen/ScreenServices.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

void DungeonStageLosingConditionMediator::Inject(const platform::inject::InjectionBinder& binder) {
    ListeningMediator::Inject(binder);
    // The view subscribes to the run's steps when it wakes, right after this.
    GetView().services = ScreenServices::Of(binder);
}

void DungeonStageLosingConditionMediator::OnRegister() {
    DungeonStageLosingConditionView& view = GetView();
    listeners.Listen(Binder().TryGet<OnEnterDungeonStageSignal>(), [&view](int32_t order) { view.OnEnterStage(order); });
    listeners.Listen(Binder().TryGet<OnDungeonStageClearSignal>(), [&view](int32_t order) { view.OnClearStage(order); });
}

}  // namespace dungeon
