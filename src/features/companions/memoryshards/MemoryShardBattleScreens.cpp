/*
 * Passes a request for the new shard popup on to a signal, moving the callback, shard and finish
 * action into the dispatch, so the battle side depends on a port and not on the popup.
 */
#include "features/companions/memoryshards/MemoryShardBattleScreens.h"

#include "features/companions/MemoryShardSignals.h"

namespace features {

void GameMemoryShardBattleScreens::ShowCollectNewShardPopup(bool isPreload,
                                                            std::function<void(platform::engine::SceneObject&)> callBack,
                                                            std::shared_ptr<const config::MemoryShardInfo> shard,
                                                            std::function<void()> onFinish) {
    signal->Dispatch(isPreload, std::move(callBack), std::move(shard), std::move(onFinish));
}

}  // namespace features
