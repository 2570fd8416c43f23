/*
 * Registers a factory under the component's name, so that a scene template listing that name gets
 * the component added; any fields given are ignored.
 */
#include "battle/templates/pool/MonsterObjectItem.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

void RegisterMonsterPoolComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("MonsterObjectItem", [](platform::engine::SceneObject& object, const platform::engine::ComponentFields&) {
        object.AddComponent<MonsterObjectItem>();
    });
}

}  // namespace battle
