/*
 * Hands the boss bar its blackboard and assets, then forwards each finished monster spawn to it.
 * Inject has to come first, since the view makes its status icons from the assets and tracks the
 * boss through the board.
 */
#include "dungeon/ui/screen/BossHealthBarMediator.h"

#include "battle/signals/DungeonSpawnSignals.h"
#include "core/subsystems/ResourcesLoader.h"
#include "dungeon/scene/DungeonService.h"
#include "dungeon/ui/screen/ScreenServices.h"
#include "platform/inject/InjectionBinder.h"

namespace dungeon {

void BossHealthBarMediator::Inject(const platform::inject::InjectionBinder& injected) {
    ListeningMediator::Inject(injected);
    const ScreenServices services = ScreenServices::Of(injected);
    GetView().board = services.board;
    // Null without a resource loader; the view then makes no status icons.
    GetView().assets = services.resources ? &services.resources->Assets() : nullptr;
}

void BossHealthBarMediator::OnRegister() {
    BossHealthBarView& view = GetView();
    listeners.Listen(Binder().TryGet<battle::FinishSpawnMonsterSignal>(),
                     [&view](core::Entity* entity) { view.OnSpawnMonster(entity); });
    view.OnRegister();
}

}  // namespace dungeon
