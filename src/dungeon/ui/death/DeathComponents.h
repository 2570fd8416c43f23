#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon {

// Lets templates name the lose, resurrection, pause and pickup popups, the
// lose guide and the two soul flights.
void RegisterDeathComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
