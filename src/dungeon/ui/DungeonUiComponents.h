#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon {

// Lets templates name the battle screen's views:
// - "DungeonInterfaceView": "inputContainer", the name of the child that
//   holds the controls;
// - "HpPotionView": no fields;
// - the navigation's arrows and next-stage effect (NavigationComponents.h).
void RegisterDungeonUiComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
