#include "dungeon/run/DungeonEquipmentObtainedNotifyCache.h"

#include "dungeon/signals/WinSignals.h"

namespace dungeon {

void DungeonEquipmentObtainedNotifyCache::AddToQueue(userdata::ItemInfo item) {
    queue.push_back(std::make_shared<const userdata::ItemInfo>(std::move(item)));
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
    showPickupPopupSignal->Dispatch(DungeonPickupParameters{std::move(item), [this] { Notify(); }});
}

}  // namespace dungeon
