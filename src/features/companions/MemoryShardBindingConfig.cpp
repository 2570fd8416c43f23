/*
 * Wires the memory shard popups into the injection container: a dispatched signal runs the command
 * bound to it, and the battle scene reaches the new shard popup through an object that holds the
 * feature's signal. The order inside MapBindings matters, because later steps fetch from the
 * binder what earlier steps put there.
 */
#include "features/companions/MemoryShardBindingConfig.h"

#include <memory>

#include "features/companions/MemoryShardSignalManager.h"
#include "features/companions/memoryshards/CollectNewShardPopup.h"
#include "features/companions/memoryshards/MemoryShardBattleScreens.h"
#include "features/companions/memoryshards/MemoryShardPopup.h"
#include "features/companions/memoryshards/ViewMemoryShardStoryPopup.h"
#include "platform/inject/CommandBinder.h"
#include "platform/inject/SharedSingletons.h"

namespace features {

// The battle screens object is built at once and takes its signal with Get, so the singletons must
// be bound before it. It is bound only when no binding exists yet, so one made earlier stays in
// force.
void MemoryShardBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder,
                                           platform::inject::CommandBinder& commandBinder, platform::inject::MediationBinder&) {
    // The signals first: the registry takes the binder's own instances.
    platform::inject::BindSharedSingletons<MemoryShardSignalManager, ShowMemoryShardPopupSignal,
                                           ShowViewMemoryShardStoryPopupSignal, ShowCollectNewShardPOpupSignal>(injectionBinder);
    // These bindings use the signal classes as keys, the same classes bound as singletons above.
    commandBinder.Bind<ShowMemoryShardPopupSignal>().To<ShowMemoryShardPopupCmd>();
    commandBinder.Bind<ShowViewMemoryShardStoryPopupSignal>().To<ShowViewMemoryShardStoryPopupCmd>();
    commandBinder.Bind<ShowCollectNewShardPOpupSignal>().To<ShowCollectNewShardPopupCmd>();
    // The battle scene's drop shows its popup through the feature's signal.
    if (!injectionBinder.HasBinding<dungeon::MemoryShardBattleScreens>())
        injectionBinder.Bind<dungeon::MemoryShardBattleScreens>()
            .ToValue(std::make_shared<GameMemoryShardBattleScreens>(injectionBinder.Get<ShowCollectNewShardPOpupSignal>()))
            .CrossContext();
}

}  // namespace features
