#pragma once

#include "platform/engine/Vector3.h"

namespace platform::physics {

// The shape of a collider in the space of its object (or of the world, for a
// collider on no object). Queries work in the x-y plane and ignore z.
struct ColliderShape {
    enum class Kind { Box, Circle, Capsule };
    // The axis a capsule's length runs along.
    enum class Axis { X, Y };

    Kind kind = Kind::Box;
    engine::Vector3 center{};
    // Box: full width, height and depth.
    engine::Vector3 size{1.0f, 1.0f, 1.0f};
    // Box: degrees about z, around the centre, counter-clockwise.
    float rotationZ = 0.0f;
    // Circle and capsule.
    float radius = 0.5f;
    // Capsule: full length, caps included.
    float height = 2.0f;
    Axis direction = Axis::Y;

    static ColliderShape Box(engine::Vector3 center, engine::Vector3 size, float rotationZ = 0.0f) {
        ColliderShape shape;
        shape.kind = Kind::Box;
        shape.center = center;
        shape.size = size;
        shape.rotationZ = rotationZ;
        return shape;
    }
    static ColliderShape Circle(engine::Vector3 center, float radius) {
        ColliderShape shape;
        shape.kind = Kind::Circle;
        shape.center = center;
        shape.radius = radius;
        return shape;
    }
    static ColliderShape Capsule(engine::Vector3 center, float radius, float height, Axis direction = Axis::Y) {
        ColliderShape shape;
        shape.kind = Kind::Capsule;
        shape.center = center;
        shape.radius = radius;
        shape.height = height;
        shape.direction = direction;
        return shape;
    }
};

}  // namespace platform::physics
