#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon {

// Lets templates name the battle screen's views:
// - the battle screen's interface parts (see screen/ScreenComponents.h);
// - the battle's popups, the timing objects of its cinematics, and the
//   hero's and boss's views (see BattleScreenComponents.h);
// - the fighters' HUD parts (see hud/HUDComponents.h);
// - the navigation's arrows and next-stage effect (NavigationComponents.h).
void RegisterDungeonUiComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
