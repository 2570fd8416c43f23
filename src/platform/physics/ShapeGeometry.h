#pragma once

#include "platform/engine/Vector2.h"
#include "platform/physics/ColliderShape.h"

namespace platform::physics {

// A collider's shape placed in the world's x-y plane.
struct PlacedShape {
    ColliderShape::Kind kind = ColliderShape::Kind::Box;
    engine::Vector2 center{};
    // Box: its unit axes and half extents along them.
    engine::Vector2 axisX{1.0f, 0.0f};
    engine::Vector2 axisY{0.0f, 1.0f};
    engine::Vector2 half{};
    // Circle and capsule.
    float radius = 0.0f;
    // Capsule: the ends of its core segment.
    engine::Vector2 a{};
    engine::Vector2 b{};

    static PlacedShape Box(engine::Vector2 center, engine::Vector2 half, float rotationDegrees);
};

// Where a ray first enters a shape.
struct RayEntry {
    float distance = 0.0f;
    engine::Vector2 normal{};
};

// The first entry of the ray (origin, unit direction) into the shape grown
// by `inflate` on every side, no further than maxDistance. False when the
// grown shape contains the origin (its inside, not its outline) or the ray
// misses it. The normal is the grown shape's outward normal at the entry,
// which is the shape's own normal at the touched point.
bool CastAgainst(const PlacedShape& shape, engine::Vector2 origin, engine::Vector2 direction, float inflate,
                 float maxDistance, RayEntry& entry);

// The distance from the point to the shape; 0 on or inside it.
float DistanceTo(const PlacedShape& shape, engine::Vector2 point);

// The point of the shape's outline nearest to the point, also for a point
// inside the shape.
engine::Vector2 ClosestOutlinePoint(const PlacedShape& shape, engine::Vector2 point);

// Whether the shape touches or overlaps the box.
bool OverlapsBox(const PlacedShape& shape, const PlacedShape& box);

}  // namespace platform::physics
