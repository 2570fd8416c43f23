#pragma once

namespace platform::engine {
class ComponentRegistry;
}

namespace dungeon {

// Lets templates name the battle's pointers to what matters:
// - "MonsterNavigatorView": "sprite", the path below the view of the
//   arrow's sprite;
// - "DungeonEffectGoNextStageView": no fields; its object's PlayTween
//   animates the effect.
void RegisterNavigationComponents(platform::engine::ComponentRegistry& registry);

}  // namespace dungeon
