/*
 * Fills the registry's members from the binder, so that dispatching through a member reaches the
 * instance the binder holds; the signals must be bound before Inject runs.
 */
#include "features/companions/MemoryShardSignalManager.h"

#include "platform/inject/InjectionBinder.h"

namespace features {

void MemoryShardSignalManager::Inject(const platform::inject::InjectionBinder& binder) {
    ShowMemoryShardPopupSignal = binder.Get<::features::ShowMemoryShardPopupSignal>();
    ShowViewMemoryShardStoryPopupSignal = binder.Get<::features::ShowViewMemoryShardStoryPopupSignal>();
    ShowCollectNewShardPOpupSignal = binder.Get<::features::ShowCollectNewShardPOpupSignal>();
}

}  // namespace features
