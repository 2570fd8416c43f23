#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon {

// Lets map templates name:
// - "MapColliderBoundariesConfig": "left", "right", "top", "bottom", each
//   the name of a direct child of the object (see the component);
// - "MovementInfluenceByEnvironmentConfig": "enableInfluence",
//   "influenceDuration" (seconds), "influenceDistance" (world units).
void RegisterMapComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
