/*
 * Prepares the mask view, then forwards two battle signals to it.
 */
#include "dungeon/ui/screen/WarningMaskMediator.h"

#include "dungeon/signals/DeathSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

void WarningMaskMediator::OnRegister() {
    WarningMaskView& view = GetView();
    view.Init();
    // Both callbacks hold the view by reference, so the listeners must be removed before the view
    // is destroyed.
    listeners.Listen(Binder().TryGet<UpdateMainCharacterHealthSignal>(), [&view](float percent) { view.Play(percent); });
    listeners.Listen(Binder().TryGet<SetEnableWarningMaskSignal>(), [&view](bool enable) { view.SetEnable(enable); });
}

}  // namespace dungeon
