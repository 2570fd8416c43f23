#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon {

// Lets templates name the player-corpse popup.
void RegisterCorpseComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
