#include "dungeon/ui/screen/BossHealthBarMediator.h"

#include "battle/signals/DungeonSpawnSignals.h"
#include "dungeon/ui/screen/ScreenViewServices.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

void BossHealthBarMediator::Inject(const platform::inject::InjectionBinder& injected) {
    ListeningMediator::Inject(injected);
    const ScreenViewServices services = ScreenViewServices::Of(injected);
    GetView().board = services.board;
    GetView().assets = services.assets;
}

void BossHealthBarMediator::OnRegister() {
    BossHealthBarView& view = GetView();
    listeners.Listen(binder->TryGet<battle::FinishSpawnMonsterSignal>(),
                     [&view](core::Entity* entity) { view.OnSpawnMonster(entity); });
    view.OnRegister();
}

}  // namespace dungeon
