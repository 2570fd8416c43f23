/*
 * Makes the battle scene's context view attachable by name from scene data; the factory only adds
 * the component, and the context itself begins with a later call to StartContext.
 */
#include "dungeon/setup/BattleSceneComponents.h"

#include "dungeon/context/DungeonContextView.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

void RegisterBattleSceneComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("DungeonContextView", [](platform::engine::SceneObject& object,
                                               const platform::engine::ComponentFields&) {
        object.AddComponent<DungeonContextView>();
    });
}

}  // namespace dungeon
