#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/scene/ObjectHandle.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/DefaultRangerSkill.h"

namespace platform::json {
template <typename T>
class FieldTable;
}

namespace skills::Monster75009 {

// A shot that leaves at an angle from the line to its aim point and turns
// toward it at a set rate, only ever the one way its caster's facing gives
// (clockwise facing right, counter-clockwise facing left). Its aim is a point
// near a target's body, or 5 units ahead of the caster; an aim behind the
// shot's way is replaced by the point ahead.
class CurveTrajectory final : public Projectile::Trajectory {
public:
    static constexpr float ANGLE_THRESHOLD = 1.0f;
    static constexpr float kDefaultAimDistance = 5.0f;

    // Angles are degrees, angularSpeed degrees a second; directions are -1
    // or 1. The entity world outlives the trajectory.
    CurveTrajectory(core::EntityWorld* entityWorld, std::optional<int32_t> target, Vector3 start, float speed,
                    float initAngle, float angularSpeed, int32_t turnDirection, int32_t casterDirection,
                    Vector3 casterPosition, Vector3 offset, platform::engine::ObjectHandle effect);

    Direction AdjustCharacterFacingDirectionParam(Direction currentDirection, Direction) override {
        return currentDirection;
    }
    Vector3 AdjustCharacterPositionParam(Vector3 currentCharacterPosition, Vector3) override {
        return currentCharacterPosition;
    }
    // Turns toward the aim, then one step of speed along the way.
    void Update(float dt, Projectile& projectile, Vector3 currentPosition) override;
    // Turns curVelocity toward dir by angularSpeed x dt, when the turning
    // rule allows it.
    void UpdateVelocity(float dt, Vector3 dir);
    // The target's body point plus the offset; the default point without a
    // view.
    Vector3 TargetBodypartPosition(int32_t targetId) const;

    Vector3 CurVelocity() const { return curVelocity; }
    Vector3 LastTargetPosition() const { return lastTargetPosition; }
    Vector3 DefaultTargetPosition() const { return defaultTargetPosition; }

private:
    core::EntityWorld* entityWorld;
    std::optional<int32_t> target;
    float speed;
    int32_t turnDirection;
    float angularSpeed;
    int32_t casterDirection;
    Vector3 offset;
    Vector3 lastTargetPosition;
    Vector3 defaultTargetPosition;
    Vector3 initVelocity;
    Vector3 curVelocity;
    platform::engine::ObjectHandle effect;
};

// Monster 75009's curving volley: shots fired at set times from set points,
// each curving onto a random point around the enemy nearest to it.
class Monster75009Skill2 : public DefaultRangerSkill {
public:
    struct Info {
        struct ShotConfig {
            // The shot's fire time in seconds.
            float startFrame = 0.0f;
            // Its spawn offset.
            Vector2 startPos{};
            float speed = 0.0f;

            static const platform::json::FieldTable<ShotConfig>& JsonFields();
        };
        struct TrajectoryConfig {
            float speed = 4.0f;
            int32_t direction = -1;
            // Degrees.
            float initAngle = 45.0f;
            // Degrees a second.
            float angularSpeed = 90.0f;

            static const platform::json::FieldTable<TrajectoryConfig>& JsonFields();
        };
        struct Phase1 {
            std::vector<ShotConfig> shots;
            Vector2 center{};
            // The box around the target the shots aim into.
            Vector2 size{};

            static const platform::json::FieldTable<Phase1>& JsonFields();
        };
        struct Phase2 {
            float delayFrame = 0.0f;
            float interval = 0.0f;
            // Taken by the shots in turn.
            std::vector<TrajectoryConfig> trajectories;

            static const platform::json::FieldTable<Phase2>& JsonFields();
        };

        Phase1 phase1;
        Phase2 phase2;

        static const platform::json::FieldTable<Info>& JsonFields();
    };

    // How far from a shot its target is looked for.
    static constexpr float kTargetSearchRadius = 99.0f;

    // Fails with core::ArgumentError when the extras are no Info.
    explicit Monster75009Skill2(const Dependencies& dependencies);
    ~Monster75009Skill2() override;

    // --- Overrides, in slot order ---
    // The first two damage frames and the first marked effect frames are
    // held; later damage frames and unmarked effect frames before both
    // marked ones are dropped; the rest go to the ranged skill.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The ranged cast, then one copy of the first damage frame per shot.
    void OnCast(skills::Character& caster) override;
    bool ShouldPlayBeHitVfx() override { return false; }
    // The shot takes its curve.
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;

    // The next trajectory entry, the target nearest the shot and a drawn
    // offset in the aim box (x draw, then y draw); none without entries.
    std::unique_ptr<CurveTrajectory> GetTrajectory(Projectile& projectile, platform::engine::ObjectHandle effect);

    const Info& GetInfo() const { return info; }
    int32_t CurveIndex() const { return curveIndex; }

private:
    Info info;
    std::unique_ptr<EventFrame> projectilePhase1Frame;
    std::unique_ptr<EventFrame> projectilePhase2Frame;
    std::unique_ptr<EventFrame> vfxFrame;
    std::unique_ptr<EventFrame> vfxBreakFrame;
    int32_t curveIndex = 0;
};

}  // namespace skills::Monster75009
