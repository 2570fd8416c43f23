/*
 * Ties collider components to the physics world of their object's scene. A component holds its
 * shape values and an id: Awake adds the shape to the world, enabling and disabling switch it in
 * queries, and OnDestroy takes it out. The setters store a value first and pass it on only if the
 * world has the id, so a value set before Awake is picked up when Awake makes the shape. The
 * builders registered at the end fill new components through the same setters.
 */
#include "platform/physics/Colliders.h"

#include <fmt/format.h>

#include <string>

#include "platform/Error.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace platform::physics {

using engine::ComponentFields;
using engine::SceneObject;
using engine::Vector3;

PhysicsWorld2D* Collider::World() const {
    // The world is looked up on every call and not kept, so a world destroyed before the collider
    // gives null here and no stale pointer.
    if (!HasOwner()) return nullptr;
    return PhysicsWorld2D::Of(Owner().OwnerScene());
}

void Collider::SetTrigger(bool trigger) {
    trigger_ = trigger;
    if (PhysicsWorld2D* world = World(); world && world->Contains(id_)) world->SetTrigger(id_, trigger);
}

void Collider::ShapeChanged() {
    if (PhysicsWorld2D* world = World(); world && world->Contains(id_)) world->SetShape(id_, MakeShape());
}

void Collider::Awake() {
    PhysicsWorld2D* world = World();
    if (!world) throw Error(fmt::format("the scene of '{0}' has no physics world for its collider", Owner().Name()));
    id_ = world->Add(MakeShape(), Owner(), trigger_);
    // Add enters a collider as enabled. It is switched off here so that queries pass over it until
    // OnEnable runs.
    world->SetEnabled(id_, false);
}

void Collider::OnEnable() {
    if (PhysicsWorld2D* world = World(); world && world->Contains(id_)) world->SetEnabled(id_, true);
}

void Collider::OnDisable() {
    if (PhysicsWorld2D* world = World(); world && world->Contains(id_)) world->SetEnabled(id_, false);
}

void Collider::OnDestroy() {
    // With the world gone there is nothing to leave, and Remove ignores an id it does not find.
    if (PhysicsWorld2D* world = World()) world->Remove(id_);
    id_ = kNoCollider;
}

void BoxCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

void SphereCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(ColliderShape::Axis direction) {
    direction_ = direction;
    ShapeChanged();
}

namespace {

// Hands the value back so that a check can wrap the field read in an initialiser. Zero is
// accepted.
float NotNegativeLength(const char* field, float value) {
    if (value < 0.0f) throw Error(fmt::format("field '{0}' must not be negative, not {1}", field, value));
    return value;
}

// A field left out counts as 0. z stays 0 because queries are flat.
Vector3 FieldCenter(const ComponentFields& fields) {
    return {fields.Float("centerX", 0.0f), fields.Float("centerY", 0.0f), 0.0f};
}

ColliderShape::Axis CapsuleAxis(const ComponentFields& fields) {
    // The match is exact: a field left out means Y, but a lower-case "y" is refused.
    const std::string axis = fields.String("direction", "Y");
    if (axis == "X") return ColliderShape::Axis::X;
    if (axis == "Y") return ColliderShape::Axis::Y;
    throw Error(fmt::format("field 'direction' must be \"X\" or \"Y\", not \"{0}\"", axis));
}

}  // namespace

void RegisterPhysicsComponents(engine::ComponentRegistry& registry) {
    registry.Register("BoxCollider", [](SceneObject& object, const ComponentFields& fields) {
        // Both lengths are checked before AddComponent, so a negative one throws while the object
        // still has no new collider.
        const Vector3 size{NotNegativeLength("sizeX", fields.Float("sizeX", 1.0f)),
                           NotNegativeLength("sizeY", fields.Float("sizeY", 1.0f)), 1.0f};
        auto& box = object.AddComponent<BoxCollider>();
        box.SetCenter(FieldCenter(fields));
        box.SetSize(size);
        box.SetTrigger(fields.Bool("isTrigger", false));
    });
    registry.Register("SphereCollider", [](SceneObject& object, const ComponentFields& fields) {
        const float radius = NotNegativeLength("radius", fields.Float("radius", 0.5f));
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.SetCenter(FieldCenter(fields));
        sphere.SetRadius(radius);
        sphere.SetTrigger(fields.Bool("isTrigger", false));
    });
    registry.Register("CapsuleCollider", [](SceneObject& object, const ComponentFields& fields) {
        const float radius = NotNegativeLength("radius", fields.Float("radius", 0.5f));
        const float height = NotNegativeLength("height", fields.Float("height", 2.0f));
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.SetCenter(FieldCenter(fields));
        capsule.SetRadius(radius);
        capsule.SetHeight(height);
        capsule.SetDirection(CapsuleAxis(fields));
        capsule.SetTrigger(fields.Bool("isTrigger", false));
    });
}

}  // namespace platform::physics
