#include "battle/movement/ColliderManager.h"

#include <algorithm>

#include "battle/damage/HealthComponent.h"
#include "battle/movement/EntityReference.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/LayerMask.h"

namespace battle {

using platform::engine::Quaternion;
using platform::engine::Vector3;
using platform::physics::ColliderId;
using platform::physics::LayerMask;

namespace {

const EntityReference* ReferenceOf(const platform::physics::PhysicsWorld2D& world, ColliderId collider) {
    const platform::engine::SceneObject* owner = world.Owner(collider);
    return owner ? owner->GetComponent<EntityReference>() : nullptr;
}

using Found = std::array<ColliderId, ColliderManager::kMaxColliders>;

std::vector<ColliderId> Listed(const Found& found, int count) {
    return {found.begin(), found.begin() + count};
}

}  // namespace

bool ColliderManager::EntityValidator::IsCondition(ColliderId collider) const {
    const EntityReference* reference = ReferenceOf(world_, collider);
    if (!reference || !reference->Entity) return false;
    const HealthComponent* health = reference->Entity->GetComponent<HealthComponent>();
    return health && health->IsAlive() && health->IsBeatable();
}

ColliderManager::DefaultValidator::DefaultValidator(const platform::physics::PhysicsWorld2D& world)
    : world_(world),
      uiLayers_{LayerMask::NameToLayer("UI"), LayerMask::NameToLayer("UI2"), LayerMask::NameToLayer("UI3"),
                LayerMask::NameToLayer("UI4")} {}

bool ColliderManager::DefaultValidator::IsCondition(ColliderId collider) const {
    const int layer = world_.Layer(collider);
    return std::find(uiLayers_.begin(), uiLayers_.end(), layer) == uiLayers_.end();
}

bool ColliderManager::ObstacleValidator::IsCondition(ColliderId collider) const {
    return ReferenceOf(world_, collider) == nullptr && notUi_.IsCondition(collider);
}

std::vector<core::Entity*> ColliderManager::GetEntitiesCollide(Vector3 position, const ICollider* collider) const {
    return GetEntitiesCollide(position, collider, Quaternion::Identity());
}

std::vector<core::Entity*> ColliderManager::GetEntitiesCollide(Vector3 position, const ICollider* collider,
                                                               const Quaternion& quaternion) const {
    std::vector<core::Entity*> entities;
    for (const ColliderId kept : ColliderOverlap(position, collider, EntityValidator(world_), quaternion)) {
        entities.push_back(ReferenceOf(world_, kept)->Entity);
    }
    return entities;
}

std::vector<ColliderId> ColliderManager::GetObstacleCollide(Vector3 position, const ICollider* collider) const {
    return ColliderOverlap(position, collider, ObstacleValidator(world_), Quaternion::Identity());
}

std::vector<ColliderId> ColliderManager::ColliderOverlap(Vector3 position, const ICollider* collider,
                                                         const IValidator& validator,
                                                         const Quaternion& quaternion) const {
    std::vector<ColliderId> candidates;
    if (const auto* rectangle = dynamic_cast<const RectangleCollider*>(collider)) {
        candidates = BoxOverlap(position, *rectangle, quaternion);
    } else if (const auto* circle = dynamic_cast<const CircleCollider*>(collider)) {
        candidates = CircleOverlap(position, *circle);
    }
    std::erase_if(candidates, [&validator](ColliderId candidate) { return !validator.IsCondition(candidate); });
    return candidates;
}

std::vector<ColliderId> ColliderManager::BoxOverlap(Vector3 position, const RectangleCollider& rectangle,
                                                    const Quaternion& quaternion) const {
    Found found{};
    const Vector3 halfExtents{rectangle.size.x * 0.5f, rectangle.size.y * 0.5f, 1.0f};
    return Listed(found, world_.OverlapBox(position, halfExtents, rectangle.rotation, LayerMask::All(), found));
}

std::vector<ColliderId> ColliderManager::CircleOverlap(Vector3 position, const CircleCollider& circle) const {
    Found found{};
    return Listed(found, world_.OverlapSphere(position, circle.radius, LayerMask::All(), found));
}

}  // namespace battle
