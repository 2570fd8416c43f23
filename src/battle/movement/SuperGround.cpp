/*
 * Collects hits below the feet and judges from them whether the character stands. A sphere cast
 * gives the primary hit; rays around it then tell a slope, an edge and a step apart. The grounding
 * test casts nothing: it weighs the stored hits against the model's current position, so it is
 * only as fresh as the last probe. The casts see the world's layers as they are, so the caller
 * must hide the character's own colliders first.
 */
#include "battle/movement/SuperGround.h"

#include <algorithm>
#include <cmath>

#include "battle/movement/SuperCharacterController.h"
#include "battle/movement/SuperCollisionType.h"
#include "core/DLog.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"

namespace battle {

using platform::engine::Vector3;
using platform::physics::PhysicsWorld2D;
using platform::physics::RaycastHit;

namespace {

constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
constexpr Vector3 kDown{0.0f, -1.0f, 0.0f};
constexpr float kGroundTolerance = SuperCharacterController::Tolerance;
constexpr float kGroundTinyTolerance = SuperCharacterController::TinyTolerance;

// The point moved onto the horizontal plane through the given height.
Vector3 OnHorizontalPlane(Vector3 point, float height) { return {point.x, height, point.z}; }

// The direction down the slope of a surface with that normal.
Vector3 DownTheSlope(Vector3 normal) { return Vector3::Cross(Vector3::Cross(normal, kDown), normal); }

}  // namespace

SuperGround::SuperGround(platform::physics::LayerMask walkable, SuperCharacterController& controller)
    : walkable(walkable), controller(controller) {}

// Until a first ground is found there is no description to read, and 80 degrees applies.
float SuperGround::StandAngle() const { return superCollisionType ? superCollisionType->StandAngle : 80.0f; }

// On a miss neither hit nor collider is written, so the caller's values stay.
bool SuperGround::Cast(Vector3 origin, Vector3 direction, GroundHit& hit, platform::physics::ColliderId* collider) const {
    RaycastHit found;
    if (!controller.World().Raycast(origin, direction, PhysicsWorld2D::kUnlimited, walkable, found)) return false;
    hit = {found.point, found.normal, found.distance};
    if (collider) *collider = found.collider;
    return true;
}

bool SuperGround::CastDown(Vector3 origin, GroundHit& hit, platform::physics::ColliderId* collider) const {
    return Cast(origin, kDown, hit, collider);
}

// Each ground gets the scene's default description; the collider only decides whose transform is
// noted, null when it has no owner.
void SuperGround::TakeGroundOf(platform::physics::ColliderId collider) {
    superCollisionType = &SuperCollisionType::Default(controller.Model().OwnerScene());
    const platform::engine::SceneObject* owner = controller.World().Owner(collider);
    transform = owner ? &owner->GetTransform() : nullptr;
}

// Clears the hits only; the description and the transform of the last ground found stay.
void SuperGround::ResetGrounds() {
    primaryGround.reset();
    nearGround.reset();
    farGround.reset();
    stepGround.reset();
    flushGround.reset();
}

void SuperGround::ProbeGround(Vector3 origin, int iter) {
    ResetGrounds();
    // Raised by 0.05 so that a sphere resting on the ground, or sunk slightly into it, starts
    // above the surface.
    const Vector3 o = origin + kUp * kGroundTolerance;
    const PhysicsWorld2D& world = controller.World();
    const Vector3 position = controller.ModelTransform().Position();
    RaycastHit hit;
    if (world.SphereCast(o, controller.radius() - kGroundTolerance * kGroundTolerance, kDown, PhysicsWorld2D::kUnlimited,
                         walkable, hit)) {
        TakeGroundOf(hit.collider);
        primaryGround = GroundHit{hit.point, hit.normal, hit.distance};
        const float stand = StandAngle();

        // Ground straight below the centre needs no more probing.
        if (Vector3::Distance(OnHorizontalPlane(hit.point, position.y), position) < kGroundTinyTolerance) return;

        // A horizontal step of at most 0.01 from the contact towards the model's centre line.
        const Vector3 toCenter = Vector3::ProjectOnPlane((position - hit.point).Normalized() * kGroundTinyTolerance, kUp);
        // The outward step tilted up by the stand angle. For a toCenter of (0.01, 0, 0) and 80
        // degrees, the far ray starts about 0.005 further out and 0.03 higher than the contact,
        // just past an edge if there is one.
        const Vector3 awayFromCenter =
            platform::engine::Quaternion::AngleAxis(-stand, Vector3::Cross(toCenter, kUp)) * -toCenter;
        const Vector3 nearPoint = hit.point + toCenter + kUp * kGroundTinyTolerance;
        const Vector3 farPoint = hit.point + awayFromCenter * 3.0f;
        GroundHit n;
        GroundHit f;
        CastDown(nearPoint, n);
        CastDown(farPoint, f);
        nearGround = n;
        farGround = f;

        // The sphere leans on a face too steep to stand on. A ray down that face looks for the
        // ground at its foot, and flushGround tells how far the character is from resting on it.
        if (Vector3::Angle(hit.normal, kUp) > stand) {
            GroundHit slope;
            if (Cast(hit.point + hit.normal * kGroundTinyTolerance, DownTheSlope(hit.normal), slope)) {
                GroundHit simulated;
                if (SimulateSphereCast(slope.normal, simulated)) flushGround = simulated;
            }
        }

        const float nearAngle = Vector3::Angle(n.normal, kUp);
        // The near ray starts 0.01 above the contact, so a walkable hit within 0.05 is the same
        // surface and there is no step.
        if (nearAngle <= stand && n.distance <= kGroundTolerance) return;
        if (nearAngle > stand) {
            GroundHit step;
            // The inner side is a steep face, so the step is sought by following it down.
            if (!Cast(nearPoint, DownTheSlope(n.normal), step)) return;
            stepGround = step;
        } else {
            // Walkable ground lies further down on the inner side: the sphere hangs on an edge,
            // and this is the ground below it.
            stepGround = n;
        }
        return;
    }

    // The sphere cast found nothing, so a single ray from the centre is tried. Only the primary
    // hit is set on this path.
    GroundHit below;
    platform::physics::ColliderId belowCollider = platform::physics::kNoCollider;
    if (CastDown(o, below, &belowCollider)) {
        TakeGroundOf(belowCollider);
        GroundHit simulated;
        primaryGround = SimulateSphereCast(below.normal, simulated) ? simulated : below;
        return;
    }
    core::DLog::LogError("[SuperCharacterComponent]: No ground was found below the player; player has escaped level");
}

// Casts a ray from where a sphere resting on a slope with that normal would touch it. At 60
// degrees and radius 0.5 the ray starts 0.433 to the side and 0.25 higher than on flat ground.
bool SuperGround::SimulateSphereCast(Vector3 groundNormal, GroundHit& hit) const {
    const float angle = Vector3::Angle(groundNormal, kUp) * 0.017453292f;
    Vector3 origin = controller.ModelTransform().Position() + kUp * kGroundTolerance;
    if (std::fabs(angle) > 1e-6f) {
        const float r = controller.radius();
        // Points up the slope in spite of its name; that is the side on which a resting sphere
        // touches.
        const Vector3 downhill = -DownTheSlope(groundNormal);
        origin += Vector3::ProjectOnPlane(downhill, kUp).Normalized() * (std::sin(angle) * r) +
                  kUp * ((1.0f - std::cos(angle)) * r);
    }
    if (!CastDown(origin, hit)) return false;
    // Takes the raised start out again, so the distance counts from the model's position and can
    // fall below zero.
    hit.distance -= kGroundTolerance;
    return true;
}

// Tells whether the point is close enough to the centre line to carry the character. The limit
// grows from 50% of the radius on flat ground to 85% at 60 degrees and above: at 30 degrees it is
// 67.5%, or 0.27 for a radius of 0.4.
bool SuperGround::OnSteadyGround(Vector3 normal, Vector3 point) const {
    const float angle = Vector3::Angle(normal, kUp);
    const float percent = std::clamp(angle / groundingUpperBoundAngle, 0.0f, 1.0f);
    const float limit = (groundingMinPercentFromcenter +
                         (groundingMaxPercentFromCenter - groundingMinPercentFromcenter) * percent) *
                        controller.radius();
    const Vector3 position = controller.ModelTransform().Position();
    return Vector3::Distance(OnHorizontalPlane(point, position.y), position) <= limit;
}

bool SuperGround::IsGrounded(float distance) const {
    Vector3 normal;
    return IsGrounded(distance, normal);
}

// The normal is zero whenever the answer is false. The primary hit must be within reach before the
// others count.
bool SuperGround::IsGrounded(float distance, Vector3& groundNormal) const {
    groundNormal = {};
    if (!primaryGround || primaryGround->distance > distance) return false;
    const float stand = StandAngle();
    // Beyond the contact the ground is too steep, so only a walkable foot of the slope within
    // reach can carry the character.
    if (farGround && Vector3::Angle(farGround->normal, kUp) > stand) {
        if (flushGround && Vector3::Angle(flushGround->normal, kUp) < stand && flushGround->distance < distance) {
            groundNormal = flushGround->normal;
            return true;
        }
        return false;
    }
    // The contact is too far from the centre: the character is on an edge. Near ground counts if
    // its own hit is off centre too; otherwise the step below must be within reach.
    if (farGround && !OnSteadyGround(farGround->normal, primaryGround->point)) {
        if (nearGround && nearGround->distance < distance && Vector3::Angle(nearGround->normal, kUp) < stand &&
            !OnSteadyGround(nearGround->normal, nearGround->point)) {
            groundNormal = nearGround->normal;
            return true;
        }
        if (stepGround && stepGround->distance < distance && Vector3::Angle(stepGround->normal, kUp) < stand) {
            groundNormal = stepGround->normal;
            return true;
        }
        return false;
    }
    // farGround is empty only after a contact straight below or the single ray, and then the
    // primary normal is used.
    if (farGround) {
        groundNormal = farGround->normal;
        return true;
    }
    groundNormal = primaryGround->normal;
    return true;
}

// Runs the whole grounding test again for its normal; isGrounded has no influence, and a zero
// vector means no ground within the distance.
Vector3 SuperGround::Normal(bool isGrounded, float distance) const {
    Vector3 normal;
    IsGrounded(distance, normal);
    return normal;
}

Vector3 SuperGround::PrimaryNormal() const { return primaryGround ? primaryGround->normal : Vector3{}; }
// Zero also stands for no ground at all; PrimaryGround tells the two apart.
float SuperGround::HitDistance() const { return primaryGround ? primaryGround->distance : 0.0f; }
float SuperGround::Distance() const { return primaryGround ? primaryGround->distance : 0.0f; }

}  // namespace battle
