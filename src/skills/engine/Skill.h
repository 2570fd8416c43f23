#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ListenerList.h"
#include "platform/memory/ObjectList.h"
#include "platform/memory/RecycledFamily.h"
#include "platform/memory/ThreadSpares.h"
#include "skills/engine/BuffFactory.h"
#include "skills/engine/EngineTypes.h"
#include "skills/engine/SkillRunner.h"

namespace skills {

class Character;
class Environment;
class EventFrame;
class EventFrameHandlers;
class EventTrigger;
class Modifier;
class MonsterSpawner;
class Obstacle;
class Projectile;
class ProjectilePart;

// One cast of one skill: a timeline that starts at 0 when the fighter casts
// it and advances by the battle tick. Event frames wait in a pending list and
// fire once the elapsed time reaches their time; each fired frame goes to the
// handler of its type, which acts at once or starts a runner the skill then
// advances every update. Damage frames launch projectiles, which the skill
// keeps, groups into parts, advances and cleans up. The skill hosts passive
// event triggers and ends when its duration is used up or it is interrupted.
// Concrete skills fill in the abstract operations. A fighter's first cast of
// each skill class builds its object (later casts reuse it when the class
// allows): made in the memory of an ended one of its size class.
class Skill : public platform::memory::RecycledFamily {
public:
    // Read once, at construction.
    class Config {
    public:
        virtual ~Config() = default;
        virtual float Duration() const = 0;
        virtual float ChannelingDuration() const = 0;
        virtual bool IsActiveSkill() const = 0;
    };

    using ProjectileListeners = core::ListenerList<void(Skill&, Projectile&)>;

    // The factories, environment, spawner, config and handler table are
    // shared; they must outlive the skill. buffPower is what this skill's
    // buffs lend their modifiers.
    Skill(BuffFactory& buffFactory, SkillBuffPower buffPower, Environment& environment,
          MonsterSpawner& monsterSpawner, std::shared_ptr<const Config> config,
          const EventFrameHandlers& frameHandlers);
    virtual ~Skill();
    Skill(const Skill&) = delete;
    Skill& operator=(const Skill&) = delete;

    virtual void AddEventTrigger(std::unique_ptr<EventTrigger> et);
    // Fails with "Event frame is null" without a frame.
    virtual void AddEventFrame(std::unique_ptr<EventFrame> eventFrame);
    virtual void OnCast(Character& character);
    virtual bool IsMoveable() const { return false; }
    virtual bool IsJumpable() const { return false; }
    virtual bool IsInterruptibleWhileChanneling() const { return false; }
    virtual void OnJumpBegin() {}
    virtual void OnJumpEnd() {}
    // Releases what the skill still holds (its remaining projectiles, say).
    virtual void OnFinish(Character& character) = 0;
    virtual void OnProjectileHitTargets(Projectile& projectile, std::span<Character* const> hitTargets) = 0;
    virtual void OnProjectileHitObstacles(Projectile& projectile, std::span<Obstacle* const> hitObstacles) = 0;
    // Whether obstacles the projectile touches would make the skill do
    // anything. When not, the projectile leaves out its obstacle query, which
    // changes nothing by itself. The base always says yes; an override must
    // say yes whenever its OnProjectileHitObstacles would act or fail.
    virtual bool ReactsToObstacleTouch(const Projectile& projectile) const { return true; }
    virtual void OnProjectileHitAllies(Projectile& projectile, std::span<Character* const> hitAllies) {}
    virtual void OnProjectileHitTargetsForFirstTime(Projectile& projectile, std::span<Character* const> hitTargets) {}
    virtual void OnProjectileFinishEvent(Projectile& projectile) {}
    virtual void OnHitWall(EventFrame& eventFrame) {}
    // attacker is none when the fighter died without one.
    virtual void OnDeath(Character* attacker) {}
    virtual void Update(float dt);
    virtual void OnPhysicsTick(float dt) {}
    virtual void Suicide(EventFrame& eventFrame) {}
    virtual void PlaySfxRandomly(EventFrame& ef);
    virtual void OnVfxFollowBonePlayed(EventFrame& ef, std::span<platform::engine::SceneObject* const> vfxs) {}
    virtual void OnPerformTeleport(EventFrame& ef) {}
    virtual bool IsFinish() const { return elapsed >= duration; }
    virtual bool IsChannelingFinish() const { return elapsed >= channelingDuration || isInterrupted; }
    virtual void PlayMaterial(EventFrame& ef);
    virtual void SpawnMonster(EventFrame& ef);
    virtual void Move(float dt, float elapsedTime, EventFrame& ef);
    virtual bool IgnoreMinSpeedOnAirForDashes() const { return false; }
    virtual void Jump(EventFrame& ef);
    // Stops the cast: nothing advances or fires any more; the runners hear
    // that the skill ended.
    virtual void Interrupt();
    // Stops only the dashes the skill is running.
    void InterruptDashes();
    // Plays the sound and remembers its path, so an interruption fades it out.
    virtual void PlaySfx(EventFrame& ef);
    virtual void PlayVfx(EventFrame& ef) = 0;
    // The projectiles of a damage frame, in creation order.
    virtual std::vector<std::shared_ptr<Projectile>> LaunchProjectiles(EventFrame& ef) = 0;
    virtual Vector3 TargetPosition(bool ignoreTargetY) { return {}; }
    virtual Vector3 DirectionTowardTarget(bool ignoreTargetY) { return {}; }
    virtual void OnUpdate(float dt) {}
    virtual void OnMoveTowardDirection(EventFrame& ef, SkillRunner& runner) {}
    virtual void OnFlyUpward(EventFrame& ef, SkillRunner& runner) {}
    virtual EventFrame& AdjustCameraFxParams(Character& caster, EventFrame& frame) { return frame; }
    virtual void AdjustTeleportParams(Character& caster, EventFrame& frame) {}
    // (start, end) in seconds of the window in which the hero's move input is
    // ignored while the skill runs.
    virtual std::array<float, 2> InputIgnoreWindow() const = 0;
    virtual void OnBeHitEvent(Character* byCaster, bool byWindbox) {}
    virtual void OnCasterTakingDamage(float damage) {}
    virtual void OnHitTargetEvent(Character& target, DamageSource damageSource) {}
    // Tells every event trigger.
    virtual void OnSkillCasted(Skill& skill);
    virtual float OnDurationIncreasedBy(float value, float newDuration) { return newDuration; }

    Character* Caster() const { return caster; }
    float Elapsed() const { return elapsed; }
    // Frames whose time is then reached fire at the next update.
    void AdjustElapsedTo(float newValue) { elapsed = newValue; }
    bool IsInterrupted() const { return isInterrupted; }
    float Duration() const { return duration; }
    float ChannelingDuration() const { return channelingDuration; }
    const Config& GetConfig() const { return *config; }
    // duration = max(0, duration - max(0, value)).
    void ReduceDurationBy(float value);
    // d = max(0, value); duration = OnDurationIncreasedBy(d, duration + d).
    void IncreaseDurationBy(float value);
    void PhysicsTick(float dt) { OnPhysicsTick(dt); }
    // Right before OnFinish: removes the buffs tied to this cast from their
    // fighters, removes the listeners the skill registered, tells every
    // runner the skill ended, and destroys every projectile part.
    void OnPreFinish(Character& character);

    template <class Listener>
    auto ListenOnCreateProjectile(Listener&& listener) {
        return onCreateProjectile.Add(std::forward<Listener>(listener));
    }
    template <class Listener>
    void UnlistenOnCreateProjectile(const Listener& listener) {
        onCreateProjectile.Remove(listener);
    }
    template <class Listener>
    auto ListenOnRemoveProjectile(Listener&& listener) {
        return onRemoveProjectile.Add(std::forward<Listener>(listener));
    }
    template <class Listener>
    void UnlistenOnRemoveProjectile(const Listener& listener) {
        onRemoveProjectile.Remove(listener);
    }
    void CreateProjecttile(Projectile& projectile) { onCreateProjectile.Raise(*this, projectile); }
    void RemoveProjectile(Projectile& projectile) { onRemoveProjectile.Raise(*this, projectile); }
    void AddProjectile(std::shared_ptr<Projectile> projectile);
    void AddProjectiles(std::span<const std::shared_ptr<Projectile>> newProjectiles);
    // Into the part of its id when that id is 0 or more (made on first use).
    void AddProjectileToPart(Projectile& projectile);
    void RemoveProjectileFromPart(const Projectile& projectile);
    // Queues the projectile for this update's clean-up, then tells
    // OnProjectileFinishEvent. Called by the projectile when it ends.
    void OnProjectileFinish(Projectile& projectile);
    std::span<const std::shared_ptr<Projectile>> Projectiles() const { return projectiles; }
    // None for a part id without a part.
    ProjectilePart* FindPart(int32_t partId) const;

    // Triggers first, then OnBeHitEvent.
    void OnBeHit(Character* byCaster, bool byWindbox);
    // Triggers first, then OnHitTargetEvent.
    void OnHitTarget(Character& target, DamageSource damageSource);
    void OnProjectileLaunched(Skill& bySkill);

    // What frame handlers and subclasses work with.
    BuffFactory& GetBuffFactory() const { return buffFactory; }
    const SkillBuffPower& BuffPower() const { return buffPower; }
    Environment& GetEnvironment() const { return environment; }
    MonsterSpawner& GetMonsterSpawner() const { return monsterSpawner; }
    const platform::memory::ObjectList<std::unique_ptr<EventFrame>>& PendingEventFrames() const {
        return pendingEventFrames;
    }
    const platform::memory::ObjectList<std::unique_ptr<EventFrame>>& ProcessedEventFrames() const {
        return processedEventFrames;
    }
    void AddRunner(RunnerKind kind, std::unique_ptr<SkillRunner> runner);
    const platform::memory::ObjectList<std::unique_ptr<SkillRunner>>& Runners(RunnerKind kind) const {
        return runners[static_cast<std::size_t>(kind)];
    }
    // A buff of this cast whose life ends with the cast: removed from its
    // fighter at the pre-finish, if the environment still finds that fighter.
    void AddCharacterAndBuff(std::shared_ptr<Modifier> modifier, Character& target);
    // removeListener runs at the pre-finish: a listener the skill registered
    // elsewhere is removed when the skill ends, so nothing calls into it
    // after that.
    void UnlistenAtPreFinish(std::function<void()> removeListener);

protected:
    // For a skill kept to serve another cast. ReleaseCast lets go of all the
    // cast held (frames, projectiles, runners, triggers, listeners, buffs),
    // in the order the destructor would, and leaves the skill as a kept one
    // that nobody may use; RestartCast then gives it the state a newly built
    // skill has, with the next cast's buff power. The services and config
    // given at construction stay.
    void ReleaseCast();
    void RestartCast(SkillBuffPower nextBuffPower);

private:
    void TriggerEventFrame(float dt);
    void Dispatch(EventFrame& ef, float dt);
    void HandleByRegisteredHandler(EventFrame& ef);
    void LaunchDamage(EventFrame& ef);
    void UpdateProjectiles(float dt);
    void CleanUpFinishedProjectiles();
    void UpdateRunners(RunnerKind kind, float dt);
    void InterruptRunners(RunnerKind kind);
    void EndRunners();

    BuffFactory& buffFactory;
    SkillBuffPower buffPower;
    Environment& environment;
    MonsterSpawner& monsterSpawner;
    // Shared: one config serves every cast of the skill.
    std::shared_ptr<const Config> config;
    const EventFrameHandlers& frameHandlers;
    // Shared: weak observers (a blood bond's caster projectile) must see a projectile end, and a hit report may end the skill's hold mid-update.
    platform::memory::ObjectList<std::shared_ptr<Projectile>> projectiles;
    platform::memory::ObjectList<std::unique_ptr<EventFrame>> pendingEventFrames;
    platform::memory::ObjectList<std::unique_ptr<EventFrame>> processedEventFrames;
    // Held until this update's clean-up, even if the skill let go meanwhile;
    // in blocks of ended lists, as every new fighter's skill needs one.
    platform::memory::ObjectList<std::shared_ptr<Projectile>> finishedProjectiles;
    platform::memory::ObjectList<std::unique_ptr<ProjectilePart>> projectilesByPart;
    float elapsed = 0.0f;
    float duration;
    float channelingDuration;
    Character* caster = nullptr;
    bool isInterrupted = false;
    // In size-class blocks ended lists left: casts come by the hundred, and
    // a list goes back however full it ends.
    std::array<platform::memory::ObjectList<std::unique_ptr<SkillRunner>>, kRunnerKindCount> runners;
    bool runnersEnded = false;
    // Whether AddRunner ever ran: until then every runner list is empty.
    bool hasRunners = false;
    platform::memory::ObjectList<std::unique_ptr<EventTrigger>> eventTriggers;
    // The paths the played sounds refer to, for fading them out at an
    // interrupt (each lasts as long as the cast), in a list of size-class
    // blocks: a cast plays a sound or two, and casts come by the hundred.
    platform::memory::ObjectList<const std::string*> pathsOfPlayedSfxs;
    // The fighter by id (see Environment); the modifier shared with that
    // fighter, which owns it while it runs.
    std::vector<std::pair<std::shared_ptr<Modifier>, int32_t>> characterAndBuff;
    std::vector<std::function<void()>> listenersToRemove;
    ProjectileListeners onCreateProjectile;
    ProjectileListeners onRemoveProjectile;
};

}  // namespace skills
