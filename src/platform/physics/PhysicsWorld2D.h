#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/memory/ObjectList.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/ShapeGeometry.h"

namespace platform::engine {
class Component;
class Scene;
class SceneObject;
class Transform;
}  // namespace platform::engine

namespace platform::physics {

// Colliders are numbered from 1 in creation order; numbers are not reused.
using ColliderId = uint32_t;
constexpr ColliderId kNoCollider = 0;

// The nearest hit of a ray or a circle cast.
struct RaycastHit {
    // The touched point of the collider's outline (z of the cast's origin).
    engine::Vector3 point{};
    // The outline's outward normal there (z = 0).
    engine::Vector3 normal{};
    // How far the ray or the circle's centre travelled.
    float distance = 0.0f;
    ColliderId collider = kNoCollider;
};

// The colliders of one scene and the queries over them, in the x-y plane:
// every query takes points in space and ignores z. Queries test every
// collider in creation order (there are tens of them), report the nearest
// hit with equal distances going to the lower id, write overlaps into the
// caller's buffer and allocate nothing. Disabled colliders are never found;
// trigger colliders are found like the others (callers that want only solid
// ones test IsTrigger). A ray or a cast never reports a collider that already
// contains its origin. The overlap queries pass over a collider whose reach
// along x or y is far from the query's (Apart) without its exact test.
class PhysicsWorld2D {
public:
    static constexpr float kUnlimited = 3.4028235e38f;

    // A world of colliders on no scene.
    PhysicsWorld2D() = default;
    // The world of the scene: its collider components join it. The scene
    // must outlive the world; a scene has at most one world (a second throws
    // platform::Error).
    explicit PhysicsWorld2D(engine::Scene& scene);
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // The world of the scene, or null.
    static PhysicsWorld2D* Of(const engine::Scene& scene);

    // A collider placed in world coordinates, on its own layer.
    ColliderId Add(const ColliderShape& shape, int layer, bool trigger);
    // A collider that moves with the object and is on the object's layer.
    ColliderId Add(const ColliderShape& shape, engine::SceneObject& owner, bool trigger);
    // Forgets the collider; an unknown id does nothing.
    void Remove(ColliderId id);

    // The operations below throw platform::Error for an unknown id.
    void SetEnabled(ColliderId id, bool enabled);
    bool IsEnabled(ColliderId id) const;
    void SetTrigger(ColliderId id, bool trigger);
    bool IsTrigger(ColliderId id) const;
    // A collider on an object reads and writes the object's layer (that
    // object alone, not its children).
    void SetLayer(ColliderId id, int layer);
    int Layer(ColliderId id) const;
    void SetShape(ColliderId id, const ColliderShape& shape);
    const ColliderShape& Shape(ColliderId id) const;
    // Null for a collider on no object.
    engine::SceneObject* Owner(ColliderId id) const;
    // Finds a component of a collider's object (say its first of a type);
    // it may read only the object's list of components.
    using OwnerComponentFinder = engine::Component* (*)(const engine::SceneObject& owner);
    // What the finder answers for the collider's object; null for a collider
    // on no object. The answer is kept in the collider's entry while the
    // object's component count stays the same: objects never lose components
    // while they live, and only adding one changes that count, so an
    // unchanged count means an unchanged list. Queries asked every step find
    // a fighter's component this way without scanning its components.
    engine::Component* OwnerComponent(ColliderId id, OwnerComponentFinder find) const;

    bool Contains(ColliderId id) const { return Find(id) != nullptr; }
    int ColliderCount() const { return static_cast<int>(colliders_.size()); }

    bool Raycast(engine::Vector3 origin, engine::Vector3 direction, float maxDistance, LayerMask mask,
                 RaycastHit& hit) const;
    // A circle of the radius moved along the direction; the hit's distance
    // is how far its centre moved.
    bool SphereCast(engine::Vector3 origin, float radius, engine::Vector3 direction, float maxDistance,
                    LayerMask mask, RaycastHit& hit) const;
    // The same cast against that one collider, whatever its layer: false
    // when it is disabled or unknown, or the cast does not reach it.
    bool SphereCastAgainst(ColliderId id, engine::Vector3 origin, float radius, engine::Vector3 direction,
                           float maxDistance, RaycastHit& hit) const;
    // What SphereCastAgainst answers, for a caller that needs no hit: it
    // stops as soon as the answer is settled.
    bool SphereCastReaches(ColliderId id, engine::Vector3 origin, float radius, engine::Vector3 direction,
                           float maxDistance) const;
    // The colliders touching the circle, in creation order; writes at most
    // out.size() of them and answers how many it wrote.
    int OverlapSphere(engine::Vector3 center, float radius, LayerMask mask, std::span<ColliderId> out) const;
    // The enabled colliders on the mask, in creation order. The list is kept
    // per mask and made again only after a collider came or went, was enabled
    // or disabled, or a layer changed (this world's colliders on no object,
    // or any scene object's: LayerChanges); callers asking every step walk
    // the world only after such a change. The answer is good until the world
    // or a layer changes or CollidersOn is asked again.
    std::span<const ColliderId> CollidersOn(LayerMask mask) const;
    // Changes with every change that decides which colliders a mask finds,
    // besides the objects' layers (engine::LayerChanges counts those): while
    // both stay the same, CollidersOn answers the same for every mask.
    uint64_t Membership() const { return membership_; }
    // Those of the listed colliders (in creation order) that are enabled and
    // touch the circle, in the list's order; unknown ids are skipped. Given
    // CollidersOn's list for a mask, it answers what OverlapSphere over that
    // mask answers while no layer has changed since the list was made: a
    // caller asking several circles in turn walks the world once.
    int OverlapSphereAmong(std::span<const ColliderId> colliders, engine::Vector3 center, float radius,
                           std::span<ColliderId> out) const;
    // The colliders touching the box (half extents; the rotation's turn of
    // the x axis in the x-y plane turns the box).
    int OverlapBox(engine::Vector3 center, engine::Vector3 halfExtents, const engine::Quaternion& rotation,
                   LayerMask mask, std::span<ColliderId> out) const;
    // The point of the collider's outline nearest to the point, also when the
    // point is inside (z of the point). The zero vector for an unknown id.
    engine::Vector3 ClosestPoint(ColliderId id, engine::Vector3 point) const;

private:
    struct Entry {
        ColliderId id = kNoCollider;
        ColliderShape shape;
        engine::SceneObject* owner = nullptr;
        int layer = 0;
        bool trigger = false;
        bool enabled = true;
        // The shape as last placed in the world, good while the owner's
        // world version is placedVersion (0: not placed since the last
        // change of shape).
        mutable PlacedShape placed;
        mutable uint64_t placedVersion = 0;
        // The placed shape's reach, renewed with it.
        mutable Reach reach{};
        // The last OwnerComponent answer: its finder and the owner's
        // component count it was found at (-1: none kept).
        mutable OwnerComponentFinder foundBy = nullptr;
        mutable int foundAtCount = -1;
        mutable engine::Component* found = nullptr;
    };

    const Entry* Find(ColliderId id) const;
    Entry& Get(ColliderId id);
    const Entry& Get(ColliderId id) const;
    int LayerOf(const Entry& entry) const;
    // The entry's shape where its owner stands now (its reach renewed too).
    static const PlacedShape& Placed(const Entry& entry);
    // Places the entry's shape for its owner's transform (null for a
    // collider on no object) at that world version.
    static void PlaceAnew(const Entry& entry, const engine::Transform* transform, uint64_t version);
    bool Queryable(const Entry& entry, LayerMask mask) const;
    // The unit direction of a cast in the plane; false when the cast can
    // find nothing (no direction, or a negative or NaN distance).
    static bool CastDirection(engine::Vector3 direction, float maxDistance, engine::Vector2& unit);
    // A cast against those of the entries the filter accepts.
    template <class Accepts>
    static bool Cast(std::span<const Entry> entries, const Accepts& accepts, engine::Vector3 origin, float inflate,
                     engine::Vector3 direction, float maxDistance, RaycastHit& hit);

    // A kept answer of CollidersOn: good while the world's membership and
    // the count of layer changes are those it was made at.
    struct KeptList {
        LayerMask mask;
        uint64_t membership = 0;
        uint64_t layerChanges = 0;
        memory::ObjectList<ColliderId> ids;
    };

    engine::Scene* scene_ = nullptr;
    // The lists grow with the battle's colliders, in blocks an ended world's
    // lists left.
    memory::ObjectList<Entry> colliders_;  // in id order
    // Changes with every Add, Remove, change of an enabled flag and change of
    // a layer of a collider on no object: all that decides which colliders
    // a mask finds, besides the objects' layers.
    uint64_t membership_ = 0;
    mutable memory::ObjectList<KeptList> keptLists_;
    // By id: 1 + the entry's place in colliders_, 0 once removed (and for
    // id 0). Add and Remove are the only changes of those places and both
    // keep this in step, so a look-up by id costs no search.
    memory::ObjectList<uint32_t> placeOfId_{0};
    ColliderId nextId_ = 1;
};

}  // namespace platform::physics
