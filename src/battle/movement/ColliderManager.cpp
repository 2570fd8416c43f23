/*
 * Answers which fighters or obstacles a circle or rectangle touches. A query picks the world call
 * by the shape's exact type, collects candidates from every layer in a fixed array on the stack,
 * and then filters them by entity, health or layer. The overloads that return a list and those
 * that fill the caller's list share this path, so a change to the filtering reaches both.
 */
#include "battle/movement/ColliderManager.h"

#include <algorithm>
#include <string_view>
#include <typeinfo>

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

platform::engine::Component* FirstEntityReference(const platform::engine::SceneObject& owner) {
    return owner.GetComponent<EntityReference>();
}

const EntityReference* ReferenceOf(const platform::physics::PhysicsWorld2D& world, ColliderId collider) {
    // The downcast relies on FirstEntityReference, which returns an EntityReference or null and no
    // other component type.
    return static_cast<const EntityReference*>(world.OwnerComponent(collider, &FirstEntityReference));
}

// The entity of the collider's object when it is alive and can be beaten.
core::Entity* BeatableEntityOf(const platform::physics::PhysicsWorld2D& world, ColliderId collider) {
    // Null is the answer when any link is missing: no reference, a reference without an entity, no
    // health, or health that is not alive or not beatable.
    const EntityReference* reference = ReferenceOf(world, collider);
    if (!reference || !reference->Entity) return nullptr;
    const HealthComponent* health = reference->Entity->GetComponent<HealthComponent>();
    return health && health->IsAlive() && health->IsBeatable() ? reference->Entity : nullptr;
}

template <std::size_t N>
std::vector<ColliderId> Listed(const std::array<ColliderId, N>& found, int count) {
    return {found.begin(), found.begin() + count};
}

}  // namespace

bool ColliderManager::EntityValidator::IsCondition(ColliderId collider) const {
    return BeatableEntityOf(world_, collider) != nullptr;
}

ColliderManager::DefaultValidator::DefaultValidator(const platform::physics::PhysicsWorld2D& world)
    : world_(world) {
    uiLayers_.fill(-1);
}

bool ColliderManager::DefaultValidator::IsCondition(ColliderId collider) const {
    static constexpr std::array<std::string_view, 4> kUiLayerNames{"UI", "UI2", "UI3", "UI4"};
    for (std::size_t i = 0; i < uiLayers_.size(); ++i) {
        // Only entries still at -1 are looked up, so a layer named later is picked up. This const
        // method writes the cache, so threads must not share a validator without locking.
        if (uiLayers_[i] < 0) uiLayers_[i] = LayerMask::NameToLayer(kUiLayerNames[i]);
    }
    const int layer = world_.Layer(collider);
    return std::find(uiLayers_.begin(), uiLayers_.end(), layer) == uiLayers_.end();
}

bool ColliderManager::ObstacleValidator::IsCondition(ColliderId collider) const {
    // The reference alone rules a collider out, whatever its entity's state: a dead fighter is
    // neither a beatable entity nor an obstacle.
    return ReferenceOf(world_, collider) == nullptr && notUi_.IsCondition(collider);
}

ColliderManager::Entities ColliderManager::GetEntitiesCollide(Vector3 position, const ICollider* collider) const {
    return GetEntitiesCollide(position, collider, Quaternion::Identity());
}

ColliderManager::Entities ColliderManager::GetEntitiesCollide(Vector3 position, const ICollider* collider,
                                                             const Quaternion&) const {
    Entities entities;
    GetEntitiesCollide(position, collider, entities);
    return entities;
}

ColliderManager::ColliderIds ColliderManager::GetObstacleCollide(Vector3 position, const ICollider* collider) const {
    ColliderIds obstacles;
    GetObstacleCollide(position, collider, obstacles);
    return obstacles;
}

void ColliderManager::GetEntitiesCollide(Vector3 position, const ICollider* collider, Entities& into) const {
    into.clear();
    Found found{};
    const int count = ShapeOverlap(position, collider, found);
    into.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Calls the helper directly because the entity itself is wanted, not just a yes or no. A
        // fighter with two touching colliders is listed twice.
        if (core::Entity* entity = BeatableEntityOf(world_, found[static_cast<std::size_t>(i)])) into.push_back(entity);
    }
}

void ColliderManager::GetObstacleCollide(Vector3 position, const ICollider* collider, ColliderIds& into) const {
    Found found{};
    const int count = AcceptedOverlap(position, collider, obstacles_, Quaternion::Identity(), found);
    into.assign(found.begin(), found.begin() + count);
}

std::vector<ColliderId> ColliderManager::ColliderOverlap(Vector3 position, const ICollider* collider,
                                                         const IValidator& validator,
                                                         const Quaternion& quaternion) const {
    Found found{};
    // found is passed by reference and is filled before the body of Listed runs, so the order in
    // which the arguments are evaluated does not matter.
    return Listed(found, AcceptedOverlap(position, collider, validator, quaternion, found));
}

int ColliderManager::AcceptedOverlap(Vector3 position, const ICollider* collider, const IValidator& validator,
                                     const Quaternion&, Found& found) const {
    const int count = ShapeOverlap(position, collider, found);
    // Accepted colliders move to the front in their old order: A, B, C with B refused leaves A, C
    // and a count of 2, and entries past the count mean nothing. Refused candidates have already
    // used up room: if 100 of 128 found are refused, 28 remain, even if more colliders touch the
    // shape.
    const auto kept = std::remove_if(found.begin(), found.begin() + count,
                                     [&validator](ColliderId candidate) { return !validator.IsCondition(candidate); });
    return static_cast<int>(kept - found.begin());
}

int ColliderManager::ShapeOverlap(Vector3 position, const ICollider* collider, Found& found) const {
    // Both shapes are final: the exact type tells what a cast would find.
    if (!collider) return 0;
    // The null test above must stay first, since typeid on a dereferenced null pointer throws
    // std::bad_typeid. A new ICollider type finds nothing until it gets a branch here.
    const std::type_info& shape = typeid(*collider);
    if (shape == typeid(RectangleCollider)) {
        return BoxOverlap(position, static_cast<const RectangleCollider&>(*collider), found);
    }
    if (shape == typeid(CircleCollider)) return CircleOverlap(position, static_cast<const CircleCollider&>(*collider), found);
    return 0;
}

std::vector<ColliderId> ColliderManager::BoxOverlap(Vector3 position, const RectangleCollider& rectangle,
                                                    const Quaternion&) const {
    Found found{};
    return Listed(found, BoxOverlap(position, rectangle, found));
}

std::vector<ColliderId> ColliderManager::CircleOverlap(Vector3 position, const CircleCollider& circle) const {
    Found found{};
    return Listed(found, CircleOverlap(position, circle, found));
}

int ColliderManager::BoxOverlap(Vector3 position, const RectangleCollider& rectangle, Found& found) const {
    // A 4 by 2 rectangle gives half extents (2, 1, 1), a box 2 deep centred on the position.
    const Vector3 halfExtents{rectangle.size.x * 0.5f, rectangle.size.y * 0.5f, 1.0f};
    return world_.OverlapBox(position, halfExtents, rectangle.rotation, LayerMask::All(), found);
}

int ColliderManager::CircleOverlap(Vector3 position, const CircleCollider& circle, Found& found) const {
    // No layer is left out here; leaving out the UI layers is the validators' work.
    return world_.OverlapSphere(position, circle.radius, LayerMask::All(), found);
}

}  // namespace battle
