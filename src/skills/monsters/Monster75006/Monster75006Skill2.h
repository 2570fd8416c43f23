#pragma once

#include <map>
#include <memory>
#include <vector>

#include "skills/monsters/Monster75006/RisingUnderNearestEnemy.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster75006 {

// Monster 75006's maw: a hitbox and its effects rise at spawnY under the
// nearest enemy, or under the monster without one.
class Monster75006Skill2 : public RisingUnderNearestEnemy {
public:
    struct Info {
        // The height the maw rises at.
        float spawnY = 0.0f;

        static const platform::json::FieldTable<Info>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no Info.
    explicit Monster75006Skill2(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The melee cast, then the maw rises.
    void OnCast(skills::Character& caster) override;
    // A held effect goes to the rise point.
    void OnVfxPlayed(EventFrame& fromEventFrame, int32_t vfxId, platform::engine::SceneObject& vfx) override;

    // The hitbox and the effects under the nearest enemy.
    void SpawnEater();
    // Every held effect, at its configured time, shown at p.
    void SpawnVfx(Vector2 p);

    const Info& GetInfo() const { return info; }
    const std::map<const EventFrame*, Vector2>& MappingVfxPositions() const { return mappingVfxPositions; }

private:
    Info info;
    std::map<const EventFrame*, Vector2> mappingVfxPositions;
};

}  // namespace skills::Monster75006
