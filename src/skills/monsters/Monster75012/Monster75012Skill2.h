#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "skills/kinds/DefaultRangerSkill.h"
#include "skills/kinds/trajectories/TrajectoryConfigs.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills {
class CircularTrajectory;
}

namespace skills::Monster75012 {

// Monster 75012's ring: projectileCount shots orbit the caster in slots a
// whole number of degrees apart, fired one spawnInterval after another and
// turning together once the last is out; a slot whose shot ended is filled
// again at the next refresh tick.
class Monster75012Skill2 : public DefaultRangerSkill {
public:
    struct SkillInfo {
        // Seconds to the first shot.
        float activateTime = 0.0f;
        // Ring slots.
        int32_t projectileCount = 0;
        // Seconds between two slots' shots.
        float spawnInterval = 0.0f;
        // Degrees of the first slot for a caster facing right.
        float initialAngle = 0.0f;
        float radius = 0.0f;
        // Degrees a second.
        float circularSpeed = 0.0f;
        // Seconds between two refills.
        float refreshTime = 0.0f;
        // The ring centre's offset from the caster.
        Vector2 offset;

        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Monster75012Skill2(const Dependencies& dependencies);
    ~Monster75012Skill2() override;

    // --- Overrides, in slot order ---
    // The last damage frame is the ring's shot, the first effect frame its
    // startup effect; other frames go to the ranged skill.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The ranged cast, then every slot's shot.
    void OnCast(skills::Character& caster) override;
    // The default handling; an ended shot's slot is free.
    void OnProjectileFinishEvent(Projectile& projectile) override;
    // The ranged update; the start delay or the ring's turn; the refill
    // tick; the ring follows the caster.
    void OnUpdate(float dt) override;
    bool ShouldPlayBeHitVfx() override { return false; }
    bool ShouldPlayImpactVfx() override { return false; }
    // A startup effect goes to its slot's place.
    void OnAfterVfxPlayed(EventFrame& ef, platform::engine::SceneObject& vfx) override;
    // A slot's shot orbits from its slot's angle.
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;

    // (projectileCount - index) x spawnInterval.
    float GetDelayTrajectory(int32_t index) const;
    void SpawnProjectile(int32_t index);
    // Fills every free slot.
    void Refresh();
    CircularTrajectoryConfig GenerateTrajectoryConfig(int32_t index) const;
    Vector2 GetSpawnPos(int32_t index) const;
    // Degrees: the base angle plus the slot's whole-degree steps.
    float GetCurrentAngle(int32_t index) const;
    bool IsDelayStartTrajectory() const { return delayStart > 0.0f; }

    const SkillInfo& Info() const { return skillInfo; }
    const std::vector<int32_t>& FilledSlots() const { return indexes; }

private:
    void SpawnStartupVfx(float at, Vector2 pos);

    SkillInfo skillInfo;
    std::unique_ptr<EventFrame> damageFrame;
    std::unique_ptr<EventFrame> vfxFrame;
    std::map<const EventFrame*, int32_t> projectileIndexes;
    std::vector<int32_t> indexes;
    std::map<const EventFrame*, Vector2> vfxPositions;
    // The ring's shots and their orbits, owned by the shots.
    std::vector<std::pair<std::weak_ptr<Projectile>, CircularTrajectory*>> orbits;
    float startDirection = 1.0f;
    float baseAngle = 0.0f;
    float delayStart = 1.0f;
    float refreshInterval = 0.0f;
};

}  // namespace skills::Monster75012
