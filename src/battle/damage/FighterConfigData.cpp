/*
 * Registers, by component name, the functions that attach fighter data components to a scene
 * object and fill them from its fields.
 */
#include "battle/damage/FighterConfigData.h"

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

void RegisterDamageComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("AttackConfigData", [](SceneObject& object, const ComponentFields& fields) {
        object.AddComponent<AttackConfigData>().attackSpeed = fields.Float("attackSpeed", 0.0f);
    });
    registry.Register("CharacterDeathConfigData", [](SceneObject& object, const ComponentFields& fields) {
        // The fallback of 3 repeats the member's own initialiser, so change both together.
        object.AddComponent<CharacterDeathConfigData>().deathDuration = fields.Float("deathDuration", 3.0f);
    });
}

}  // namespace battle
