#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon {

// Lets templates name the battle screen's views:
// - the battle screen's interface parts (see screen/ScreenComponents.h);
// - "HpPotionView": no fields.
void RegisterDungeonUiComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
