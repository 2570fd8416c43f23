#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "skills/kinds/DefaultRangerSkill.h"
#include "skills/monsters/Monster2000001/ChannellingClipSpeed.h"
#include "skills/monsters/Monster2000001/HoldInPlaceTrajectory.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster2000001 {

// Boss 2000001's projectile fans: waves of shots laid out on an arc around
// a centre near the boss, placed one after another, each announced by a
// startup effect turned along its direction, held in place and then
// launched together or one by one. The boss's clip plays at the skill's
// scaleTime until the channelling ends, and at its own speed again however
// the skill ends.
class Monster2000001Skill1_1 : public DefaultRangerSkill {
public:
    enum class SpawnMode : int32_t { Clockwise = 1, CounterClockwise = -1 };
    enum class LaunchMode : int32_t { Together = 0, Independent = 1 };
    enum class SpawnerPickingMode : int32_t { Random = 0, RandomInList = 1, Sequential = 2 };

    // One fan.
    struct SpawnInfo {
        // 1-based number of the damage template.
        int32_t projectileIndex = 1;
        int32_t projectileCount = 0;
        // Relative to the boss.
        Vector2 spawnCenter;
        float spawnRadius = 0.0f;
        // Degrees: the arc's width, and its middle's turn from straight up,
        // counter-clockwise.
        float spawnAngle = 0.0f;
        float initialAngle = 0.0f;
        SpawnMode spawnMode = SpawnMode::Clockwise;
        float spawnInterval = 0.0f;
        LaunchMode launchMode = LaunchMode::Together;
        float delayLaunch = 0.0f;
        float projectileSpeed = 0.0f;

        static const platform::json::FieldTable<SpawnInfo>& JsonFields();
    };

    struct SkillInfo {
        // Seconds of the clip at speed 1, divided by scaleTime.
        float starupTime = 0.0f;
        int32_t waveCount = 0;
        float waveInterval = 0.0f;
        float delaySpawnProjectile = 0.0f;
        std::vector<SpawnInfo> spawnInfos;
        SpawnerPickingMode spawnerPickingMode = SpawnerPickingMode::Random;
        // 1-based numbers of `spawnInfos` entries.
        std::string spawnerList;
        float initialAngleAmplitude = 0.0f;
        int32_t initialAngleDensity = 1;

        std::vector<int32_t> GetSpawnerList() const;
        static const platform::json::FieldTable<SkillInfo>& JsonFields();
    };

    using CustomTrajectory = HoldInPlaceTrajectory;

    // Fails with core::ArgumentError when the extras are no SkillInfo.
    explicit Monster2000001Skill1_1(const Dependencies& dependencies);

    // What keeps the Info's waves from firing, given the number of damage
    // templates; none when they can fire.
    static std::optional<std::string> ConfigurationFault(const SkillInfo& info, int32_t damageTemplates);

    // --- Overrides, in slot order ---
    // Keeps the damage frames and the first startup effect frame as
    // templates; other marked effect frames are dropped.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // Remembers the boss's clip speed, then plays it at scaleTime.
    void OnCast(skills::Character& caster) override;
    void OnFinish(skills::Character& caster) override;
    void Interrupt() override;
    // The clip speed comes back when it holds.
    bool IsChannelingFinish() const override;
    void OnUpdate(float dt) override;
    void OnAfterVfxPlayed(EventFrame& ef, platform::engine::SceneObject& vfx) override;
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;
    bool UseCharacterFacingDirectionForCalculatingProjectileSpawnPosition() override { return false; }
    bool UseCharacterFacingDirectionForCalculatingProjectileVelocity() override { return false; }

    // --- Added ---
    // Gives a created shot the flight that holds it for delay seconds.
    virtual void SetTrajectory(Projectile& projectile, float delay);

    // Chooses the coming wave's fan and its directions.
    void GetWave();
    // Unit directions of the current fan's shots, in spawn order.
    void InitVelocities();
    const std::vector<Vector2>& Velocities() const { return velocities; }
    const SpawnInfo* CurrentSpawnInfo() const { return currentSpawnInfo; }
    const SkillInfo& Info() const { return info; }
    int32_t WaveCount() const { return waveCount; }
    float RandomInitialAngle() const { return randomInitialAngle; }
    float OriginScaleTime() const { return clipSpeed.OriginalSpeed(); }

protected:
    // A copy of the source effect firing at frame, put at pos and turned
    // with its up axis along up.
    void SpawnVfx(Vector3 pos, Vector2 up, const EventFrame& source, float frame);

private:
    struct PlacedVfx {
        Vector3 position;
        Vector2 up;
    };

    void SpawnProjectile(int32_t index);

    SkillInfo info;
    std::vector<std::unique_ptr<EventFrame>> damageEventFrame;
    std::unique_ptr<EventFrame> vfxStartupEventFrame;
    float intervalWave = 0.0f;
    int32_t waveCount = 0;
    const SpawnInfo* currentSpawnInfo = nullptr;
    int32_t currentSpawnerIndex = 0;
    std::vector<int32_t> originalSpawnerList;
    std::vector<int32_t> spawnerList;
    float scaleTime;
    // At scaleTime while channelling; the channelling test puts it back.
    mutable ChannellingClipSpeed clipSpeed;
    float randomInitialAngle = 0.0f;
    std::vector<Vector2> velocities;
    std::map<const EventFrame*, PlacedVfx> mappingVfxPositions;
    std::map<const EventFrame*, float> mappingProjectileDelay;
};

}  // namespace skills::Monster2000001
