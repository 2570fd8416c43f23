#pragma once

#include "platform/engine/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace platform::engine {
class ComponentRegistry;
}

namespace platform::physics {

// A collider on a scene object. It joins the physics world of its scene when
// its object first becomes active (a scene without a world is an error,
// logged with the object), collides while it is active and enabled, moves
// with its object, is on its object's layer and leaves the world when its
// object is destroyed.
class Collider : public engine::Component {
public:
    // kNoCollider until the collider has joined its world.
    ColliderId Id() const { return id_; }
    // The world of the object's scene, or null.
    PhysicsWorld2D* World() const;

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

protected:
    virtual ColliderShape MakeShape() const = 0;
    // Hands the shape's new values to the world.
    void ShapeChanged();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    ColliderId id_ = kNoCollider;
    bool trigger_ = false;
};

class BoxCollider final : public Collider {
public:
    engine::Vector3 Center() const { return center_; }
    void SetCenter(engine::Vector3 center);
    engine::Vector3 Size() const { return size_; }
    void SetSize(engine::Vector3 size);

protected:
    ColliderShape MakeShape() const override { return ColliderShape::Box(center_, size_); }

private:
    engine::Vector3 center_{};
    engine::Vector3 size_{1.0f, 1.0f, 1.0f};
};

class SphereCollider final : public Collider {
public:
    engine::Vector3 Center() const { return center_; }
    void SetCenter(engine::Vector3 center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    ColliderShape MakeShape() const override { return ColliderShape::Circle(center_, radius_); }

private:
    engine::Vector3 center_{};
    float radius_ = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    engine::Vector3 Center() const { return center_; }
    void SetCenter(engine::Vector3 center);
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    ColliderShape::Axis Direction() const { return direction_; }
    void SetDirection(ColliderShape::Axis direction);

protected:
    ColliderShape MakeShape() const override {
        return ColliderShape::Capsule(center_, radius_, height_, direction_);
    }

private:
    engine::Vector3 center_{};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    ColliderShape::Axis direction_ = ColliderShape::Axis::Y;
};

// Lets templates name "BoxCollider" (fields "centerX", "centerY", "sizeX",
// "sizeY", "isTrigger"), "SphereCollider" ("centerX", "centerY", "radius",
// "isTrigger") and "CapsuleCollider" ("centerX", "centerY", "radius",
// "height", "direction" "X" or "Y", "isTrigger").
void RegisterPhysicsComponents(engine::ComponentRegistry& registry);

}  // namespace platform::physics
