/*
 * Routes five win-screen signals from the binder to the popup view, each through one listener that
 * does no work beyond the forwarding call. The handlers capture the view by reference, so they
 * must not outlive it.
 */
#include "dungeon/ui/win/DungeonWinPopupMediator.h"

#include "dungeon/signals/WinSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/records/EquipmentCollectData.h"

namespace dungeon {

void DungeonWinPopupMediator::OnRegister() {
    DungeonWinPopup& view = GetView();
    listeners.Listen(Binder().TryGet<HideAllButtonAndOnlyShowLobbySignal>(),
                     [&view] { view.HideAllButtonAndOnlyShowLobby(); });
    listeners.Listen(Binder().TryGet<ClickBtnLobbySignal>(), [&view] { view.ClickBtnLobby(); });
    listeners.Listen(Binder().TryGet<AddBonusExpFromWatchVodSignal>(),
                     [&view](int32_t exp) { view.AddBonusExpFromWatchVod(exp); });
    listeners.Listen(Binder().TryGet<AddBonusSoulFromWatchVodSignal>(),
                     [&view](int32_t soul) { view.AddBonusSoulFromWatchVod(soul); });
    listeners.Listen(Binder().TryGet<AddEquipmentFromWatchVodSignal>(),
                     [&view](const std::shared_ptr<const userdata::EquipmentConfigId>& piece) {
                         // The view's method takes a reference, so a signal sent with a null piece
                         // is dropped here.
                         if (piece) view.AddEquipmentFromWatchVod(*piece);
                     });
}

}  // namespace dungeon
