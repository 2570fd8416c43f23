/*
 * Connects the potion view to the battle's services and signals. Inject has to come before
 * OnRegister, because the base class stores there the binder that OnRegister fetches its signals
 * from.
 */
#include "dungeon/ui/screen/HpPotionMediator.h"

#include "core/BlackBoard.h"
#include "dungeon/mode/IBattleModeLogic.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/GameStaticData.h"
#include "dungeon/signals/ControlSignals.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

void HpPotionMediator::Inject(const platform::inject::InjectionBinder& injected) {
    ListeningMediator::Inject(injected);
    // The view gets plain pointers and owns none of these objects, so their bindings must keep
    // them alive while the view uses them. A service that is not bound arrives as null.
    GetView().services = HpPotionView::Services{
        injected.TryGet<core::BlackBoard>().get(), injected.TryGet<IBattleModeLogic>().get(),
        injected.TryGet<GameStaticData>().get(), injected.TryGet<UseHpPotionSignal>().get(),
        injected.TryGet<ShowTooltipPopupSignal>().get()};
}

void HpPotionMediator::OnRegister() {
    HpPotionView& view = GetView();
    listeners.Listen(Binder().TryGet<HideHpPotionViewSignal>(), [&view](bool hide) { view.Hide(hide); });
    listeners.Listen(Binder().TryGet<OnUseHpPotionSuccessSignal>(), [&view] { view.OnUsePotion(); });
}

}  // namespace dungeon
