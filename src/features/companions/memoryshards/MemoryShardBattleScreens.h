#pragma once

#include <memory>

#include "dungeon/ports/MemoryShardBattleScreensPort.h"

namespace platform::inject {
class InjectionBinder;
}

namespace features {

struct ShowCollectNewShardPOpupSignal;

// The drop's popup through the feature's signal, whose command makes and
// shows the new shard popup.
class GameMemoryShardBattleScreens final : public dungeon::MemoryShardBattleScreens {
public:
    explicit GameMemoryShardBattleScreens(std::shared_ptr<ShowCollectNewShardPOpupSignal> signal) : signal(std::move(signal)) {}
    void ShowCollectNewShardPopup(bool isPreload, std::function<void(platform::engine::SceneObject&)> callBack,
                                  std::shared_ptr<const config::MemoryShardInfo> shard,
                                  std::function<void()> onFinish) override;

private:
    std::shared_ptr<ShowCollectNewShardPOpupSignal> signal;
};

}  // namespace features
