#include "features/companions/MemoryShardBindingConfig.h"

#include "features/companions/MemoryShardSignalManager.h"
#include "platform/inject/SharedSingletons.h"

namespace features {

void MemoryShardBindingConfig::MapBindings(platform::inject::InjectionBinder& injectionBinder, platform::inject::CommandBinder&,
                                           platform::inject::MediationBinder&) {
    // The signals first: the registry takes the binder's own instances.
    platform::inject::BindSharedSingletons<MemoryShardSignalManager, ShowMemoryShardPopupSignal,
                              ShowViewMemoryShardStoryPopupSignal, ShowCollectNewShardPOpupSignal>(injectionBinder);
}

}  // namespace features
