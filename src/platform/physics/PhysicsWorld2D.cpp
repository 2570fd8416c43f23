/*
 * Holds the colliders of one scene and answers ray, swept-circle and overlap queries in the x-y
 * plane by walking the entries in the order they were added. An id leads to its entry through
 * placeOfId_. Where a shape sits in the world is worked out lazily: Placed compares versions and
 * calls PlaceAnew only when the object has moved or the shape has changed. membership_ has to rise
 * with each change to which colliders exist, are enabled or, without an owner, are on a layer,
 * because CollidersOn reuses its lists until it does.
 */
#include "platform/physics/PhysicsWorld2D.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Error.h"
#include "platform/engine/scene/LayerChanges.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/physics/ShapeGeometry.h"

namespace platform::physics {

using engine::Vector2;
using engine::Vector3;

namespace {

// The worlds of the live scenes (main thread only).
std::vector<std::pair<const engine::Scene*, PhysicsWorld2D*>>& SceneWorlds() {
    // A static inside the function is built on first use, so it is there for whichever world is
    // made first.
    static std::vector<std::pair<const engine::Scene*, PhysicsWorld2D*>> worlds;
    return worlds;
}

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

// The shape in the world, given where its space sits: a position, a turn
// about z and a scale per axis.
PlacedShape PlaceShape(const ColliderShape& shape, Vector3 center, float rotationZ, Vector3 scale) {
    // A mirrored object has a negative scale, while lengths have to stay positive.
    const float sx = std::fabs(scale.x);
    const float sy = std::fabs(scale.y);
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            // The placed box takes half extents: size 2 by 4 under scale (3, -1) gives 3 and 2.
            // The shape's own turn is added to the object's.
            return PlacedShape::Box(Flat(center), {shape.size.x * sx * 0.5f, shape.size.y * sy * 0.5f},
                                    rotationZ + shape.rotationZ);
        case ColliderShape::Kind::Circle: {
            PlacedShape circle;
            circle.kind = ColliderShape::Kind::Circle;
            circle.center = Flat(center);
            // A circle stays a circle under uneven scale by taking the larger axis: radius 0.5
            // under scale (2, 3) becomes 1.5.
            circle.radius = shape.radius * std::max(sx, sy);
            return circle;
        }
        case ColliderShape::Kind::Capsule: {
            const bool alongY = shape.direction == ColliderShape::Axis::Y;
            // The radius scales with the axis across the capsule and the length with the axis
            // along it.
            const float radius = shape.radius * (alongY ? sx : sy);
            const float length = shape.height * (alongY ? sy : sx);
            // Half the distance between the cap centres. Radius 0.5 and length 6 give 3 - 0.5 =
            // 2.5, and the caps bring the total back to 6. A capsule shorter than its own width
            // gets 0 and acts as a circle.
            const float core = std::max(length * 0.5f - radius, 0.0f);
            // A box without size is made just for its axes, which are turned by rotationZ.
            const PlacedShape frame = PlacedShape::Box(Flat(center), {}, rotationZ);
            const Vector2 axis = alongY ? frame.axisY : frame.axisX;
            PlacedShape capsule;
            capsule.kind = ColliderShape::Kind::Capsule;
            capsule.center = Flat(center);
            capsule.radius = radius;
            capsule.a = capsule.center - axis * core;
            capsule.b = capsule.center + axis * core;
            return capsule;
        }
    }
    return {};
}

}  // namespace

PhysicsWorld2D::PhysicsWorld2D(engine::Scene& scene) : scene_(&scene) {
    auto& worlds = SceneWorlds();
    for (const auto& [owner, world] : worlds) {
        // Of returns the first match, so a second world for the same scene could not be found
        // through it.
        if (owner == &scene) throw Error("PhysicsWorld2D: the scene has a physics world already");
    }
    worlds.emplace_back(&scene, this);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    if (!scene_) return;
    auto& worlds = SceneWorlds();
    std::erase_if(worlds, [this](const auto& pair) { return pair.second == this; });
}

PhysicsWorld2D* PhysicsWorld2D::Of(const engine::Scene& scene) {
    for (const auto& [owner, world] : SceneWorlds()) {
        if (owner == &scene) return world;
    }
    return nullptr;
}

ColliderId PhysicsWorld2D::Add(const ColliderShape& shape, int layer, bool trigger) {
    if (layer < 0 || layer >= 32) throw Error(fmt::format("PhysicsWorld2D.Add: layer {0} is outside 0 to 31", layer));
    const ColliderId id = nextId_++;
    colliders_.push_back(Entry{id, shape, nullptr, layer, trigger, true, {}, 0});
    // Slots hold the place plus one, which leaves 0 to mean removed. Each Add takes one id and
    // appends one slot, and the two must stay in step because the id is the index. Growing
    // colliders_ can move the entries, so no Entry pointer may be kept across an Add or Remove.
    placeOfId_.push_back(static_cast<uint32_t>(colliders_.size()));
    ++membership_;
    return id;
}

ColliderId PhysicsWorld2D::Add(const ColliderShape& shape, engine::SceneObject& owner, bool trigger) {
    const ColliderId id = nextId_++;
    // The layer 0 given here is not used: LayerOf asks the owner as long as there is one.
    colliders_.push_back(Entry{id, shape, &owner, 0, trigger, true, {}, 0});
    placeOfId_.push_back(static_cast<uint32_t>(colliders_.size()));
    ++membership_;
    return id;
}

void PhysicsWorld2D::Remove(ColliderId id) {
    if (!Find(id)) return;
    const uint32_t place = placeOfId_[id] - 1;
    // Erasing, and not swapping in the last entry, keeps the order of addition, which decides ties
    // in casts and who fits into a full overlap buffer.
    colliders_.erase(colliders_.begin() + place);
    placeOfId_[id] = 0;
    ++membership_;
    // Entries behind the gap moved down by one, so their slots are rewritten. With ids 1, 2, 3 in
    // places 0, 1, 2, removing 2 changes the slot of 3 from 3 to 2.
    for (std::size_t later = place; later < colliders_.size(); ++later) {
        placeOfId_[colliders_[later].id] = static_cast<uint32_t>(later + 1);
    }
}

const PhysicsWorld2D::Entry* PhysicsWorld2D::Find(ColliderId id) const {
    // An id beyond the table and a removed one both give null. A removed id's slot stays at 0, so
    // it does not come to name a later collider.
    if (id >= placeOfId_.size()) return nullptr;
    const uint32_t place = placeOfId_[id];
    return place ? &colliders_[place - 1] : nullptr;
}

const PhysicsWorld2D::Entry& PhysicsWorld2D::Get(ColliderId id) const {
    const Entry* entry = Find(id);
    if (!entry) throw Error(fmt::format("PhysicsWorld2D: no collider {0}", id));
    return *entry;
}

PhysicsWorld2D::Entry& PhysicsWorld2D::Get(ColliderId id) {
    return const_cast<Entry&>(std::as_const(*this).Get(id));
}

void PhysicsWorld2D::SetEnabled(ColliderId id, bool enabled) {
    Entry& entry = Get(id);
    if (entry.enabled == enabled) return;
    entry.enabled = enabled;
    ++membership_;
}
bool PhysicsWorld2D::IsEnabled(ColliderId id) const { return Get(id).enabled; }
// membership_ is left alone, since no query here filters on the trigger flag.
void PhysicsWorld2D::SetTrigger(ColliderId id, bool trigger) { Get(id).trigger = trigger; }
bool PhysicsWorld2D::IsTrigger(ColliderId id) const { return Get(id).trigger; }
void PhysicsWorld2D::SetShape(ColliderId id, const ColliderShape& shape) {
    Entry& entry = Get(id);
    entry.shape = shape;
    // Marks the placement as stale, so the next query that reaches this entry places the new
    // shape.
    entry.placedVersion = 0;
}
const ColliderShape& PhysicsWorld2D::Shape(ColliderId id) const { return Get(id).shape; }
engine::SceneObject* PhysicsWorld2D::Owner(ColliderId id) const { return Get(id).owner; }

engine::Component* PhysicsWorld2D::OwnerComponent(ColliderId id, OwnerComponentFinder find) const {
    const Entry& entry = Get(id);
    if (!entry.owner) return nullptr;
    const int count = entry.owner->ComponentCount();
    // The last answer, null included, is reused while the same finder asks and the object's
    // component count is unchanged. The fields belong to one finder, so two finders asking in turn
    // search each time.
    if (entry.foundBy != find || entry.foundAtCount != count) {
        entry.found = find(*entry.owner);
        entry.foundBy = find;
        entry.foundAtCount = count;
    }
    return entry.found;
}

void PhysicsWorld2D::SetLayer(ColliderId id, int layer) {
    if (layer < 0 || layer >= 32) {
        throw Error(fmt::format("PhysicsWorld2D.SetLayer: layer {0} is outside 0 to 31", layer));
    }
    Entry& entry = Get(id);
    if (entry.owner) {
        // The layer belongs to the object, so its other colliders change with it. membership_ need
        // not rise here, because CollidersOn also compares engine::LayerChanges().
        entry.owner->SetLayer(layer);
    } else if (entry.layer != layer) {
        entry.layer = layer;
        ++membership_;
    }
}

// Inlined into every query's walk: most entries are placed already, and the
// call cost more than the check.
[[gnu::always_inline]] inline const PlacedShape& PhysicsWorld2D::Placed(const Entry& entry) {
    // A collider on no object stays where it was placed.
    constexpr uint64_t kFixedPlace = 1;
    const engine::Transform* transform = entry.owner ? &entry.owner->GetTransform() : nullptr;
    const uint64_t version = transform ? transform->WorldVersion() : kFixedPlace;
    if (entry.placedVersion != version) PlaceAnew(entry, transform, version);
    return entry.placed;
}

void PhysicsWorld2D::PlaceAnew(const Entry& entry, const engine::Transform* transform, uint64_t version) {
    // The centre goes through the object's whole transform, while the shape takes its turn and
    // scale. A collider without an owner is already in world coordinates.
    entry.placed = transform ? PlaceShape(entry.shape, transform->TransformPoint(entry.shape.center),
                                          transform->RotationZ(), transform->LossyScale())
                             : PlaceShape(entry.shape, entry.shape.center, 0.0f, {1.0f, 1.0f, 1.0f});
    // The reach is renewed with the placement, as the overlap queries use it to rule out entries
    // early. Queries are const yet write these fields, so two threads must not query one world at
    // the same time.
    entry.reach = ReachOf(entry.placed);
    entry.placedVersion = version;
}

int PhysicsWorld2D::Layer(ColliderId id) const { return LayerOf(Get(id)); }

int PhysicsWorld2D::LayerOf(const Entry& entry) const { return entry.owner ? entry.owner->Layer() : entry.layer; }

bool PhysicsWorld2D::Queryable(const Entry& entry, LayerMask mask) const {
    // Every collider is on one of the 32 layers (Add, SetLayer and the
    // objects' SetLayer refuse others): the full mask takes any, unread.
    return entry.enabled && (mask == LayerMask::All() || mask.Contains(LayerOf(entry)));
}

bool PhysicsWorld2D::CastDirection(Vector3 direction, float maxDistance, Vector2& unit) {
    const Vector2 flat = Flat(direction);
    const float length = flat.Magnitude();
    // Written as negations so that NaN is refused too. A direction along z alone has no length in
    // the plane and fails; a maxDistance of 0 passes.
    if (!(length > 0.0f) || !(maxDistance >= 0.0f)) return false;
    unit = flat * (1.0f / length);
    return true;
}

// Finds the nearest hit among the accepted entries. A swept circle is treated as a ray of its
// centre against shapes grown by inflate, and a plain ray has inflate 0. `hit` is written only on
// success.
template <class Accepts>
bool PhysicsWorld2D::Cast(std::span<const Entry> entries, const Accepts& accepts, Vector3 origin, float inflate,
                          Vector3 direction, float maxDistance, RaycastHit& hit) {
    Vector2 unit;
    if (!CastDirection(direction, maxDistance, unit)) return false;
    const Vector2 start = Flat(origin);
    bool found = false;
    RayEntry best;
    ColliderId bestId = kNoCollider;
    for (const Entry& entry : entries) {
        if (!accepts(entry)) continue;
        RayEntry entryHit;
        if (!CastAgainst(Placed(entry), start, unit, inflate, maxDistance, entryHit)) continue;
        // Strictly nearer, so of two equally distant colliders the one added first wins.
        if (!found || entryHit.distance < best.distance) {
            best = entryHit;
            bestId = entry.id;
            found = true;
        }
    }
    if (!found) return false;
    const Vector2 centre = start + unit * best.distance;
    // Steps from the circle's centre back to the surface. From x = 0 towards a wall at 3.5 with
    // inflate 0.5, the centre stops at 3; the normal is (-1, 0), so the touched point is 3 + 0.5 =
    // 3.5.
    const Vector2 touched = centre - best.normal * inflate;
    hit.point = {touched.x, touched.y, origin.z};
    hit.normal = {best.normal.x, best.normal.y, 0.0f};
    hit.distance = best.distance;
    hit.collider = bestId;
    return true;
}

bool PhysicsWorld2D::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                             RaycastHit& hit) const {
    const auto onTheMask = [this, mask](const Entry& entry) { return Queryable(entry, mask); };
    return Cast(colliders_, onTheMask, origin, 0.0f, direction, maxDistance, hit);
}

bool PhysicsWorld2D::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, LayerMask mask,
                                RaycastHit& hit) const {
    const auto onTheMask = [this, mask](const Entry& entry) { return Queryable(entry, mask); };
    return Cast(colliders_, onTheMask, origin, std::max(radius, 0.0f), direction, maxDistance, hit);
}

bool PhysicsWorld2D::SphereCastAgainst(ColliderId id, Vector3 origin, float radius, Vector3 direction,
                                       float maxDistance, RaycastHit& hit) const {
    const Entry* entry = Find(id);
    if (!entry) return false;
    const auto enabled = [](const Entry& one) { return one.enabled; };
    // A span over the single entry reuses the general walk. The layer plays no part here, but a
    // disabled collider is not hit.
    return Cast(std::span(entry, 1), enabled, origin, std::max(radius, 0.0f), direction, maxDistance, hit);
}

// The yes-or-no form of SphereCastAgainst, with the same checks but no point, normal or distance
// to fill in.
bool PhysicsWorld2D::SphereCastReaches(ColliderId id, Vector3 origin, float radius, Vector3 direction,
                                       float maxDistance) const {
    const Entry* entry = Find(id);
    Vector2 unit;
    if (!entry || !CastDirection(direction, maxDistance, unit) || !entry->enabled) return false;
    return CastReaches(Placed(*entry), Flat(origin), unit, std::max(radius, 0.0f), maxDistance);
}

int PhysicsWorld2D::OverlapSphere(Vector3 center, float radius, LayerMask mask, std::span<ColliderId> out) const {
    const Vector2 point = Flat(center);
    const Reach circle = ReachOf(point, radius);
    std::size_t count = 0;
    for (const Entry& entry : colliders_) {
        // A full buffer ends the walk, so the result holds the first matches in order of addition
        // and not the nearest. A count equal to the buffer's size can mean that there are more.
        if (count == out.size()) break;
        if (!Queryable(entry, mask)) continue;
        // Has to come before entry.reach is read, since placing is what brings the reach up to
        // date.
        const PlacedShape& placed = Placed(entry);
        // The cheap reach test spares the exact distance for colliders far off. A distance of
        // exactly the radius still counts.
        if (Apart(entry.reach, circle) || DistanceTo(placed, point) > radius) continue;
        out[count++] = entry.id;
    }
    return static_cast<int>(count);
}

// Keeps one list of ids per mask and rebuilds it only after a change. The span views the kept list
// itself, so it must not be used after a later call has rebuilt that list.
std::span<const ColliderId> PhysicsWorld2D::CollidersOn(LayerMask mask) const {
    const uint64_t layerChanges = engine::LayerChanges();
    auto kept = std::find_if(keptLists_.begin(), keptLists_.end(), [mask](const KeptList& list) { return list.mask == mask; });
    // membership_ - 1 differs from the current count, so a new list is filled just below.
    if (kept == keptLists_.end()) kept = keptLists_.insert(kept, KeptList{mask, membership_ - 1, layerChanges, {}});
    if (kept->membership != membership_ || kept->layerChanges != layerChanges) {
        kept->ids.clear();
        for (const Entry& entry : colliders_) {
            if (Queryable(entry, mask)) kept->ids.push_back(entry.id);
        }
        kept->membership = membership_;
        kept->layerChanges = layerChanges;
    }
    return kept->ids;
}

int PhysicsWorld2D::OverlapSphereAmong(std::span<const ColliderId> colliders, Vector3 center, float radius,
                                       std::span<ColliderId> out) const {
    const Vector2 point = Flat(center);
    const Reach circle = ReachOf(point, radius);
    std::size_t count = 0;
    for (const ColliderId id : colliders) {
        if (count == out.size()) break;
        const Entry* entry = Find(id);
        // The ids may come from an older list, so those removed or disabled since are skipped.
        // Layers are not checked again.
        if (!entry || !entry->enabled) continue;
        const PlacedShape& placed = Placed(*entry);
        if (Apart(entry->reach, circle) || DistanceTo(placed, point) > radius) continue;
        out[count++] = id;
    }
    return static_cast<int>(count);
}

int PhysicsWorld2D::OverlapBox(Vector3 center, Vector3 halfExtents, const engine::Quaternion& rotation,
                               LayerMask mask, std::span<ColliderId> out) const {
    // Only the turn in the plane counts: the x axis is rotated and its angle read back. A quarter
    // turn about z gives (0, 1), and atan2(1, 0) * 57.29578 is 90 degrees.
    const Vector3 turnedX = rotation * Vector3{1.0f, 0.0f, 0.0f};
    const float degrees = std::atan2(turnedX.y, turnedX.x) * 57.29578f;
    const PlacedShape box = PlacedShape::Box(Flat(center), {std::fabs(halfExtents.x), std::fabs(halfExtents.y)}, degrees);
    const Reach boxReach = ReachOf(box);
    std::size_t count = 0;
    for (const Entry& entry : colliders_) {
        if (count == out.size()) break;
        if (!Queryable(entry, mask)) continue;
        const PlacedShape& placed = Placed(entry);
        if (Apart(entry.reach, boxReach) || !OverlapsBox(placed, box)) continue;
        out[count++] = entry.id;
    }
    return static_cast<int>(count);
}

Vector3 PhysicsWorld2D::ClosestPoint(ColliderId id, Vector3 point) const {
    const Entry* entry = Find(id);
    // An unknown id yields the origin, which looks like any other point, so callers should know
    // that the id is valid. A disabled collider still answers.
    if (!entry) return {};
    const Vector2 closest = ClosestOutlinePoint(Placed(*entry), Flat(point));
    return {closest.x, closest.y, point.z};
}

}  // namespace platform::physics
