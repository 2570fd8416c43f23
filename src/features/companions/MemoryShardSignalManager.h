#pragma once

#include <memory>

#include "features/companions/MemoryShardSignals.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

// The memory shards' signals, one member each in this order; registered in
// core::Service at start-up, where views and commands fetch it. Bound as the
// application's singleton, it takes the binder's own instance of every
// signal.
class MemoryShardSignalManager final {
public:
    // Sets every member from the binder; a signal the binder lacks throws
    // the binder's error naming it.
    void Inject(const platform::inject::InjectionBinder& binder);

    // The classes are fully qualified: the members share their names.
    std::shared_ptr<::features::ShowMemoryShardPopupSignal> ShowMemoryShardPopupSignal;
    std::shared_ptr<::features::ShowViewMemoryShardStoryPopupSignal> ShowViewMemoryShardStoryPopupSignal;
    std::shared_ptr<::features::ShowCollectNewShardPOpupSignal> ShowCollectNewShardPOpupSignal;
};

}  // namespace features
