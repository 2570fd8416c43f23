/*
 * Finds the scene's shared ground description by the name of its root object and, when the object
 * or its component is absent, creates a new holder with both limits at 80.
 */
#include "battle/movement/SuperCollisionType.h"

#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace battle {

SuperCollisionType& SuperCollisionType::Default(platform::engine::Scene& scene) {
    constexpr const char* kName = "DefaultSuperCollisionType";
    if (platform::engine::SceneObject* existing = scene.FindRoot(kName)) {
        if (auto* type = existing->GetComponent<SuperCollisionType>()) return *type;
    }
    platform::engine::SceneObject& holder = scene.CreateObject(kName);
    auto& type = holder.AddComponent<SuperCollisionType>();
    type.StandAngle = 80.0f;
    type.SlopeLimit = 80.0f;
    return type;
}

}  // namespace battle
