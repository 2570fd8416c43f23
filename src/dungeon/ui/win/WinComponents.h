#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon {

// Lets templates name the win screens' components: the win popup and its
// sections, the modes' button rows, the bonus offers, the double-reward
// popup and the generic item's part list.
void RegisterWinComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
