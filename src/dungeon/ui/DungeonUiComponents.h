#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon {

// Lets templates name the battle screen's views:
// - "DungeonInterfaceView": "inputContainer", the name of the child that
//   holds the controls;
// - "HpPotionView": no fields.
void RegisterDungeonUiComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
