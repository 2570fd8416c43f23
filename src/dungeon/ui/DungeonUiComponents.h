#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon {

// Lets templates name the battle screen's views:
// - the battle screen's interface parts and the hero's and boss's views
//   (see screen/ScreenComponents.h);
// - the battle's popups and the timing objects of its cinematics;
// - the fighters' HUD parts (see hud/HUDComponents.h);
// - the navigation's arrows and next-stage effect (NavigationComponents.h).
void RegisterDungeonUiComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
