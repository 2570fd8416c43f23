#pragma once

#include <cstdint>
#include <span>

#include "platform/memory/ObjectList.h"
#include "skills/kinds/trajectories/CasterFollowingTrajectory.h"

namespace skills {
class Environment;
}

namespace skills::Monster4005 {

// A root's hitbox: it stands where it was at its first update, and pulls
// the fighters it holds from where they were onto its pivot in 0.15 s,
// while they stay shackled.
class StandStillDragTrajectory final : public CasterFollowingTrajectory {
public:
    static constexpr float DEFAULT_DURATION = 0.15f;

    // The environment finds the held fighters; it outlives the trajectory.
    explicit StandStillDragTrajectory(Environment& environment) : environment(environment) {}

    // The hitbox back where it stood; then, while the pull lasts, every held
    // fighter with a shackle at pivot + offset x (time left / 0.15).
    void Update(float dt, Projectile& projectile, Vector3 currentPosition) override;

    // Holds the fighter; the pull starts over from offset (from the pivot).
    void AddTarget(int32_t targetId, Vector3 pivotPos, Vector3 offset);
    void RemoveTarget(int32_t targetId);
    void ClearTarget() { targets.clear(); }

    std::span<const int32_t> Targets() const { return targets; }
    float DragDuration() const { return dragDuration; }

private:
    Environment& environment;
    Vector3 position;
    bool isPosInitialized = false;
    // In size-class blocks ended roots left: a root holds a fighter or two,
    // and roots come at every cast.
    platform::memory::ObjectList<int32_t> targets;
    Vector3 pivotPos;
    // A unit vector.
    Vector3 offset;
    float offsetLength = 0.0f;
    float dragDuration = 0.0f;
};

}  // namespace skills::Monster4005
