#pragma once

#include <memory>
#include <vector>

#include "skills/kinds/DefaultMeleeSkill.h"

namespace skills::Monster75006 {

// What monster 75006's tentacles and maw share: a melee skill that holds its
// first damage frame and its marked effect frames, and raises them at a
// height under the nearest enemy within kRiseSearchRadius (under the monster
// without one).
class RisingUnderNearestEnemy : public DefaultMeleeSkill {
public:
    // How far the nearest enemy is looked for.
    static constexpr float kRiseSearchRadius = 30.0f;

    explicit RisingUnderNearestEnemy(const Dependencies& dependencies);
    ~RisingUnderNearestEnemy() override;

    // --- Overrides, in slot order ---
    // The first damage frame and every marked effect frame are held; the
    // rest go to the melee skill.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;

    // From the nearest enemy to the caster along x, and from the caster up
    // to spawnY along y: (caster x - target x, spawnY - caster y, 0), or
    // (0, spawnY - caster y, 0) without an enemy.
    Vector3 GetTargetRelativePosition(float spawnY);
    // The held hitbox at the relative position r, at its configured time.
    void SpawnDamage(Vector3 r);
    // The point r stands for: (target x, spawnY), or (caster x, spawnY).
    Vector2 RisePoint(Vector3 r) const;

protected:
    std::vector<std::unique_ptr<EventFrame>>& HeldVfxFrames() { return vfxFrames; }

private:
    std::unique_ptr<EventFrame> damageFrame;
    std::vector<std::unique_ptr<EventFrame>> vfxFrames;
};

}  // namespace skills::Monster75006
