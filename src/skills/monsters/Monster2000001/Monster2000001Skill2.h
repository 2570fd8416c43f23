#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/movement/GravityControl.h"
#include "skills/kinds/DefaultRangerSkill.h"
#include "skills/kinds/trajectories/CasterFollowingTrajectory.h"
#include "skills/monsters/Monster2000001/ChannellingClipSpeed.h"
#include "skills/monsters/Monster2000001/PoolMelee.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster2000001 {

// Boss 2000001's arcing volleys: a list of stages, each firing waves of
// normal and blood shots in random order on jump-like arcs to the left or
// right of the boss. A blood shot that lands leaves a blood pool: a hitbox
// of the companion with its effects at a fixed height, followed by the
// break effect when the hitbox ends. The boss's clip plays at the skill's
// scaleTime until the channelling ends, and at its own speed again however
// the skill ends.
class Monster2000001Skill2 : public DefaultRangerSkill, private MeleeFrameEndListener {
public:
    enum class DirectionMode : int32_t { Random = 0, AutoFlip = 1, PingPong = 2, TrackTarget = 3 };
    enum class OverrideTrajectory : int32_t { None = 0, Random = 1, SequentialRewind = 2, SequentialPingPong = 3 };
    enum class TrajectoryPool : int32_t { All = 0, InList = 1 };
    enum class TrajectoryOrder : int32_t { Random = 0, Forward = 1, Backward = 2 };
    enum class SpawnMode : int32_t { Instant = 0, OneByOne = 1 };

    // One arc.
    struct Trajectory {
        float jumpHeight = 1.0f;
        float jumpDurationReachMaxHeight = 1.0f;
        float jumpDistance = 1.0f;
        float jumpDurationLandGround = 1.0f;
        float floatingDuration = 0.0f;

        static const platform::json::FieldTable<Trajectory>& JsonFields();
    };

    // One stage of the skill.
    struct SpawnWaveConfig {
        // Seconds of the clip at speed 1, divided by scaleTime.
        float delayStart = 0.0f;
        // 1-based numbers of the shot templates.
        int32_t normalProjectileIndex = 1;
        int32_t bloodProjectileIndex = 1;
        DirectionMode directionMode = DirectionMode::Random;
        bool applyDirectionForWholeWave = false;
        int32_t maxWave = 0;
        float waveInterval = 0.0f;
        int32_t normalProjectileCount = 0;
        int32_t bloodProjectileCount = 0;
        OverrideTrajectory overrideTrajectory = OverrideTrajectory::Random;
        TrajectoryOrder trajectoryOrder = TrajectoryOrder::Random;
        TrajectoryPool trajectoryPool = TrajectoryPool::All;
        // 1-based numbers of `trajectory` entries.
        std::string trajectoryList;
        bool applyTrajectoryForWholeWave = false;
        Vector2 spawnCenterPos;
        Vector2 spawnAreaSize;
        SpawnMode spawnMode = SpawnMode::Instant;
        float spawnInterval = 0.0f;
        float bloodPositionY = 0.0f;
        float distanceAmplitude = 0.0f;
        int32_t distanceDensity = 1;

        int32_t ProjectileCount() const { return normalProjectileCount + bloodProjectileCount; }
        bool IsOverrideTrajectory() const { return overrideTrajectory != OverrideTrajectory::None; }
        // Whether each shot of a wave is a blood one, in firing order: one
        // draw per shot while both kinds are left.
        std::vector<bool> GetProjectileList(BattleRandom& random) const;
        // The `trajectory` entries the stage's arcs come from.
        std::vector<int32_t> GetTrajectoryIndexes(std::size_t trajectoryCount) const;

        static const platform::json::FieldTable<SpawnWaveConfig>& JsonFields();
    };

    // The tunables; named after the skill, not nested as SkillInfo.
    struct Monster2000001Skill2Info {
        std::vector<Trajectory> trajectory;
        std::vector<SpawnWaveConfig> spawnWaveConfigs;

        static const platform::json::FieldTable<Monster2000001Skill2Info>& JsonFields();
    };

    // A jump-like arc on the jump gravity control, on top of the shot's own
    // movement.
    class CurveTrajectory final : public CasterFollowingTrajectory {
    public:
        CurveTrajectory(const Monster2000001Skill2::Trajectory& arc, Direction side, float distance);

        void Update(float dt, Projectile& projectile, Vector3 currentPosition) override;

        const battle::JumpGravityControl& GravityControl() const { return gravityControl; }
        Vector3 Velocity() const { return velocity; }

    private:
        battle::JumpGravityControl gravityControl;
        Vector3 velocity;
    };

    using CustomMelee = PoolMelee;

    // Fails with core::ArgumentError when the extras are no
    // Monster2000001Skill2Info.
    explicit Monster2000001Skill2(const Dependencies& dependencies);
    ~Monster2000001Skill2() override;

    // What keeps the stages from firing, given the number of shot templates
    // and whether there is a pool hitbox template; none when they can fire.
    static std::optional<std::string> ConfigurationFault(const Monster2000001Skill2Info& info, int32_t shotTemplates,
                                                         bool hasPoolTemplate);

    // --- Overrides, in slot order ---
    // Keeps the shot and pool hitbox templates and, until the break effect
    // is known, the marked pool effects; unmarked effect frames meanwhile
    // are dropped.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // Remembers the clip speed, casts the companion, starts the first stage.
    void OnCast(skills::Character& caster) override;
    // The ranged finish, the companion's, and the pools' effects go back.
    void OnFinish(skills::Character& caster) override;
    // The ranged handling (the shot ends); a blood shot leaves its pool.
    void OnProjectileHitObstacles(Projectile& projectile, std::span<Obstacle* const> hitObstacles) override;
    void Interrupt() override;
    // The clip speed comes back when it holds.
    bool IsChannelingFinish() const override;
    void OnUpdate(float dt) override;
    void OnAfterVfxPlayed(EventFrame& ef, platform::engine::SceneObject& vfx) override;
    // The shot takes its arc unless the stage keeps the shots' own flight.
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;

    void GetNextWaveConfig();
    void SpawnProjectileWave();
    // The arc of the next shot and its side, and its distance.
    struct ChosenArc {
        const Trajectory* arc = nullptr;
        Direction side = Direction::Right;
        float distance = 0.0f;
    };
    ChosenArc GetTrajectory();
    Direction GetProjectileDirection();

    const Monster2000001Skill2Info& Info() const { return info; }
    const SpawnWaveConfig* CurrentWaveConfig() const { return currentWaveConfig; }
    int32_t CurrentWaveConfigIndex() const { return currentWaveConfigIndex; }
    int32_t WaveCount() const { return waveCount; }
    Direction CurrentDirection() const { return currentDirection; }
    // The arc pool's position of the latest arc.
    int32_t CurrentTrajectoryIndex() const { return currentTrajectoryIndex; }
    const CustomMelee& MeleeSkill() const { return *meleeSkill; }
    std::size_t RecordedPoolEffects() const { return mappingMeleeProjectileAndVfx.Count(); }
    float IntervalTime() const { return intervalTime; }

private:
    struct PoolVfx {
        const EventFrame* melee = nullptr;
        Vector2 position;
    };

    bool IsFirstProjectileOfWave() const;
    Direction GetRandomDirection();
    void SpawnMelee(Vector2 pos);
    void DespawnMeleeVfx(const EventFrame& meleeFrame, Vector3 position) override;
    void FinishCompanion();

    Monster2000001Skill2Info info;
    std::vector<std::unique_ptr<EventFrame>> projectileEventFrame;
    std::unique_ptr<EventFrame> meleeEventFrame;
    std::vector<std::unique_ptr<EventFrame>> meleeVfxEventFrame;
    std::unique_ptr<EventFrame> meleeVfxBreakEventFrame;
    float intervalTime = 0.0f;
    int32_t waveCount = 0;
    int32_t waveProjectileCount = 0;
    int32_t currentTrajectoryIndex = -1;
    int32_t currentTrajectoryStep = 1;
    int32_t directionChangeCount = 0;
    Direction currentDirection = Direction::Right;
    int32_t currentWaveConfigIndex = -1;
    const SpawnWaveConfig* currentWaveConfig = nullptr;
    // Positions in info.trajectory, and the pool positions left this cycle.
    std::vector<int32_t> trajectoryList;
    std::vector<int32_t> trajectoryIndexList;
    std::unique_ptr<CustomMelee> meleeSkill;
    float scaleTime;
    // At scaleTime while channelling; the channelling test puts it back.
    mutable ChannellingClipSpeed clipSpeed;
    std::map<const EventFrame*, PoolVfx> mappingVfxPositons;
    MeleeEffectRecords mappingMeleeProjectileAndVfx;
    // The blood shots' copies and the height of the pool each leaves.
    std::map<const EventFrame*, float> bloodProjectileFlags;
};

}  // namespace skills::Monster2000001
