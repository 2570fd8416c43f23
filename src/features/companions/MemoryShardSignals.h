#pragma once

#include <functional>
#include <memory>

#include "config/economy/collection/MemoryShardConfig.h"
#include "core/signals/Signal.h"

namespace platform::engine {
class SceneObject;
}

// The memory shards' signals, held by MemoryShardSignalManager.
namespace features {

struct ShowMemoryShardPopupSignal : core::Signal<> {};
// The mirror whose story is read.
struct ShowViewMemoryShardStoryPopupSignal : core::Signal<std::shared_ptr<const config::MirrorInfo>> {};
// Whether the popup is only made ahead, what is done with its object, the
// shard collected, and what runs when the popup closes.
struct ShowCollectNewShardPOpupSignal
    : core::Signal<bool, std::function<void(platform::engine::SceneObject&)>, std::shared_ptr<const config::MemoryShardInfo>,
                   std::function<void()>> {};

}  // namespace features
