#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "battle/damage/DamageInfo.h"
#include "battle/damage/DamageTypes.h"
#include "core/routines/Routines.h"
#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledBlocks.h"
#include "platform/memory/ThreadSpares.h"
#include "skills/engine/EngineTypes.h"
#include "skills/engine/Skill.h"

namespace core {
class EntityWorld;
class RoutineRunner;
}  // namespace core

namespace skills {

class Character;
class Dependencies;
class EventFrame;
class ModifierConfig;
class ModifierStatsAdjustment;
class Obstacle;
class OnHitTargetListener;
class Projectile;
class ProjectileFactory;
class ProjectileTrajectoryParams;
class SkillData;
class SkillTriggerController;
class SkillTriggerData;
enum class TriggerType : int32_t;
namespace records {
enum class ModifierType : int32_t;
}

// The base of every concrete skill of the heroes, the ancient relics and the
// monsters. On top of the engine's timeline it turns projectile contacts into
// damage requests carrying status effects, runs the trigger rules of the
// skill's configuration (cast another skill, cast a projectile, move the
// skill's clock, spawn a monster), acts on the caster's death and the
// suicide frame, aims at the nearest enemy and latches the caster's pose at
// the first launch. One object per cast: everything it keeps lives for that
// cast only.
//
// Callbacks that may outlive the cast (a damage request's dealt-damage
// callback, the delayed release of a cast-skill press) hold the skill
// through its lifetime token and fighters by entity id.
class DefaultSkill : public Skill {
public:
    // The marker of a position not recorded yet: (1, 1, 1) times the largest
    // finite float.
    static const Vector3 DEFAULT_VECTOR_3;
    // The wait before a trigger's cast-skill press is let go.
    static constexpr float kCastSkillReleaseDelay = 0.09f;

    // The record of a target's first contact with one projectile.
    struct FirstContact {
        int32_t targetId;
        const Projectile* projectile;
        battle::DamageInfo info;
    };
    // Whether a target's impact sound is still due.
    struct ImpactSfxDue {
        int32_t targetId;
        bool due;
    };
    using ImpactSfxDueList = platform::memory::ObjectList<ImpactSfxDue>;

    // The dependencies outlive the skill.
    explicit DefaultSkill(const Dependencies& dependencies);
    ~DefaultSkill() override;

    core::EntityWorld* EntityWorld() const { return entityWorld; }
    skills::Environment& Environment() const { return environment; }
    // None before OnCast.
    skills::Character* Character() const { return character; }
    const skills::SkillData& SkillData() const { return skillData; }
    skills::ProjectileFactory* ProjectileFactory() const { return projectileFactory; }

    // --- Overrides of Skill, in its slot order ---
    // Registers the frame's trigger rules after adding it.
    void AddEventFrame(std::unique_ptr<EventFrame> eventFrame) override;
    void OnCast(skills::Character& caster) override;
    void OnProjectileHitTargets(Projectile& projectile, std::span<skills::Character* const> hitTargets) override;
    void OnProjectileHitObstacles(Projectile& projectile, std::span<Obstacle* const> hitObstacles) override;
    // The skill answers a touch only with the OnHitObstacle rules of the
    // hitbox's frame, so without such rules it does not react. A subclass
    // that answers touches its own way overrides this too.
    bool ReactsToObstacleTouch(const Projectile& projectile) const override;
    void OnProjectileHitAllies(Projectile& projectile, std::span<skills::Character* const> hitAllies) override;
    void OnProjectileHitTargetsForFirstTime(Projectile& projectile,
                                            std::span<skills::Character* const> hitTargets) override;
    void OnProjectileFinishEvent(Projectile& projectile) override;
    void OnHitWall(EventFrame& eventFrame) override;
    void OnDeath(skills::Character* attacker) override;
    void Suicide(EventFrame& eventFrame) override;
    // Latches the caster's pose, then OnLaunchProjectiles.
    std::vector<std::shared_ptr<Projectile>> LaunchProjectiles(EventFrame& ef) override;
    Vector3 TargetPosition(bool ignoreTargetY) override;
    Vector3 DirectionTowardTarget(bool ignoreTargetY) override;
    std::array<float, 2> InputIgnoreWindow() const override;

    // --- Hooks added here, in slot order; subclasses override them ---
    // Applied to every hit's damage.
    virtual float AdjustDamageEachTarget(float currentDamage, Projectile& projectile, skills::Character& hitTarget);
    // The complete damage record of a first contact.
    virtual battle::DamageInfo ConstructDamageInfo(EventFrame& eventFrame, int32_t hitTargetId,
                                                   Projectile& projectile) = 0;
    // The projectiles of a damage frame.
    virtual std::vector<std::shared_ptr<Projectile>> OnLaunchProjectiles(EventFrame& ef) = 0;
    // Asked before every hit; true drops the hit.
    virtual bool ShouldIgnoreThisHit(EventFrame& ef, Projectile& projectile,
                                     std::span<skills::Character* const> hitCharacters);
    // Runs after the status effects are attached to a hit.
    virtual void PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo);
    virtual DamageSource GetDamageSource() const;
    // The normalised (x, y) direction from the pivot to TargetPosition; zero
    // stays zero.
    virtual Vector2 DirectionTowardNearestTarget(Vector3 pivotPosition, bool ignoreTargetY);
    // The effect of the shackle records this skill's hits carry.
    virtual std::string GetShackleVfxPath() const;
    // The path of the blood-bond records this skill's hits carry.
    virtual std::vector<Vector3> GetProjectilePath() const;
    // When not empty, its first element (a std::shared_ptr<Projectile>) is
    // the caster projectile of the blood-bond records.
    virtual std::vector<std::any> GetProjectileCookies() const;
    // The projectile takes the trajectory the parameters describe; default
    // parameters and parameters that give no trajectory change nothing.
    virtual void SetProjectileCustomTrajectory(Projectile& projectile, const ProjectileTrajectoryParams& trajectoryParams,
                                               Direction direction);

    // --- Caster's pose at the first launch ---
    // DEFAULT_VECTOR_3 before the first launch.
    Vector3 CharacterPositionAtTheTimeOfFirstProjectileCreation() const {
        return characterPositionAtTheTimeOfFirstProjectileCreation;
    }
    // Left before the first launch.
    Direction CharacterFacingDirectionAtTheTimeOfFirstProjectileCreation() const {
        return characterFacingDirectionAtTheTimeOfFirstProjectileCreation;
    }

    // --- Aiming ---
    // The nearest living enemy within 999 of the caster; ties keep the one
    // the environment lists first. None without an enemy.
    skills::Character* FindNearestTarget() const;
    // The nearest enemy's torso, or the caster's position without one; with
    // ignoreTargetY on the ground under that point.
    Vector3 TargetPosition(skills::Character*& target, bool ignoreTargetY) const;

    // --- Trigger rules and their actions ---
    void OnTriggerEvents(const std::vector<SkillTriggerData>& triggerDatas);
    // Makes the caster press the button of active skill slot skillOrder
    // (1-based) on its own input, released after kCastSkillReleaseDelay.
    // Fails for a slot beyond the caster's active skills.
    void CastSkill(int32_t skillOrder, bool interruptCurrentSkill);
    void CastProjectile(const SkillTriggerData& triggerData);
    void AdjustElapse(const SkillTriggerData& triggerData);
    void CastSpawnMonster(const SkillTriggerData& triggerData);
    // Waits kCastSkillReleaseDelay, then lets go of the cast-skill button of
    // that slot on the input of the fighter casterEntityId, if it still has
    // one. Holds nothing of the skill.
    static core::Routine WaitThenReleaseCastSkill(core::EntityWorld* entityWorld, int32_t casterEntityId,
                                                  int32_t skillOrder);

    // --- Hit pipeline ---
    std::vector<battle::ImmuneType> ShowImmuneTypes(skills::Character& hitTargetCharacter) const;
    bool IsCharacterCcImmune(const skills::Character& character) const;
    bool IsCharacterDamageImmune(const skills::Character& character) const;
    void NotifyHitTargets(std::span<skills::Character* const> hitTargets);
    void PlayImpactSfx();
    void PlayCameraFxWhenProjectileHitTarget();

    // --- Status effects of hits ---
    // The skill configuration's own rules.
    void AddModifierInfo(battle::DamageInfo& damageInfo);
    // The skill configuration's own rules of those kinds only.
    void AddModifierInfoOfKinds(battle::DamageInfo& damageInfo, std::span<const records::ModifierType> onlyKinds);
    // The rules of the frame's hitbox; nothing for a frame without damage.
    void AddModifierInfoByEventFrame(battle::DamageInfo& damageInfo, const EventFrame& eventFrame);
    // The rules of trigger type OnHitTarget, each as its status-effect record.
    void AddModifierInfo(battle::DamageInfo& damageInfo, const std::vector<ModifierConfig>& modifierConfigs);

    void Log(const std::string&) {}

    // Between two casts of one object (see SkillClassRegistry::Reuse): lets
    // go of what the cast held, as the destructor would, and readies the
    // object for the next cast, given that cast's dependencies, which hold
    // its skill data where the last ones did.
    void ReleaseCast();
    void RestartCast(const Dependencies& d);

protected:
    // Fires the rules of the trigger type registered for the frame, with the
    // projectile (none for a wall) as their source.
    void FireTriggers(TriggerType triggerType, const EventFrame& eventFrame, Projectile* sourceProjectile);
    // Expires with the skill: callbacks that may outlive the cast hold it
    // weakly and do nothing once it is gone.
    std::weak_ptr<const void> LifetimeToken() const {
        lifetimeTokenShared = true;
        return lifetimeToken;
    }
    const skills::ModifierStatsAdjustment& ModifierStatsAdjustment() const { return *modifierStatsAdjustment; }
    // May be none.
    skills::OnHitTargetListener* OnHitTargetListener() const { return onHitTargetListener; }
    core::RoutineRunner* RoutineRunner() const { return routineRunner; }
    SkillTriggerController& TriggerController() const { return *triggerController; }
    // What a damage frame of this skill deals to the target: the caster's
    // attack times the skill's scale power (raised by the caster's bonus
    // against a boss), plus the skill's power, times the frame's multiplier.
    float FrameDamageOn(const EventFrame& eventFrame, int32_t hitTargetId) const;

    // The first-contact record of each (target, projectile), one entry per
    // pair. It only grows during the cast (so an entry keeps its index), and
    // a cast touches a handful of targets: a flat list, in blocks ended lists
    // left.
    platform::memory::ObjectList<FirstContact> firstContacts;
    // One entry per target by its entity id, growing only, as firstContacts;
    // in blocks ended lists left, so a new fighter's skill grows into them.
    ImpactSfxDueList impactSfxDue;

private:
    void LatchCasterPose();
    void PlayDeathVfx(const ModifierConfig& rule, const skills::Character* attacker);
    void PlayDeathSfx(const ModifierConfig& rule);

    const skills::SkillData& skillData;
    skills::ProjectileFactory* projectileFactory;
    core::EntityWorld* entityWorld;
    std::shared_ptr<const skills::ModifierStatsAdjustment> modifierStatsAdjustment;
    skills::Environment& environment;
    // May be none.
    skills::OnHitTargetListener* onHitTargetListener;
    core::RoutineRunner* routineRunner;
    skills::Character* character = nullptr;
    Vector3 characterPositionAtTheTimeOfFirstProjectileCreation;
    Direction characterFacingDirectionAtTheTimeOfFirstProjectileCreation;
    bool isCharacterFacingDirectionAtTheTimeOfFirstProjectileCreationInitialized = false;
    DamageSource damageSource;
    std::unique_ptr<SkillTriggerController> triggerController;
    // The cast-skill slots this cast found missing and reported.
    std::vector<int32_t> reportedMissingSlots;
    // In memory an ended cast's token left.
    std::shared_ptr<const int> lifetimeToken = platform::memory::MakeRecycled<int>(0);
    // Whether anything may watch the token: a released cast then needs a
    // new one, so that what watched the last cast sees it end.
    mutable bool lifetimeTokenShared = false;
};

}  // namespace skills
