#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "skills/monsters/Monster75006/RisingUnderNearestEnemy.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster75006 {

// Monster 75006's tentacles: a hitbox rises at spawnY under the nearest
// enemy (under the monster without one), with tentacle effects on both
// sides of it, even ones to the left, odd ones to the right.
class Monster75006Skill1 : public RisingUnderNearestEnemy {
public:
    struct Info {
        // The height the tentacles rise at.
        float spawnY = 0.0f;
        int32_t tentacleCount = 0;
        // A tentacle's distance from the centre along x, drawn in [min, max).
        float vfxMinDistance = 0.0f;
        float vfxMaxDistance = 0.0f;
        // A tentacle's height above spawnY, drawn in [min, max).
        float vfxMinOffsetY = 0.0f;
        float vfxMaxOffsetY = 0.0f;

        static const platform::json::FieldTable<Info>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no Info.
    explicit Monster75006Skill1(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The melee cast, then the tentacles rise.
    void OnCast(skills::Character& caster) override;
    // A tentacle's effect goes to its drawn place, flipped when it is on the
    // left.
    void OnVfxPlayed(EventFrame& fromEventFrame, int32_t vfxId, platform::engine::SceneObject& vfx) override;

    // The hitbox and the tentacles' effects under the nearest enemy.
    void SpawnTentacles();
    // One copy of every held effect per tentacle around p (draws: the
    // distance, then the height, per tentacle).
    void SpawnVfx(Vector2 p);

    const Info& GetInfo() const { return info; }
    // The place and side (+1 right, -1 left) of every effect not shown yet.
    const std::map<const EventFrame*, std::pair<Vector2, int32_t>>& MappingVfxPositions() const {
        return mappingVfxPositions;
    }

private:
    Info info;
    std::map<const EventFrame*, std::pair<Vector2, int32_t>> mappingVfxPositions;
};

}  // namespace skills::Monster75006
