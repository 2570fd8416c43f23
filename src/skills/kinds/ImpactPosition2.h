#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "skills/engine/EngineTypes.h"

namespace core {
class EntityWorld;
}

namespace skills {

class Character;
class Projectile;

// The points where a hitbox's impact effects show: one per target, on the
// edge of the target's body box toward the hitbox (within a quarter unit),
// or halfway between the two when the box's centre is the hitbox's own
// position. Computed once; later calls answer the same points.
class ImpactPosition2 {
public:
    // A fighter's body box in the world.
    struct BodyBox {
        Vector3 center;
        Vector3 extents;
    };

    // The targets and the world outlive the record.
    ImpactPosition2(const Projectile& projectile, std::span<Character* const> hitTargets,
                    const core::EntityWorld& entityWorld)
        : projectile(projectile), hitTargets(hitTargets), entityWorld(entityWorld) {}

    // A target that cannot be measured (no entity or model) is logged and
    // gets no point.
    const std::vector<Vector3>& Show();

private:
    BodyBox BodyBoxOf(const Character& target);

    const Projectile& projectile;
    std::span<Character* const> hitTargets;
    const core::EntityWorld& entityWorld;
    std::map<int32_t, BodyBox> cachedCollidersByCharacterIds;
    std::vector<Vector3> positions;
    bool shouldRunLogic = true;
};

}  // namespace skills
