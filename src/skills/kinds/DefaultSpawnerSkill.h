#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/routines/Routines.h"
#include "platform/engine/scene/ObjectHandle.h"
#include "skills/engine/Skill.h"

namespace skills {

class Dependencies;

// The standard skill that summons monsters. Each spawn-monster frame starts
// a series: MonsterCount monsters, one every Interval seconds of skill time,
// each placed at a scattered point around the caster or the map centre
// (offsets authored for a caster facing left), announced by the minion
// effect, created SpawnDelay seconds later by the monster spawner, jumping
// to its destination or standing where it appeared, marked as summoned and
// given its suicide countdown. It has no hit pipeline: its damage frames
// create nothing.
class DefaultSpawnerSkill : public Skill {
public:
    // The dependencies outlive the skill.
    explicit DefaultSpawnerSkill(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // The base cast, then the configured animation.
    void OnCast(Character& character) override;
    void OnFinish(Character&) override {}
    void OnProjectileHitTargets(Projectile&, std::span<Character* const>) override {}
    void OnProjectileHitObstacles(Projectile&, std::span<Obstacle* const>) override {}
    // Starts (or restarts) the frame's series at the current skill time.
    void SpawnMonster(EventFrame& ef) override;
    // One effect object, placed from the caster, the map centre or the
    // origin; a failure is logged.
    void PlayVfx(EventFrame& ef) override;
    std::vector<std::shared_ptr<Projectile>> LaunchProjectiles(EventFrame&) override { return {}; }
    void OnUpdate(float dt) override;
    std::array<float, 2> InputIgnoreWindow() const override { return {0.0f, 0.0f}; }

    // --- Hooks added here, in slot order ---
    virtual void OnVfxPlayed(EventFrame&, platform::engine::SceneObject&) {}
    // Starts every monster of every series that is due by now.
    virtual void UpdateSpawn(float dt);
    // Each monster created, after it was placed and marked.
    virtual void OnSpawn(EventFrame&, platform::engine::SceneObject&) {}

    // --- The rest ---
    // Places one monster of the frame's series and starts its delayed
    // creation, which shares ownership of the skill so the monster is still
    // created (and told to OnSpawn) after the skill ended. Nothing starts,
    // and that is logged, while the caster does not run this skill.
    void Spawn(EventFrame& ef);
    // The grid pick: one of density values spread evenly over
    // [value - amplitude / 2, value + amplitude / 2], one battle draw.
    float Random(float spawnX, float xAxisAmplitude, int32_t xAxisDensity);
    // The monster turns toward its destination and jumps the distance.
    static void JumpToDestination(const EventFrame& ef, platform::engine::SceneObject& o, float destinationX,
                                  float spawnX);
    // Waits waitTime seconds, then kills o (InstantKill) if it still has a
    // fighter with health. Not started by this class.
    static core::Routine WaitThenSuicide(float waitTime, platform::engine::ObjectHandle o);

    // One frame's series: the skill time it started at and the monsters
    // started so far (frames live as long as the skill).
    struct SpawnSeries {
        EventFrame* eventFrame = nullptr;
        float spawnTime = 0.0f;
        int32_t spawnCount = 0;
    };
    // In the order the frames first fired.
    const std::vector<SpawnSeries>& Series() const { return spawnSeries; }

protected:
    const Dependencies& GetDependencies() const { return dependencies; }

private:
    static core::Routine WaitThenSpawn(std::shared_ptr<DefaultSpawnerSkill> self, EventFrame& ef, float spawnX,
                                       float spawnY, float destinationX);
    void OnMonsterCreated(EventFrame& ef, platform::engine::SceneObject& o, float spawnX, float spawnY,
                          float destinationX);
    // This skill as the caster runs it; none when the caster does not.
    std::shared_ptr<DefaultSpawnerSkill> SharedSelf();

    const Dependencies& dependencies;
    skills::Environment& environment;
    // The start time and count by frame, kept in firing order so the
    // series draw in a fixed order.
    std::vector<SpawnSeries> spawnSeries;
};

}  // namespace skills
