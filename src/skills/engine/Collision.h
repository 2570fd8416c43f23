#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "helpers/EnumNames.h"
#include "platform/memory/ObjectList.h"
#include "skills/engine/EngineTypes.h"

namespace skills {

class Character;

enum class ColliderShape : int32_t {
    Rect = 0,
    Circle = 1,
};

constexpr auto EnumNames(ColliderShape) {
    return helpers::MakeEnumNames<ColliderShape>("ColliderShape",
                                                 {{ColliderShape::Rect, "Rect"}, {ColliderShape::Circle, "Circle"}});
}

// The hit shape of a projectile and its placement in the world. Rotations are
// about the z axis, in degrees.
class Collider {
public:
    virtual ~Collider() = default;

    // The shape's offset from its owner fighter, as authored.
    virtual Vector3 RelativePositionToCharacter() const = 0;
    virtual void SetWorldPosition(Vector3 worldPos) = 0;
    virtual Vector3 WorldPosition() const = 0;
    // Width and height; meaningful for Rect.
    virtual Vector2 Dimension() const = 0;
    // Meaningful for Circle.
    virtual float Radius() const = 0;
    virtual float RelativeEulerAngle() const = 0;
    virtual float WorldRotation() const = 0;
    virtual void SetWorldRotation(float angle) = 0;
    virtual ColliderShape Shape() const = 0;
};

// A level obstacle a projectile may touch.
class Obstacle {
public:
    virtual ~Obstacle() = default;
    // The name of its scene object; skills compare it with names they expect.
    virtual const std::string& Name() const = 0;
};

// The shape a collider stands for at its current placement.
struct HitShape {
    ColliderShape shape = ColliderShape::Rect;
    Vector3 center;
    Vector2 size;
    float radius = 0.0f;
    float rotation = 0.0f;

    // Fails with "Cannot create collider for shape '{0}'" for a shape value
    // that is neither Rect nor Circle.
    static HitShape Of(const Collider& collider);
};

// Overlap queries of hit shapes against the battle's fighters and obstacles.
// Each fills its result list (emptied first) so a query in every step
// allocates nothing once the list has grown.
class Collision {
public:
    // Each projectile keeps one, in the room of ended projectiles' lists.
    using ObstacleList = platform::memory::ObjectList<Obstacle*>;

    virtual ~Collision() = default;

    // Fighters whose body collider overlaps the shape.
    virtual void FindCharactersCollideWith(const Collider& collider, std::vector<Character*>& result) = 0;
    // Level obstacles that overlap the shape.
    virtual void FindObstaclesCollideWith(const Collider& collider, ObstacleList& result) = 0;
};

}  // namespace skills
