#pragma once

#include "core/ecs/IComponent.h"
#include "skills/engine/EngineTypes.h"

namespace skills {

// The engine scene object that stands for an entity; skills that compare a
// camera target with an entity read it.
class SceneObjectComponent : public core::IComponent {
public:
    platform::engine::SceneObject* sceneObject = nullptr;
};

// Marks an entity as a projectile.
class ProjectileComponent : public core::IComponent {};

}  // namespace skills
