#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "userdata/records/ICollectData.h"

namespace userdata {
struct InventoryData;
}

namespace dungeon {

// An inventory item as a grid keeps it between shows: its kind and collect
// id, looked up again in the hero's inventory each time a cell shows it, so
// a grid never draws a record the inventory has let go of.
struct CollectKey {
    userdata::CollectType type = userdata::CollectType::EQUIPMENT;
    int32_t collectID = -1;

    static CollectKey Of(const userdata::ICollectData& item) { return {item.collectType(), item.collectID()}; }
};

// Where a grid finds the hero's inventory each time it fills a row (the
// hero's records may be replaced while the grid stays up); null for none.
using InventorySource = std::function<userdata::InventoryData*()>;

// The inventory's record of that kind and collect id; none when the
// inventory no longer holds it or there is no inventory.
std::optional<userdata::ICollectData> Resolve(userdata::InventoryData* inventory, const CollectKey& key);

}  // namespace dungeon
