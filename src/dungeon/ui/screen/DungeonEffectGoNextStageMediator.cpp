/*
 * Passes the signal's flag straight to the view's SetActive, where true also starts the tweens and
 * false only hides the object.
 */
#include "dungeon/ui/screen/DungeonEffectGoNextStageMediator.h"

#include "dungeon/signals/StageSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

void DungeonEffectGoNextStageMediator::OnRegister() {
    DungeonEffectGoNextStageView& view = GetView();
    listeners.Listen(Binder().TryGet<ShowDungeonEffectGoNextStageSignal>(), [&view](bool show) { view.SetActive(show); });
}

}  // namespace dungeon
