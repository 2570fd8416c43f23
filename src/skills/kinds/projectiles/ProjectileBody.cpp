/*
 * Ties a projectile to its entity and keeps mediator and collider at the same place. The entity is
 * held as a plain pointer beside the id it had at the start; Mediator compares the two on each
 * access, so an entity whose id has changed counts as gone and the collider alone is used.
 */
#include "skills/kinds/projectiles/ProjectileBody.h"

#include <fmt/format.h>

#include "battle/movement/CharacterMediatorComponent.h"
#include "core/NotNullReference.h"
#include "core/ecs/Entity.h"
#include "skills/engine/Collision.h"
#include "skills/engine/EngineErrors.h"
#include "skills/engine/Environment.h"

namespace skills {

ProjectileBody::ProjectileBody(core::Entity* entity, std::shared_ptr<Collider> collider)
    : entity(entity), entityId(entity ? entity->Id() : -1), collider(std::move(collider)) {
    // The parameter has been moved from by now, hence this->collider.
    if (const auto* mediator = Mediator()) this->collider->SetWorldPosition(mediator->Position());
}

battle::CharacterMediatorComponent* ProjectileBody::Mediator() const {
    if (!entity || entity->Id() != entityId) return nullptr;
    return entity->GetComponent<battle::CharacterMediatorComponent>();
}

Vector3 ProjectileBody::Position() const {
    if (const auto* mediator = Mediator()) return mediator->Position();
    return collider->WorldPosition();
}

void ProjectileBody::SetPosition(Vector3 position) {
    if (auto* mediator = Mediator()) {
        mediator->SetPosition(position);
        // Read back instead of reusing the argument, since the mediator may settle on another
        // place.
        collider->SetWorldPosition(mediator->Position());
        return;
    }
    collider->SetWorldPosition(position);
}

void ProjectileBody::SetPositionLoggingFailure(Vector3 position) {
    try {
        SetPosition(position);
    } catch (const std::exception& error) {
        core::DLog::LogError(core::DescribeException(error));
    }
}

platform::engine::SceneObject* ProjectileBody::GetGameObject() const {
    const auto* mediator = Mediator();
    return mediator ? mediator->GetSceneObject() : nullptr;
}

bool ProjectileBody::IsBeingDeleted() const {
    return entity && (entity->Id() != entityId || entity->DeletingState());
}

bool ProjectileBody::Release(Environment& environment) {
    if (IsBeingDeleted()) return false;
    // Without an entity there is nothing to free, yet true lets the caller go on to its destroy
    // effect.
    if (!entity) return true;
    // The scene object is reached through the entity's mediator, so it goes back to the pool
    // before the entity is deleted.
    if (platform::engine::SceneObject* shot = GetGameObject()) environment.RecycleVfx(*shot);
    entity->Delete();
    return true;
}

const std::shared_ptr<Collider>& RequiredProjectileCollider(const std::shared_ptr<Collider>& collider) {
    core::NotNullReference::Check(collider, "collider");
    return collider;
}

void ThrowTrajectoryNotSupported(std::string_view className, std::string_view operation) {
    throw NotImplementedError(fmt::format("{0}.{1} is not implemented", className, operation));
}

}  // namespace skills
