#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::ui {
class AtlasLibrary;
}

namespace dungeon {

// Lets templates name every component the interface is made of: the widget
// kit's, the tweens, the battle screen's views and the battle pad's
// controls. The atlases must outlive the registry.
void RegisterInterfaceComponents(platform::engine::ComponentRegistry& registry,
                                 const platform::ui::AtlasLibrary& atlases);

}  // namespace dungeon
