#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ai/TimerAction.h"
#include "battle/ai/triggers/AbsTrigger.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace skills {
class Projectile;
class Skill;
}  // namespace skills

// The triggers that see the target's skills coming before they land.
namespace battle {

class AIBattleContext;

// When the target casts a skill whose known hit box covers the fighter
// along x: pointDeduct, at the moment of the cast.
class InTargetSkillRangeTrigger final : public EventTrigger<InTargetSkillRangeTrigger> {
public:
    using EventTrigger::EventTrigger;
    static const RecordTunables<ActionTriggerConfig, InTargetSkillRangeTrigger>& Fields();
    bool IsTrigger() override { return true; }

    float pointDeduct = 0.0f;

protected:
    void Subscribe() override;
};

// Follows the projectiles of the skill skillId, whoever casts it: each
// evaluation a projectile's swept box overlaps the fighter lowers the points
// by pointDeduct, and a sideways dash it drives is sent to the side where
// fewer of them come down.
class InTargetSkillProjectileRangeTrigger final : public TunedTrigger<InTargetSkillProjectileRangeTrigger> {
public:
    // How far a landing ray reaches, and how near the fighter a landing
    // point must be to count.
    static constexpr float kLandingRayLength = 20.0f;
    static constexpr float kLandingReach = 3.0f;

    // One followed projectile: a sample of its movement on every second
    // evaluation, and the box that movement sweeps.
    class SimulateProjectile {
    public:
        struct Info {
            Info() = default;
            Info(platform::engine::Vector3 current, platform::engine::Vector3 previous, platform::engine::Vector3 hitBox);

            // The midpoint of the last movement.
            platform::engine::Vector3 pos;
            // Turns the up axis onto the movement.
            platform::engine::Quaternion rotation;
            // Width, height, 0.
            platform::engine::Vector3 hitBox;
            // Current position minus previous position.
            platform::engine::Vector3 direction;
        };

        // Where the projectile is now; none once it is gone.
        using PositionSource = std::function<std::optional<platform::engine::Vector3>()>;

        SimulateProjectile(const AIBattleContext& context, const void* followed, PositionSource position,
                           const core::Entity& entity, platform::engine::Vector2 hitBoxSize);

        // Takes a sample when its frame timer fires, then shows the box.
        void Update(float deltaTime);
        // Whether the last sampled box overlaps the own fighter; false
        // before the projectile has moved.
        bool IsCollision() const;
        void GenerateNextPoint();

        // The projectile followed, for telling followers apart (it may be gone).
        const void* Followed() const { return followed; }
        bool HasSample() const { return finishInit; }
        const Info& GetInfo() const { return info; }

    private:
        const AIBattleContext* context;
        const void* followed;
        PositionSource projectile;
        int32_t entityId;
        platform::engine::Vector2 hitBoxSize;
        platform::engine::Vector3 currentPos;
        platform::engine::Vector3 previousPos;
        bool finishInit = false;
        TimerAction timerAction;
        bool sampleDue = false;
        Info info;
    };

    InTargetSkillProjectileRangeTrigger(NewMonsterAIComponent& aiComponent, AbsAction& action,
                                        const ActionTriggerConfig& config, const AIBattleServices& services);
    ~InTargetSkillProjectileRangeTrigger() override;
    static const RecordTunables<ActionTriggerConfig, InTargetSkillProjectileRangeTrigger>& Fields();

    bool IsTrigger() override { return true; }
    void OnTrigger(float deltaTime, float& point) override;

    // A sideways dash may be given a side again (at each of its awakes).
    void ResetEnableSetDirection();
    void OnCreateProjectile(skills::Skill& skill, skills::Projectile& projectile);
    void OnRemoveProjectile(skills::Skill& skill, skills::Projectile& projectile);
    // What the two notices do, for any moving thing: follow it from where
    // it is now, and drop its follower at the next evaluation.
    void Follow(const void* followed, SimulateProjectile::PositionSource position);
    void Unfollow(const void* followed) { removedProjectiles.push_back(followed); }
    // The side with fewer landing points within reach of the fighter, when
    // both sides have some (equal counts: right); false leaves it as it is.
    bool PickDirection(int32_t& direction) const;
    // Drops the followers of the projectiles reported removed.
    void ClearProjectile();

    const std::vector<std::unique_ptr<SimulateProjectile>>& Projectiles() const { return projectiles; }
    bool EnableSetDirection() const { return enableSetDirection; }

    float pointDeduct = 0.0f;
    std::string skillId;
    platform::engine::Vector2 hitBoxSize;

protected:
    void Subscribe() override;

private:
    std::vector<std::unique_ptr<SimulateProjectile>> projectiles;
    std::vector<const void*> removedProjectiles;
    bool enableSetDirection = false;
    // Skills outlive a trigger in a battle; their notices check it is alive.
    std::shared_ptr<InTargetSkillProjectileRangeTrigger*> alive;
};

}  // namespace battle
