#pragma once

#include <functional>
#include <memory>

namespace config {
struct MemoryShardInfo;
}
namespace platform::engine {
class SceneObject;
}

namespace dungeon {

// What the memory-shard drop asks of the collection's screens: the new
// shard popup over the battle. The application binds it; unbound, the drop
// ends without a popup.
class MemoryShardBattleScreens {
public:
    virtual ~MemoryShardBattleScreens() = default;
    // Makes the popup on first use and hands its object to callBack; unless
    // isPreload, shows it for the shard and runs onFinish once when the
    // player closes it.
    virtual void ShowCollectNewShardPopup(bool isPreload, std::function<void(platform::engine::SceneObject&)> callBack,
                                          std::shared_ptr<const config::MemoryShardInfo> shard,
                                          std::function<void()> onFinish) = 0;
};

}  // namespace dungeon
