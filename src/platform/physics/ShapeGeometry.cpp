#include "platform/physics/ShapeGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace platform::physics {

using engine::Vector2;
using Kind = ColliderShape::Kind;

namespace {

Vector2 UnitOr(Vector2 v, Vector2 fallback) {
    const float length = v.Magnitude();
    return length > 0.0f ? v * (1.0f / length) : fallback;
}

Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }

// The point of the segment nearest to p.
Vector2 NearestOnSegment(Vector2 a, Vector2 b, Vector2 p) {
    const Vector2 ab = b - a;
    const float squared = ab.SqrMagnitude();
    if (squared == 0.0f) return a;
    const float t = std::clamp(Vector2::Dot(p - a, ab) / squared, 0.0f, 1.0f);
    return a + ab * t;
}

// Box-local coordinates of a world point, and back.
Vector2 ToBox(const PlacedShape& box, Vector2 world) {
    const Vector2 d = world - box.center;
    return {Vector2::Dot(d, box.axisX), Vector2::Dot(d, box.axisY)};
}
Vector2 DirectionToBox(const PlacedShape& box, Vector2 world) {
    return {Vector2::Dot(world, box.axisX), Vector2::Dot(world, box.axisY)};
}
Vector2 FromBox(const PlacedShape& box, Vector2 local) { return box.center + box.axisX * local.x + box.axisY * local.y; }
Vector2 DirectionFromBox(const PlacedShape& box, Vector2 local) { return box.axisX * local.x + box.axisY * local.y; }

float DistanceToBoxLocal(Vector2 half, Vector2 local) {
    const float dx = std::max(std::fabs(local.x) - half.x, 0.0f);
    const float dy = std::max(std::fabs(local.y) - half.y, 0.0f);
    return std::sqrt(dx * dx + dy * dy);
}

// Keeps the nearest of the entries offered; an equal one keeps the first.
struct NearestEntry {
    bool found = false;
    RayEntry best;

    bool Done() const { return false; }
    // The normal is worked out only for an entry kept.
    template <class Normal>
    void Offer(float distance, const Normal& normal) {
        if (!found || distance < best.distance) {
            best = {distance, normal()};
            found = true;
        }
    }
};

// Tells whether the entry NearestEntry keeps would be no further than
// maxDistance (as CastAgainst decides), stopping at the first entry that
// settles it. NearestEntry keeps the first entry, then each strictly nearer
// one: a first entry that is not a number is never replaced (and counts as
// within), and after a first entry any entry within makes the nearest one
// within, while entries all further (or not numbers) leave it further.
struct EntryWithin {
    float maxDistance;
    bool offered = false;
    bool within = false;

    bool Done() const { return within; }
    template <class Normal>
    void Offer(float distance, const Normal&) {
        within = offered ? within || distance <= maxDistance : !(distance > maxDistance);
        offered = true;
    }
};

// Entry of the ray into a circle; the origin lies outside it.
template <class Keeper>
void CastCircle(Vector2 center, float radius, Vector2 origin, Vector2 direction, Keeper& keeper) {
    const Vector2 m = origin - center;
    const float b = Vector2::Dot(m, direction);
    const float c = m.SqrMagnitude() - radius * radius;
    if (b > 0.0f) return;  // moving away from a circle it is not inside
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return;
    const float t = std::max(-b - std::sqrt(discriminant), 0.0f);
    keeper.Offer(t, [&] { return UnitOr(origin + direction * t - center, -direction); });
}

// Entry through one side of a rectangle: the side's outward normal, its
// distance from the centre and its half length along the other axis.
template <class Keeper>
void CastSide(Vector2 origin, Vector2 direction, Vector2 normal, float offset, float halfLength, Keeper& keeper) {
    const float approach = Vector2::Dot(direction, normal);
    if (approach >= 0.0f) return;
    const float t = (offset - Vector2::Dot(origin, normal)) / approach;
    if (t < 0.0f) return;
    const Vector2 at = origin + direction * t;
    const Vector2 along = Perpendicular(normal);
    if (std::fabs(Vector2::Dot(at, along)) > halfLength) return;
    keeper.Offer(t, [normal] { return normal; });
}

// Offers the entries into the box grown by inflate, with normals in the
// box's own frame; none when the grown box contains the origin.
template <class Keeper>
void CastBox(const PlacedShape& box, Vector2 origin, Vector2 direction, float inflate, Keeper& keeper) {
    const Vector2 o = ToBox(box, origin);
    const Vector2 d = DirectionToBox(box, direction);
    const Vector2 h = box.half;
    const bool inside = inflate > 0.0f ? DistanceToBoxLocal(h, o) < inflate
                                       : std::fabs(o.x) < h.x && std::fabs(o.y) < h.y;
    if (inside) return;
    const std::array<std::pair<Vector2, Vector2>, 4> sides{{{{1.0f, 0.0f}, {h.x + inflate, h.y}},
                                                            {{-1.0f, 0.0f}, {h.x + inflate, h.y}},
                                                            {{0.0f, 1.0f}, {h.y + inflate, h.x}},
                                                            {{0.0f, -1.0f}, {h.y + inflate, h.x}}}};
    for (const auto& [normal, extent] : sides) {
        CastSide(o, d, normal, extent.x, extent.y, keeper);
        if (keeper.Done()) return;
    }
    if (inflate > 0.0f) {
        const std::array<Vector2, 4> corners{{{h.x, h.y}, {-h.x, h.y}, {-h.x, -h.y}, {h.x, -h.y}}};
        for (const Vector2 corner : corners) {
            CastCircle(corner, inflate, o, d, keeper);
            if (keeper.Done()) return;
        }
    }
}

// Offers the entries into the capsule grown by inflate; none when it
// contains the origin.
template <class Keeper>
void CastCapsule(const PlacedShape& capsule, Vector2 origin, Vector2 direction, float inflate, Keeper& keeper) {
    const float radius = capsule.radius + inflate;
    if ((origin - NearestOnSegment(capsule.a, capsule.b, origin)).Magnitude() < radius) return;
    CastCircle(capsule.a, radius, origin, direction, keeper);
    if (keeper.Done()) return;
    CastCircle(capsule.b, radius, origin, direction, keeper);
    if (keeper.Done()) return;
    const Vector2 ab = capsule.b - capsule.a;
    const float length = ab.Magnitude();
    if (length > 0.0f) {
        // The straight sides, in a frame centred on the segment with x along it.
        const Vector2 axis = ab * (1.0f / length);
        const Vector2 normal = Perpendicular(axis);
        const Vector2 middle = (capsule.a + capsule.b) * 0.5f;
        const Vector2 o{Vector2::Dot(origin - middle, axis), Vector2::Dot(origin - middle, normal)};
        const Vector2 d{Vector2::Dot(direction, axis), Vector2::Dot(direction, normal)};
        NearestEntry side;
        CastSide(o, d, {0.0f, 1.0f}, radius, length * 0.5f, side);
        CastSide(o, d, {0.0f, -1.0f}, radius, length * 0.5f, side);
        if (side.found) keeper.Offer(side.best.distance, [&] { return normal * side.best.normal.y; });
    }
}

// Offers the entries of the ray into the shape grown by inflate, the
// normals in world space.
template <class Keeper>
void CastShape(const PlacedShape& shape, Vector2 origin, Vector2 direction, float inflate, Keeper& keeper) {
    switch (shape.kind) {
        case Kind::Box: CastBox(shape, origin, direction, inflate, keeper); return;
        case Kind::Circle: {
            const float radius = shape.radius + inflate;
            if ((origin - shape.center).SqrMagnitude() < radius * radius) return;
            CastCircle(shape.center, radius, origin, direction, keeper);
            return;
        }
        case Kind::Capsule: CastCapsule(shape, origin, direction, inflate, keeper); return;
    }
}

// Whether the segment crosses or touches the box, in box coordinates.
bool SegmentTouchesBoxLocal(Vector2 half, Vector2 a, Vector2 b) {
    float enter = 0.0f;
    float leave = 1.0f;
    const Vector2 d = b - a;
    const std::array<std::array<float, 3>, 2> axes{{{a.x, d.x, half.x}, {a.y, d.y, half.y}}};
    for (const auto& [start, delta, extent] : axes) {
        if (delta == 0.0f) {
            if (std::fabs(start) > extent) return false;
            continue;
        }
        float t0 = (-extent - start) / delta;
        float t1 = (extent - start) / delta;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

float SegmentDistanceToBox(const PlacedShape& box, Vector2 worldA, Vector2 worldB) {
    const Vector2 a = ToBox(box, worldA);
    const Vector2 b = ToBox(box, worldB);
    if (SegmentTouchesBoxLocal(box.half, a, b)) return 0.0f;
    float nearest = std::min(DistanceToBoxLocal(box.half, a), DistanceToBoxLocal(box.half, b));
    const Vector2 h = box.half;
    const std::array<Vector2, 4> corners{{{h.x, h.y}, {-h.x, h.y}, {-h.x, -h.y}, {h.x, -h.y}}};
    for (const Vector2 corner : corners) nearest = std::min(nearest, (corner - NearestOnSegment(a, b, corner)).Magnitude());
    return nearest;
}

// Half the length of the box's shadow on the axis.
float BoxShadow(const PlacedShape& box, Vector2 axis) {
    return std::fabs(Vector2::Dot(box.axisX, axis)) * box.half.x + std::fabs(Vector2::Dot(box.axisY, axis)) * box.half.y;
}

bool BoxesTouch(const PlacedShape& one, const PlacedShape& other) {
    const Vector2 between = other.center - one.center;
    for (const Vector2 axis : {one.axisX, one.axisY, other.axisX, other.axisY}) {
        if (std::fabs(Vector2::Dot(between, axis)) > BoxShadow(one, axis) + BoxShadow(other, axis)) return false;
    }
    return true;
}

}  // namespace

PlacedShape PlacedShape::Box(Vector2 center, Vector2 half, float rotationDegrees) {
    PlacedShape box;
    box.kind = Kind::Box;
    box.center = center;
    box.half = half;
    if (rotationDegrees != 0.0f) {
        const double radians = static_cast<double>(rotationDegrees) * 0.017453292519943295;
        const float c = static_cast<float>(std::cos(radians));
        const float s = static_cast<float>(std::sin(radians));
        box.axisX = {c, s};
        box.axisY = {-s, c};
    }
    return box;
}

// Sizes are taken unsigned: a negative half extent or radius only shrinks
// what the exact tests find, so the reach of its size unsigned still holds it.
Reach ReachOf(const PlacedShape& shape) {
    const float radius = std::fabs(shape.radius);
    switch (shape.kind) {
        case Kind::Box: {
            const Vector2 half{std::fabs(shape.half.x), std::fabs(shape.half.y)};
            const float acrossX = std::fabs(shape.axisX.x) * half.x + std::fabs(shape.axisY.x) * half.y;
            const float acrossY = std::fabs(shape.axisX.y) * half.x + std::fabs(shape.axisY.y) * half.y;
            return {shape.center.x - acrossX, shape.center.x + acrossX, shape.center.y - acrossY,
                    shape.center.y + acrossY, std::fabs(shape.center.x) + std::fabs(shape.center.y) + half.x + half.y};
        }
        case Kind::Circle: return ReachOf(shape.center, radius);
        case Kind::Capsule:
            return {std::min(shape.a.x, shape.b.x) - radius, std::max(shape.a.x, shape.b.x) + radius,
                    std::min(shape.a.y, shape.b.y) - radius, std::max(shape.a.y, shape.b.y) + radius,
                    std::fabs(shape.a.x) + std::fabs(shape.a.y) + std::fabs(shape.b.x) + std::fabs(shape.b.y) + radius};
    }
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    return {-kInfinity, kInfinity, -kInfinity, kInfinity, 0.0f};
}

Reach ReachOf(Vector2 center, float radius) {
    const float size = std::fabs(radius);
    return {center.x - size, center.x + size, center.y - size, center.y + size,
            std::fabs(center.x) + std::fabs(center.y) + size};
}

bool CastAgainst(const PlacedShape& shape, Vector2 origin, Vector2 direction, float inflate, float maxDistance,
                 RayEntry& entry) {
    NearestEntry nearest;
    CastShape(shape, origin, direction, inflate, nearest);
    if (!nearest.found || nearest.best.distance > maxDistance) return false;
    entry = nearest.best;
    if (shape.kind == Kind::Box) entry.normal = DirectionFromBox(shape, entry.normal);
    return true;
}

bool CastReaches(const PlacedShape& shape, Vector2 origin, Vector2 direction, float inflate, float maxDistance) {
    EntryWithin within{maxDistance};
    CastShape(shape, origin, direction, inflate, within);
    return within.within;
}

float DistanceTo(const PlacedShape& shape, Vector2 point) {
    switch (shape.kind) {
        case Kind::Box: return DistanceToBoxLocal(shape.half, ToBox(shape, point));
        case Kind::Circle: return std::max((point - shape.center).Magnitude() - shape.radius, 0.0f);
        case Kind::Capsule:
            return std::max((point - NearestOnSegment(shape.a, shape.b, point)).Magnitude() - shape.radius, 0.0f);
    }
    return 0.0f;
}

Vector2 ClosestOutlinePoint(const PlacedShape& shape, Vector2 point) {
    switch (shape.kind) {
        case Kind::Box: {
            const Vector2 p = ToBox(shape, point);
            const Vector2 h = shape.half;
            Vector2 outline{std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y)};
            if (std::fabs(p.x) < h.x && std::fabs(p.y) < h.y) {
                // Inside: out through the nearest side, top or bottom first on a tie.
                if (h.y - std::fabs(p.y) <= h.x - std::fabs(p.x)) {
                    outline.y = p.y < 0.0f ? -h.y : h.y;
                } else {
                    outline.x = p.x < 0.0f ? -h.x : h.x;
                }
            }
            return FromBox(shape, outline);
        }
        case Kind::Circle: return shape.center + UnitOr(point - shape.center, {0.0f, 1.0f}) * shape.radius;
        case Kind::Capsule: {
            const Vector2 core = NearestOnSegment(shape.a, shape.b, point);
            const Vector2 side = UnitOr(Perpendicular(shape.b - shape.a), {0.0f, 1.0f});
            return core + UnitOr(point - core, side) * shape.radius;
        }
    }
    return point;
}

bool OverlapsBox(const PlacedShape& shape, const PlacedShape& box) {
    switch (shape.kind) {
        case Kind::Box: return BoxesTouch(shape, box);
        case Kind::Circle: return DistanceToBoxLocal(box.half, ToBox(box, shape.center)) <= shape.radius;
        case Kind::Capsule: return SegmentDistanceToBox(box, shape.a, shape.b) <= shape.radius;
    }
    return false;
}

}  // namespace platform::physics
