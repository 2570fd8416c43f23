/*
 * Moves the model in a fixed order: a long sideways step is shortened before the move, a fast fall
 * is lifted to the terrain after it, then the spheres are pushed out of colliders, and the ground
 * is probed last from the settled position. Each push goes straight into the transform, so later
 * spheres, passes and the probe see it. Pushback and probe share the list of ignored colliders,
 * which guards park on the temporary layer. IsGrounded reads what the last probe left instead of
 * probing itself.
 */
#include "battle/movement/SuperCharacterController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/BattleUtils.h"
#include "battle/TerrainGround.h"
#include "battle/movement/ColliderConfigData.h"
#include "battle/movement/SuperCollisionType.h"
#include "core/DLog.h"
#include "platform/Error.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/scene/LayerChanges.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

namespace battle {

using platform::engine::Vector3;
using platform::physics::ColliderId;
using platform::physics::LayerMask;
using platform::physics::PhysicsWorld2D;
using platform::physics::RaycastHit;

namespace {

// The world is a reference bound in the constructor's initializer list, so a scene without one has
// to throw here.
PhysicsWorld2D& WorldOf(platform::engine::SceneObject& model) {
    PhysicsWorld2D* world = PhysicsWorld2D::Of(model.OwnerScene());
    if (!world) {
        throw platform::Error(
            fmt::format("SuperCharacterController: the scene of '{0}' has no physics world", model.Name()));
    }
    return *world;
}

// Moves one collider to a layer for the life of the guard.
class ColliderLayerSwap {
public:
    // The old layer is read in the initializer list, before the body changes it.
    ColliderLayerSwap(PhysicsWorld2D& world, ColliderId collider, int layer)
        : world_(world), collider_(collider), restore_(world.Layer(collider)) {
        world_.SetLayer(collider_, layer);
    }
    ~ColliderLayerSwap() { world_.SetLayer(collider_, restore_); }
    // A copy would restore the layer a second time, perhaps over a newer change.
    ColliderLayerSwap(const ColliderLayerSwap&) = delete;
    ColliderLayerSwap& operator=(const ColliderLayerSwap&) = delete;

private:
    PhysicsWorld2D& world_;
    ColliderId collider_;
    int restore_;
};

}  // namespace

// Hides the ignored colliders on the temporary layer for the life of the
// guard; a guard inside another one finds them hidden already.
class SuperCharacterController::IgnoredCollidersHidden {
public:
    explicit IgnoredCollidersHidden(SuperCharacterController& controller) : controller_(controller) {
        controller_.PushIgnoredColliders();
    }
    ~IgnoredCollidersHidden() { controller_.PopIgnoredColliders(); }
    // A copy would pop without a push and upset hiddenDepth.
    IgnoredCollidersHidden(const IgnoredCollidersHidden&) = delete;
    IgnoredCollidersHidden& operator=(const IgnoredCollidersHidden&) = delete;

private:
    SuperCharacterController& controller_;
};

SuperCharacterController::SuperCharacterController(platform::engine::SceneObject& model,
                                                   ColliderConfigData* colliderConfigData)
    : model(model), world(WorldOf(model)), transform(&model.GetTransform()), colliderConfigData(colliderConfigData) {
    // Without a configuration currentGround stays null and the temporary layer stays -1, so Move
    // and IsGrounded test the configuration before they reach either.
    if (!colliderConfigData) return;
    temporaryLayerIndex = LayerMask::NameToLayer(TemporaryLayer);
    if (temporaryLayerIndex < 0) {
        throw platform::Error(fmt::format("SuperCharacterController: there is no layer '{0}'", TemporaryLayer));
    }
    // The fighter's own collider is ignored from the start, or the pushback would push the spheres
    // out of it.
    if (colliderConfigData->ownCollider != platform::physics::kNoCollider) {
        IgnoreCollider(colliderConfigData->ownCollider);
    }
    feet = colliderConfigData->GetFeetSphere();
    body = colliderConfigData->GetBodySphere();
    head = colliderConfigData->GetHeadSphere();
    // A missing sphere is only logged; the controller goes on with the sphere the configuration
    // returned.
    if (!colliderConfigData->HasFeetSphere()) core::DLog::LogError("[SuperCharacterController] Feet not found on controller");
    if (!colliderConfigData->HasHeadSphere()) core::DLog::LogError("[SuperCharacterController] Head not found on controller");
    // Called only so that the shared ground description exists before the first probe; the result
    // is not needed here.
    SuperCollisionType::Default(model.OwnerScene());
    UpdateLayer(model.Layer());
}

float SuperCharacterController::radius() const { return colliderConfigData ? colliderConfigData->radius : 0.0f; }

// The distance between the outer sphere centres plus a radius at each end: centres 1.0 apart with
// radius 0.25 give 1.5.
float SuperCharacterController::height() const {
    return Vector3::Distance(BattleUtils::SpherePosition(*transform, head), BattleUtils::SpherePosition(*transform, feet)) +
           2.0f * radius();
}

// Follows the model's roll, unlike up(), which is fixed: a Z rotation of 0 gives (0, -1, 0), one
// of 90 degrees gives (1, 0, 0).
Vector3 SuperCharacterController::down() const {
    return -(platform::engine::Quaternion::AngleAxis(transform->RotationZ(), {0.0f, 0.0f, 1.0f}) * up());
}

void SuperCharacterController::UpdateLayer(int layer) {
    Walkable = LayerMask::Of(0) | LayerMask::GetMask("HardBlock", "SoftBlock");
    if (layer != LayerMask::NameToLayer("Corpse")) Walkable = Walkable | LayerMask::GetMask("Gate");
    // SuperGround keeps its own copy of the mask, so a new mask needs a new one. It starts without
    // hits and reports no ground until the next probe.
    currentGround = std::make_unique<SuperGround>(Walkable, *this);
}

void SuperCharacterController::IgnoreCollider(ColliderId collider) {
    ignoredColliders.push_back(collider);
    walkableListed_.kept = false;
}

// A delta.y of exactly 0 skips the probe and leaves the cached grounded answer as it was; a caller
// that needs a fresh answer must pass some vertical movement.
void SuperCharacterController::Move(Vector3 delta) {
    CheckAndValidateMaxX(delta);
    transform->SetPosition(transform->Position() + delta);
    CheckAndValidateMaxY(delta);
    isUpdateGround = delta.y != 0.0f;
    if (!colliderConfigData) return;
    RecursivePushback(0, MaxPushbackIterations);
    if (isUpdateGround) ProbeGround();
}

// Steps shorter than 1 are left to the pushback; longer ones could jump over a thin wall. For a
// level step of 3 with a wall 2 away, x becomes 1.9, which leaves a gap of 0.1; to the left it
// becomes -1.9.
void SuperCharacterController::CheckAndValidateMaxX(Vector3& delta) const {
    const float across = std::fabs(delta.x);
    if (across < 1.0f) return;
    RaycastHit hit;
    if (world.Raycast(transform->Position(), delta.Normalized(), across, LayerMask::GetMask("Gate", "HardBlock", "SoftBlock"),
                      hit)) {
        delta.x = (delta.x < 0.0f ? -1.0f : 1.0f) * (hit.distance - 0.1f);
    }
}

// Must run after the move, since it compares the new position with the ground there. It only
// lifts: at y -0.4 over ground at 0 the model goes to 0, and above the ground it stays. Falls of 1
// or less per move are left to the pushback.
void SuperCharacterController::CheckAndValidateMaxY(Vector3 delta) {
    if (delta.y >= -1.0f || !terrainGround) return;
    Vector3 position = transform->Position();
    const Vector3 ground = terrainGround->ClampPositionToGround(position);
    if (position.y < ground.y) {
        position.y = ground.y;
        transform->SetPosition(position);
    }
}

int SuperCharacterController::ListWalkableColliders() {
    const uint64_t membership = world.Membership();
    const uint64_t layerChanges = platform::engine::LayerChanges();
    WalkableListed& listed = walkableListed_;
    if (listed.kept && listed.membership == membership && listed.layerChanges == layerChanges &&
        listed.walkable == Walkable) {
        return listed.count;
    }
    // A count of -1 is kept too, so a list that did not fit is not tried again until a stamp or
    // the mask changes.
    listed = {true, membership, layerChanges, Walkable, ListWalkableCollidersAnew()};
    return listed.count;
}

int SuperCharacterController::ListWalkableCollidersAnew() {
    // Hidden, the ignored colliders are on the temporary layer: off the
    // walkable list unless that layer is walkable.
    if (Walkable.Contains(temporaryLayerIndex)) return -1;
    std::size_t count = 0;
    for (const ColliderId collider : world.CollidersOn(Walkable)) {
        if (std::find(ignoredColliders.begin(), ignoredColliders.end(), collider) != ignoredColliders.end()) continue;
        // The 33rd collider gives up the list. The entries written so far are not used, as the
        // caller makes an empty span of -1.
        if (count == _walkableColliders.size()) return -1;
        _walkableColliders[count++] = collider;
    }
    return static_cast<int>(count);
}

// Pushing out of one collider can push into another, so a pass with contact is followed by a new
// one. With a maxDepth of 2 there are at most three passes, at depths 0, 1 and 2, and any overlap
// left then waits for the next move.
void SuperCharacterController::RecursivePushback(int depth, int maxDepth) {
    bool contact = false;
    // Pushing a sphere out moves the model and changes no collider's layer
    // or enabled state (a layer PushOutOf swaps is back before it returns),
    // so the walkable colliders are the same for every sphere: they are
    // listed once. Only the walkable list and the cast over the temporary
    // layer read layers, so the ignored colliders are hidden only for those:
    // here when the list does not fit and the spheres ask the whole world.
    const int walkable = ListWalkableColliders();
    const std::span<const ColliderId> candidates(_walkableColliders.data(), static_cast<std::size_t>(std::max(walkable, 0)));
    std::optional<IgnoredCollidersHidden> hidden;
    if (walkable < 0) hidden.emplace(*this);
    for (const CollisionSphere& sphere : colliderConfigData->spheres) {
        // Worked out per sphere, because pushes for the spheres before it have moved the
        // transform.
        const Vector3 center = BattleUtils::SpherePosition(*transform, sphere);
        const int found = walkable >= 0 ? world.OverlapSphereAmong(candidates, center, radius(), _colliders)
                                        : world.OverlapSphere(center, radius(), Walkable, _colliders);
        for (int i = 0; i < found; ++i) {
            const ColliderId collider = _colliders[static_cast<std::size_t>(i)];
            if (world.IsTrigger(collider)) continue;
            if (PushOutOf(collider, sphere)) contact = true;
        }
    }
    // The guard ends before the recursion, so the next pass lists colliders by their real layers
    // and decides for itself whether to hide.
    hidden.reset();
    if (depth < maxDepth && contact) RecursivePushback(depth + 1, maxDepth);
}

// Moves the model so that the sphere just touches the collider, and returns whether it moved. With
// radius 0.5 and the closest point 0.3 away, a centre outside is pushed 0.2 away from that point;
// a centre inside is pushed 0.8 towards it and out through the surface.
bool SuperCharacterController::PushOutOf(ColliderId collider, const CollisionSphere& sphere) {
    const Vector3 position = BattleUtils::SpherePosition(*transform, sphere);
    const Vector3 closest = world.ClosestPoint(collider, position);
    const Vector3 v = closest - position;
    // A zero vector has no direction to push along, so it counts as no contact.
    if (v == Vector3{}) return false;
    const float length = v.Magnitude();
    const Vector3 direction = v.Normalized();
    // A cast towards the closest point reaches the collider only from
    // outside it. The cast counts whatever is on the temporary layer with the
    // collider moved there (the ignored colliders are there already): the
    // collider alone decides when it is reached, the layer is cast over
    // otherwise.
    bool outside = world.SphereCastReaches(collider, position, TinyTolerance, direction, length + TinyTolerance);
    if (!outside) {
        IgnoredCollidersHidden hidden(*this);
        // Declared after the hiding guard, so it is undone first: an ignored collider goes back to
        // the temporary layer here and to its own layer when the outermost guard ends.
        ColliderLayerSwap swap(world, collider, temporaryLayerIndex);
        RaycastHit hit;
        outside = world.SphereCast(position, TinyTolerance, direction, length + TinyTolerance,
                                   LayerMask::Of(temporaryLayerIndex), hit);
    }
    Vector3 push;
    if (outside) {
        // A push out of an earlier collider may already have cleared this one, which the overlap
        // query found from the old position.
        if (Vector3::Distance(position, closest) >= radius()) return false;
        push = -direction * (radius() - length);
    } else {
        push = direction * (radius() + length);
    }
    transform->SetPosition(transform->Position() + push);
    return true;
}

// The ignored colliders stay hidden for the whole probe, so that none of its downward casts takes
// the fighter's own collider for ground.
void SuperCharacterController::ProbeGround() {
    IgnoredCollidersHidden hidden(*this);
    currentGround->ProbeGround(BattleUtils::SpherePosition(*transform, feet), 2);
}

void SuperCharacterController::PushIgnoredColliders() {
    if (hiddenDepth > 0) {
        ++hiddenDepth;
        return;
    }
    ignoredColliderStack.clear();
    for (const ColliderId collider : ignoredColliders) {
        // An ignored collider that has left the world stays in the list, so it is skipped here and
        // checked again on restoring.
        if (!world.Contains(collider)) continue;
        // The layer is noted before it changes, so a second entry for the same collider notes the
        // temporary layer.
        ignoredColliderStack.emplace_back(collider, world.Layer(collider));
        world.SetLayer(collider, temporaryLayerIndex);
    }
    hiddenDepth = 1;
}

void SuperCharacterController::PopIgnoredColliders() {
    if (--hiddenDepth > 0) return;
    // Restored last first, so a collider listed twice gets its first layer.
    for (auto it = ignoredColliderStack.rbegin(); it != ignoredColliderStack.rend(); ++it) {
        if (world.Contains(it->first)) world.SetLayer(it->first, it->second);
    }
    ignoredColliderStack.clear();
}

// On flat ground, resting feet measure about 0.0525, because the probe starts 0.05 higher with a
// sphere 0.0025 thinner. A reach of 0.12 therefore allows a gap of nearly 0.07. After a move
// without vertical movement the earlier answer stands.
bool SuperCharacterController::IsGrounded() {
    if (isUpdateGround) cachedIsGrounded = colliderConfigData && currentGround->IsGrounded(0.12f);
    return cachedIsGrounded;
}

// The ray runs from the head's centre for one radius, so it ends at the top of the head sphere. It
// is cast at each call, with nothing cached.
bool SuperCharacterController::IsCeiling() const {
    if (!colliderConfigData) return false;
    RaycastHit hit;
    return world.Raycast(BattleUtils::SpherePosition(*transform, head), up(), radius(), Walkable, hit);
}

}  // namespace battle
