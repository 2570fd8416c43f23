#pragma once

#include <deque>
#include <memory>

#include "userdata/records/ItemInfo.h"

namespace dungeon {

struct ShowDungeonPickupPopupSignal;

// The run's notices of obtained items: one pickup popup at a time, in the
// order the items came, each after the previous one was hidden.
class DungeonEquipmentObtainedNotifyCache {
public:
    // The popup signal must outlive the cache, and the cache every popup it
    // opened.
    explicit DungeonEquipmentObtainedNotifyCache(ShowDungeonPickupPopupSignal& showPickupPopupSignal)
        : showPickupPopupSignal(&showPickupPopupSignal) {}

    // Queues the item; shows it at once when no notice is on screen.
    void AddToQueue(userdata::ItemInfo item);
    // Shows the next notice, or notes that none is on screen.
    void Notify();

    std::deque<std::shared_ptr<const userdata::ItemInfo>> queue;
    bool isStartQueue = false;

private:
    ShowDungeonPickupPopupSignal* showPickupPopupSignal;
};

}  // namespace dungeon
