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

// How far a shape reaches along x and along y, and a bound on the size of
// the numbers that place it (coordinates and extents), for the quick reject
// below.
struct Reach {
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    float magnitude = 0.0f;
};

Reach ReachOf(const PlacedShape& shape);
// The reach of a circle (a query of that radius about the point).
Reach ReachOf(engine::Vector2 center, float radius);

// True only when the two reaches are apart along x or along y by more than a
// margin of 1e-4 of (1 + their magnitudes). Shapes that far apart are apart
// in the plane by that much, while DistanceTo, OverlapsBox and the reaches
// themselves err by a few float roundings of those magnitudes (some 1e-6 of
// them), along either axis alike: so a shape apart from a circle query this
// way is never within its radius, and never overlaps a box query, whatever
// the exact tests would compute. NaN or infinite numbers are never apart.
// Queries skip the exact test for such shapes; their answers stay those of
// the exact tests.
inline bool Apart(const Reach& one, const Reach& other) {
    const float margin = (1.0f + one.magnitude + other.magnitude) * 1e-4f;
    return one.minX > other.maxX + margin || one.maxX < other.minX - margin || one.minY > other.maxY + margin ||
           one.maxY < other.minY - margin;
}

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
// What CastAgainst answers, without where: it stops at the first entry that
// settles the answer.
bool CastReaches(const PlacedShape& shape, engine::Vector2 origin, engine::Vector2 direction, float inflate,
                 float maxDistance);

// The distance from the point to the shape; 0 on or inside it.
float DistanceTo(const PlacedShape& shape, engine::Vector2 point);

// The point of the shape's outline nearest to the point, also for a point
// inside the shape.
engine::Vector2 ClosestOutlinePoint(const PlacedShape& shape, engine::Vector2 point);

// Whether the shape touches or overlaps the box.
bool OverlapsBox(const PlacedShape& shape, const PlacedShape& box);

}  // namespace platform::physics
