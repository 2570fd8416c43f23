#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon {

// Lets the battle scene file name "DungeonContextView" (no fields).
void RegisterBattleSceneComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
