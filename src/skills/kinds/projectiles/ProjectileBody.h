#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string_view>

#include "core/DLog.h"
#include "core/Errors.h"
#include "skills/engine/EngineTypes.h"
#include "skills/engine/projectiles/EffectPool.h"

namespace core {
class Entity;
}

namespace battle {
class CharacterMediatorComponent;
}

namespace skills {

class Collider;
class Environment;

// The entity a flying projectile is carried by: its mediator holds the
// projectile's place and its scene object is the shot the player sees,
// taken from the effect pool. A projectile without an entity keeps its
// place in its collider alone.
class ProjectileBody {
public:
    // entity may be null.
    ProjectileBody(core::Entity* entity, std::shared_ptr<Collider> collider);

    // The mediator's place, or the collider's without one.
    Vector3 Position() const;
    // The mediator first, then the collider at the place the mediator took.
    void SetPosition(Vector3 position);
    // The same, but a failure is logged and the place may stay stale.
    void SetPositionLoggingFailure(Vector3 position);
    // None when there is no mediator.
    platform::engine::SceneObject* GetGameObject() const;

    // Whether the entity is being deleted or has left the world.
    bool IsBeingDeleted() const;
    // Returns the scene object to the pool and deletes the entity. False,
    // releasing nothing, when the entity is already being deleted.
    bool Release(Environment& environment);

private:
    battle::CharacterMediatorComponent* Mediator() const;

    core::Entity* entity;
    int32_t entityId;
    std::shared_ptr<Collider> collider;
};

// The collider a projectile is made with; fails with "collider is null"
// without one.
const std::shared_ptr<Collider>& RequiredProjectileCollider(const std::shared_ptr<Collider>& collider);

// Thrown by the projectiles that fly on their own and take no trajectory:
// NotImplementedError "{className}.{operation} is not implemented".
[[noreturn]] void ThrowTrajectoryNotSupported(std::string_view className, std::string_view operation);

// Shows an effect of the pool at a place and hands it to dress (for turning
// it); nothing without a template or a pool. A failure is logged and play
// goes on.
template <typename Dress>
void PlayProjectileEffect(EffectPool* effectPool, const std::shared_ptr<const ObjectTemplate>& effectTemplate,
                          Vector3 at, Dress&& dress) {
    if (!effectTemplate || !effectPool) return;
    try {
        if (platform::engine::SceneObject* effect = effectPool->Obtain(*effectTemplate, at)) dress(*effect);
    } catch (const std::exception& error) {
        core::DLog::LogError(core::DescribeException(error));
    }
}

inline void PlayProjectileEffect(EffectPool* effectPool, const std::shared_ptr<const ObjectTemplate>& effectTemplate,
                                 Vector3 at) {
    PlayProjectileEffect(effectPool, effectTemplate, at, [](platform::engine::SceneObject&) {});
}

// The unit vector from one point to another in the view plane; zero for
// points too close to tell.
inline Vector2 PlanarDirection(Vector3 from, Vector3 to) {
    const Vector3 unit = Vector3{to.x - from.x, to.y - from.y, 0.0f}.Normalized();
    return {unit.x, unit.y};
}

}  // namespace skills
