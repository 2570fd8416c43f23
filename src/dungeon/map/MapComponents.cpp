/*
 * Registers two factories under component names; each adds its component to the object being built
 * and then copies the template's fields into it. A field the template leaves out falls back to a
 * default without an error.
 */
#include "dungeon/map/MapComponents.h"

#include "dungeon/map/MapColliderBoundariesConfig.h"
#include "dungeon/map/MovementInfluenceByEnvironmentConfig.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"

namespace dungeon {

using platform::engine::ComponentFields;
using platform::engine::SceneObject;

void RegisterMapComponents(platform::engine::ComponentRegistry& registry) {
    registry.Register("MapColliderBoundariesConfig", [](SceneObject& object, const ComponentFields& fields) {
        auto& boundaries = object.AddComponent<MapColliderBoundariesConfig>();
        // A side the template leaves out becomes an empty name, and nothing is reported here.
        boundaries.leftName = fields.String("left", "");
        boundaries.rightName = fields.String("right", "");
        boundaries.topName = fields.String("top", "");
        boundaries.bottomName = fields.String("bottom", "");
    });
    registry.Register("MovementInfluenceByEnvironmentConfig", [](SceneObject& object, const ComponentFields& fields) {
        auto& influence = object.AddComponent<MovementInfluenceByEnvironmentConfig>();
        battle::MovementInfluenceByEnvironmentConfig& settings = influence.settings;
        // Each setting's current value serves as its own fallback, so the defaults live in the
        // settings type alone: a template that gives just influenceDistance 2 keeps its duration
        // of 0.3.
        settings.enableInfluence = fields.Bool("enableInfluence", settings.enableInfluence);
        settings.influenceDuration = fields.Float("influenceDuration", settings.influenceDuration);
        settings.influenceDistance = fields.Float("influenceDistance", settings.influenceDistance);
    });
}

}  // namespace dungeon
