#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon {

// Lets templates name the inventory grid's parts:
// - "InventoryRowWrapContent": "itemSize" (the row height, above 0; 100),
//   "minIndex", "maxIndex" (the row places rows may move to; equal values,
//   the default, mean no limit);
// - "AwakenLevelView": "lb_awaken" (the path of its label).
void RegisterInventoryComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
