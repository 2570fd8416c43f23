#pragma once

#include <cstddef>
#include <deque>
#include <memory>

#include "platform/memory/SpareNames.h"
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
    // The banner is made at its first showing, in play, and sets its texts
    // (the piece's name, its icon) longer than those its template holds: in
    // a run's first battle the thread's spare texts may have none fitting,
    // and these rooms, made with the cache at the battle's load, serve them.
    static constexpr std::size_t kReservedTexts = 8;
    static constexpr std::size_t kTextRoom = 48;

    ShowDungeonPickupPopupSignal* showPickupPopupSignal;
    // Lent while a notice is shown.
    platform::memory::TextReserve texts{kReservedTexts, kTextRoom};
};

}  // namespace dungeon
