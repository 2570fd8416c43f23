#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/engine/scene/ObjectHandle.h"
#include "skills/heroes/Ancient/RelicEffects.h"
#include "skills/kinds/DefaultRangerSkill.h"
#include "skills/kinds/trajectories/CasterFollowingTrajectory.h"

namespace platform::json {
template <typename T>
class FieldTable;
}
namespace skills {
class BloodBondModifier;
class Environment;
}

namespace skills::Monster2000001 {

// Boss 2000001's blood link: a fan of homing blood shots. Each picks the
// nearest enemy, leaves inside a cone above or below it (chosen at random,
// weighted by the room on each side) and steers toward it, recording its
// path for the blood bond its hit applies. A shot whose bond took hold is
// removed, and the first one starts the bone effects on the boss; the bonds
// are cleared however the skill ends, unless told otherwise.
class Monster2000001Skill8 : public DefaultRangerSkill {
public:
    enum class ChaseMode : int32_t { SingleCurve = 0, Free = 1 };

    struct Info {
        // Frames at 30 a second between two shots of a damage frame.
        int32_t launchingIntervalInFrames = 0;
        int32_t projectileCount = 0;
        float speed = 0.0f;
        float maxSteeringForce = 0.0f;
        float mass = 1.0f;
        // Degrees of turn per tick at most.
        float angleThreshold = 0.0f;
        // Carried into the chaser; no step reads it.
        float angularSpeed = 0.0f;
        // Degrees: the cone's middle from the launch side's horizontal, and
        // its width; the gap kept from the direction to the target.
        float initAngle = 0.0f;
        float openAngle = 0.0f;
        float minAngle = 0.0f;
        ChaseMode chaseMode = ChaseMode::SingleCurve;
        float seekMinDistance = 0.0f;
        bool isRecordPath = false;
        float pathInterval = 0.0f;
        bool isAutoClearBloodOnFinish = true;

        static const platform::json::FieldTable<Info>& JsonFields();
    };

    // A shot's flight that records the shot's positions.
    class BloodLink : public CasterFollowingTrajectory {
    public:
        BloodLink(bool isRecordPath, float interval) : interval(interval), isRecordPath(isRecordPath) {}

        // Appends the position at the first update, then every interval.
        void Update(float dt, Projectile& projectile, Vector3 currentPosition) override;
        const std::vector<Vector3>& GetPath() const { return path; }

    private:
        std::vector<Vector3> path;
        float interval;
        float elaspedFromLastNode = 0.0f;
        bool isRecordPath;
    };

    // A shot that steers toward its target with a mass-and-force rule.
    class BloodLinkChaser final : public BloodLink {
    public:
        static constexpr float ANGLE_THRESHOLD = 1.0f;

        struct Settings {
            // The chased fighter's id; none chases a fixed point.
            std::optional<int32_t> target;
            float maxSpeed = 0.0f;
            float maxForce = 0.0f;
            float mass = 1.0f;
            float angleThreshold = 0.0f;
            Direction turnDirection = Direction::Left;
            float angularSpeed = 0.0f;
            Direction facingDirection = Direction::Right;
            Vector3 initialVelocity;
            // Where a shot without a target heads.
            Vector3 targetPosition;
            ChaseMode chaseMode = ChaseMode::SingleCurve;
            float minDistanceToSeek = 0.0f;
            bool isRecordPath = false;
            float pathInterval = 0.0f;
        };

        // The environment finds the target; it outlives the chaser. The
        // shot's object (turned along the flight) may be none.
        BloodLinkChaser(Settings settings, skills::Environment& environment, platform::engine::ObjectHandle shotObject);

        // Toward the target point, then the recording.
        void Update(float dt, Projectile& projectile, Vector3 currentPosition) override;
        // The velocity change of one tick; it does not depend on dt.
        void UpdateVelocity(float dt, Vector3 desired);

        Vector3 CurVelocity() const { return curVelocity; }
        Vector3 LastTargetPosition() const { return lastTargetPosition; }

    private:
        Settings settings;
        skills::Environment& environment;
        platform::engine::ObjectHandle shotObject;
        Vector3 offset;
        Vector3 lastTargetPosition;
        Vector3 curVelocity;
    };

    // Fails with core::ArgumentError when the extras are no Info.
    explicit Monster2000001Skill8(const Dependencies& dependencies);

    // --- Overrides, in slot order ---
    // A damage frame becomes projectileCount ranged copies spaced
    // launchingIntervalInFrames apart; a marked bone frame is kept.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    // The ranged finish, then the bonds (when asked) and the bone effects go.
    void OnFinish(skills::Character& caster) override;
    void OnProjectileHitTargets(Projectile& projectile, std::span<skills::Character* const> hitTargets) override;
    void OnProjectileHitTargetsForFirstTime(Projectile& projectile, std::span<skills::Character* const> hitTargets) override;
    void OnVfxFollowBonePlayed(EventFrame& ef, std::span<platform::engine::SceneObject* const> vfxs) override;
    // The ranged interruption, then as the finish.
    void Interrupt() override;
    // A shot whose bond took hold ends.
    void OnUpdate(float dt) override;
    std::vector<Vector3> GetProjectilePath() const override;
    std::vector<std::any> GetProjectileCookies() const override;
    void OnProjectileCreated(Projectile& projectile, core::Entity& entity) override;
    bool UseCharacterFacingDirectionForCalculatingProjectileSpawnPosition() override { return false; }

    // The launch angle in degrees for a shot at projectilePos of the side;
    // isHighAngle tells whether it passes above the target.
    float GetAngle(const skills::Character* target, Vector3 projectilePos, Direction side, bool& isHighAngle);
    // The room of a launch on each side of the target, in degrees: d above
    // it (0 or less: none), e below it; the high launch's chance is
    // d / (e + d). angleToUpperEdge is the angle between the cone's upper
    // edge and the direction to the target.
    struct ConeRoom {
        float d = 0.0f;
        float e = 0.0f;
    };
    static ConeRoom GetConeRoom(float angleToUpperEdge, bool targetAboveUpperEdge, float openAngle, float minAngle);
    // The side's horizontal direction turned counter-clockwise by angle.
    static Vector2 GetProjectileDirection(float angle, Direction side);
    static BloodBondModifier* GetCharacterBloodBonded(const skills::Character& character);

    const Info& GetInfo() const { return info; }
    bool IsBloodLinkTriggerd() const { return isBloodLinkTriggerd; }
    const std::vector<int32_t>& TriggeredCharacters() const { return triggeredCharacters; }
    std::size_t ChasedCount() const { return projectilesAndCharacters.size(); }

private:
    void SetTrajectory(Projectile& projectile, core::Entity& entity);
    void SpawnVfxBone();
    void ClearBonds();

    Info info;
    std::unique_ptr<EventFrame> damageEventFrame;
    std::vector<std::unique_ptr<EventFrame>> vfxBoneEventFrames;
    BloodLink* currentBloodLink = nullptr;
    std::shared_ptr<Projectile> currentProjectile;
    std::vector<std::pair<std::weak_ptr<Projectile>, int32_t>> projectilesAndCharacters;
    std::vector<std::shared_ptr<Projectile>> triggeredProjectiles;
    std::vector<int32_t> triggeredCharacters;
    bool isBloodLinkTriggerd = false;
    std::map<const EventFrame*, std::vector<Ancient::HeldEffect>> mappingEventFrameAndVfx;
};

}  // namespace skills::Monster2000001
