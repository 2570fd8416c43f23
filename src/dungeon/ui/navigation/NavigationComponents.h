#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon {

// Lets templates name the off-screen arrows: "MonsterNavigatorView" with
// "sprite", the path below the view of the arrow's sprite. (The next-stage
// effect's view is the battle screen's, registered with it.)
void RegisterNavigationComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
