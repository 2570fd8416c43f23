#pragma once

#include <optional>

#include "platform/engine/Vector3.h"
#include "platform/memory/RecycledBlocks.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace platform::engine {
class Transform;
}

namespace battle {

class SuperCharacterController;
class SuperCollisionType;

// Probes the ground under a character's feet and decides whether it stands
// on walkable ground. Made anew at every layer change, in the memory of an
// ended one.
class SuperGround : public platform::memory::RecycledObject<SuperGround> {
public:
    struct GroundHit {
        platform::engine::Vector3 point{};
        platform::engine::Vector3 normal{};
        float distance = 0.0f;
    };

    static constexpr float groundingUpperBoundAngle = 60.0f;
    static constexpr float groundingMaxPercentFromCenter = 0.85f;
    static constexpr float groundingMinPercentFromcenter = 0.5f;

    SuperGround(platform::physics::LayerMask walkable, SuperCharacterController& controller);

    // Refreshes the five ground hits from the feet position (iter is not
    // used).
    void ProbeGround(platform::engine::Vector3 origin, int iter);
    bool IsGrounded(float distance) const;
    bool IsGrounded(float distance, platform::engine::Vector3& groundNormal) const;
    platform::engine::Vector3 Normal(bool isGrounded, float distance) const;
    platform::engine::Vector3 PrimaryNormal() const;
    float HitDistance() const;
    float Distance() const;
    void ResetGrounds();

    const std::optional<GroundHit>& PrimaryGround() const { return primaryGround; }
    const std::optional<GroundHit>& NearGround() const { return nearGround; }
    const std::optional<GroundHit>& FarGround() const { return farGround; }
    const std::optional<GroundHit>& StepGround() const { return stepGround; }
    const std::optional<GroundHit>& FlushGround() const { return flushGround; }
    // The object the last probe found ground on, or null.
    const platform::engine::Transform* GroundTransform() const { return transform; }

private:
    float StandAngle() const;
    bool OnSteadyGround(platform::engine::Vector3 normal, platform::engine::Vector3 point) const;
    bool SimulateSphereCast(platform::engine::Vector3 groundNormal, GroundHit& hit) const;
    bool CastDown(platform::engine::Vector3 origin, GroundHit& hit,
                  platform::physics::ColliderId* collider = nullptr) const;
    bool Cast(platform::engine::Vector3 origin, platform::engine::Vector3 direction, GroundHit& hit,
              platform::physics::ColliderId* collider = nullptr) const;
    // Notes the collision type and the object of the ground found.
    void TakeGroundOf(platform::physics::ColliderId collider);

    platform::physics::LayerMask walkable;
    SuperCharacterController& controller;
    std::optional<GroundHit> primaryGround;
    std::optional<GroundHit> nearGround;
    std::optional<GroundHit> farGround;
    std::optional<GroundHit> stepGround;
    std::optional<GroundHit> flushGround;
    SuperCollisionType* superCollisionType = nullptr;
    const platform::engine::Transform* transform = nullptr;
};

}  // namespace battle
