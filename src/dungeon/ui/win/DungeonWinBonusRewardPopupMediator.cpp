#include "dungeon/ui/win/DungeonWinBonusRewardPopupMediator.h"

#include "dungeon/signals/WinSignals.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

void DungeonWinBonusRewardPopupMediator::Inject(const platform::inject::InjectionBinder& binder) {
    ListeningMediator::Inject(binder);
    GetView().services = WinScreenServices::Of(binder);
}

void DungeonWinBonusRewardPopupMediator::OnRegister() {
    DungeonWinBonusRewardPopup& view = GetView();
    listeners.Listen(Binder().TryGet<OnReceiveX2ItemSignal>(), [&view] { view.OnReceiveX2(); });
}

void DungeonWinBonusRewardPopupMediator::OnRemove() {
    ListeningMediator::OnRemove();
    platform::engine::SceneObject::Destroy(GetView().Owner());
}

}  // namespace dungeon
