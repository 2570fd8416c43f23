#pragma once

#include <array>
#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/memory/ObjectList.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace core {
class Entity;
}

namespace battle {

// A simple shape placed in the physics world to ask what it touches.
class ICollider {
public:
    virtual ~ICollider() = default;
};

class CircleCollider final : public ICollider {
public:
    explicit CircleCollider(float radius) : radius(radius) {}
    float radius;
};

class RectangleCollider final : public ICollider {
public:
    RectangleCollider(float width, float height) : size{width, height} {}
    RectangleCollider(float width, float height, platform::engine::Quaternion rotation)
        : size{width, height}, rotation(rotation) {}
    // Width and height.
    platform::engine::Vector2 size;
    platform::engine::Quaternion rotation{};
};

// Which fighters or obstacles of the physics world overlap a circle or a
// rotated rectangle. The queries cover every layer; answers come in the
// world's order (collider creation order), at most kMaxColliders of them.
class ColliderManager {
public:
    static constexpr std::size_t kMaxColliders = 128;

    class IValidator {
    public:
        virtual ~IValidator() = default;
        virtual bool IsCondition(platform::physics::ColliderId collider) const = 0;
    };

    // Accepts a collider whose object leads to an entity that is alive and
    // can be beaten.
    class EntityValidator final : public IValidator {
    public:
        explicit EntityValidator(const platform::physics::PhysicsWorld2D& world) : world_(world) {}
        bool IsCondition(platform::physics::ColliderId collider) const override;

    private:
        const platform::physics::PhysicsWorld2D& world_;
    };

    // Accepts a collider on none of the layers "UI", "UI2", "UI3", "UI4".
    class DefaultValidator final : public IValidator {
    public:
        explicit DefaultValidator(const platform::physics::PhysicsWorld2D& world);
        bool IsCondition(platform::physics::ColliderId collider) const override;

    private:
        const platform::physics::PhysicsWorld2D& world_;
        // The layers' numbers, -1 for a name no layer has yet. A named layer
        // keeps its number for the run, so only the names still unnamed are
        // looked up again.
        mutable std::array<int, 4> uiLayers_;
    };

    // Accepts a collider on no fighter's object and on none of the UI layers.
    class ObstacleValidator final : public IValidator {
    public:
        explicit ObstacleValidator(const platform::physics::PhysicsWorld2D& world) : world_(world), notUi_(world) {}
        bool IsCondition(platform::physics::ColliderId collider) const override;

    private:
        const platform::physics::PhysicsWorld2D& world_;
        DefaultValidator notUi_;
    };

    explicit ColliderManager(const platform::physics::PhysicsWorld2D& world) : world_(world), obstacles_(world) {}

    // The physics world the queries ask.
    const platform::physics::PhysicsWorld2D& World() const { return world_; }

    // Fighters come and go by the wave, each with its list of answers: the
    // lists take the room ended ones left.
    using Entities = platform::memory::ObjectList<core::Entity*>;
    // The same for the obstacles' answers.
    using ColliderIds = platform::memory::ObjectList<platform::physics::ColliderId>;

    // The entities of the accepted colliders, one entry per collider.
    Entities GetEntitiesCollide(platform::engine::Vector3 position, const ICollider* collider) const;
    // The same; the rotation is not used (a rectangle turns by its own).
    Entities GetEntitiesCollide(platform::engine::Vector3 position, const ICollider* collider,
                                const platform::engine::Quaternion& quaternion) const;
    ColliderIds GetObstacleCollide(platform::engine::Vector3 position, const ICollider* collider) const;
    // The same two answers written into a list the caller keeps (cleared
    // first), so a query asked at every step allocates nothing once the list
    // has grown.
    void GetEntitiesCollide(platform::engine::Vector3 position, const ICollider* collider, Entities& into) const;
    void GetObstacleCollide(platform::engine::Vector3 position, const ICollider* collider, ColliderIds& into) const;
    // The candidates of the shape (none for another shape or none) that the
    // validator accepts, in order.
    std::vector<platform::physics::ColliderId> ColliderOverlap(platform::engine::Vector3 position,
                                                               const ICollider* collider, const IValidator& validator,
                                                               const platform::engine::Quaternion& quaternion) const;
    // The colliders touching the box of the rectangle: half its width and
    // height, depth 1 each way, turned by the rectangle's own rotation.
    std::vector<platform::physics::ColliderId> BoxOverlap(platform::engine::Vector3 position,
                                                          const RectangleCollider& rectangle,
                                                          const platform::engine::Quaternion& quaternion) const;
    std::vector<platform::physics::ColliderId> CircleOverlap(platform::engine::Vector3 position,
                                                             const CircleCollider& circle) const;

private:
    using Found = std::array<platform::physics::ColliderId, kMaxColliders>;

    // The candidates of the shape in the first entries of found; their count.
    int ShapeOverlap(platform::engine::Vector3 position, const ICollider* collider, Found& found) const;
    // ColliderOverlap's answer in the first entries of found; their count.
    int AcceptedOverlap(platform::engine::Vector3 position, const ICollider* collider, const IValidator& validator,
                        const platform::engine::Quaternion& quaternion, Found& found) const;
    int BoxOverlap(platform::engine::Vector3 position, const RectangleCollider& rectangle, Found& found) const;
    int CircleOverlap(platform::engine::Vector3 position, const CircleCollider& circle, Found& found) const;

    const platform::physics::PhysicsWorld2D& world_;
    ObstacleValidator obstacles_;
};

}  // namespace battle
