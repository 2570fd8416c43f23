#pragma once

namespace platform::engine {
class ComponentRegistry;
}
namespace platform::ui {
class AtlasLibrary;
}

namespace dungeon {

// Lets templates name the battle screen's views:
// - the battle screen's interface parts and the hero's and boss's views
//   (see screen/ScreenComponents.h);
// - the battle's popups and the timing objects of its cinematics;
// - the fighters' HUD parts (see hud/HUDComponents.h);
// - the navigation's arrows and next-stage effect (NavigationComponents.h).
// The atlases must outlive the registry.
void RegisterDungeonUiComponents(platform::engine::ComponentRegistry& registry,
                                 const platform::ui::AtlasLibrary& atlases);

}  // namespace dungeon
