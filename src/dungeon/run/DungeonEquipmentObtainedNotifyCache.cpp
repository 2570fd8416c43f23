#include "dungeon/run/DungeonEquipmentObtainedNotifyCache.h"

#include "dungeon/signals/WinSignals.h"
#include "platform/memory/RecycledBlocks.h"

namespace dungeon {

void DungeonEquipmentObtainedNotifyCache::AddToQueue(userdata::ItemInfo item) {
    // In the memory an ended notice left: a run's notices come one by one.
    queue.push_back(platform::memory::MakeRecycled<userdata::ItemInfo>(std::move(item)));
    if (!isStartQueue) Notify();
}

void DungeonEquipmentObtainedNotifyCache::Notify() {
    if (queue.empty()) {
        isStartQueue = false;
        return;
    }
    isStartQueue = true;
    auto item = std::move(queue.front());
    queue.pop_front();
    const platform::memory::TextReserve::Lending lending(texts);
    showPickupPopupSignal->Dispatch(DungeonPickupParameters{std::move(item), [this] { Notify(); }});
}

}  // namespace dungeon
