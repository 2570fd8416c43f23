/*
 * Connects HideBossNamePopupSignal to the banner's Hide; the signal carries no data and the
 * banner's countdown is not consulted.
 */
#include "dungeon/ui/screen/BossNamePopupMediator.h"

#include "dungeon/signals/StageSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

void BossNamePopupMediator::OnRegister() {
    BossNamePopup& view = GetView();
    listeners.Listen(Binder().TryGet<HideBossNamePopupSignal>(), [&view] { view.Hide(); });
}

}  // namespace dungeon
