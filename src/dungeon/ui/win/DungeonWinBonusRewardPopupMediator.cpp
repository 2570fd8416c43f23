/*
 * Passes the signal for granted double rewards to the view, which then closes; the view must
 * outlive the listener.
 */
#include "dungeon/ui/win/DungeonWinBonusRewardPopupMediator.h"

#include "dungeon/signals/WinSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

void DungeonWinBonusRewardPopupMediator::OnRegister() {
    DungeonWinBonusRewardPopup& view = GetView();
    listeners.Listen(Binder().TryGet<OnReceiveX2ItemSignal>(), [&view] { view.OnReceiveX2(); });
}

}  // namespace dungeon
