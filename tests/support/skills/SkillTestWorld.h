#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "skills/engine/EventFrameHandlers.h"
#include "skills/engine/Skill.h"
#include "skills/engine/projectiles/MeleeProjectile.h"
#include "support/skills/CallLog.h"
#include "support/skills/FakeEnvironment.h"
#include "support/skills/RecordingFighter.h"
#include "support/skills/TestDoubles.h"

namespace skills::testing {

class SkillTestWorld;

// A concrete skill whose abstract operations write to the call log as
// "<name> <call>": effects played, hits reported, projectiles ended, the
// finish. Its damage frames launch what its launcher builds (nothing until
// set); SkillTestWorld::LaunchMeleeProjectiles builds melee hitboxes the way
// the battle's projectile factory does.
class TestSkill : public Skill {
public:
    using Launcher = std::function<std::vector<std::shared_ptr<Projectile>>(TestSkill&, EventFrame&)>;

    TestSkill(SkillTestWorld& world, float duration, float channelingDuration, std::string name);

    void SetLauncher(Launcher value) { launcher = std::move(value); }
    void SetMoveable(bool value) { moveable = value; }
    void SetJumpable(bool value) { jumpable = value; }
    void SetReactsToObstacles(bool value) { reactsToObstacles = value; }
    const std::string& Name() const { return name; }
    CallLog& Log() const { return *log; }

    bool IsMoveable() const override { return moveable; }
    bool IsJumpable() const override { return jumpable; }
    void OnJumpBegin() override;
    void OnJumpEnd() override;
    void OnFinish(Character& character) override;
    void OnProjectileHitTargets(Projectile& projectile, std::span<Character* const> hitTargets) override;
    void OnProjectileHitObstacles(Projectile& projectile, std::span<Obstacle* const> hitObstacles) override;
    bool ReactsToObstacleTouch(const Projectile&) const override { return reactsToObstacles; }
    void OnProjectileHitAllies(Projectile& projectile, std::span<Character* const> hitAllies) override;
    void OnProjectileHitTargetsForFirstTime(Projectile& projectile, std::span<Character* const> hitTargets) override;
    void OnProjectileFinishEvent(Projectile& projectile) override;
    void OnDeath(Character* attacker) override;
    void PlayVfx(EventFrame& ef) override;
    std::vector<std::shared_ptr<Projectile>> LaunchProjectiles(EventFrame& ef) override;
    std::array<float, 2> InputIgnoreWindow() const override { return {0.0f, 0.0f}; }
    void OnBeHitEvent(Character* byCaster, bool byWindbox) override;
    void OnCasterTakingDamage(float damage) override;
    void OnHitTargetEvent(Character& target, DamageSource damageSource) override;

private:
    std::string name;
    std::shared_ptr<CallLog> log;
    Launcher launcher;
    bool moveable = false;
    bool jumpable = false;
    bool reactsToObstacles = true;
};

// Everything a fighter and its skills need, faked: a call log, a battle
// world with fighters and colliders, a buff factory, a monster spawner, the
// frame handler table and a skill factory defined by lambdas.
class SkillTestWorld {
public:
    explicit SkillTestWorld(int32_t battleSeed = 0);

    std::shared_ptr<CallLog> log;
    FakeEnvironment environment;
    LambdaBuffFactory buffFactory;
    RecordingMonsterSpawner monsterSpawner;
    EventFrameHandlers handlers;
    std::shared_ptr<LambdaSkillFactory> factory;

    // A fighter of the world, placed at the position and added to the fake
    // world in order.
    std::shared_ptr<RecordingFighter> AddFighter(int32_t id, const std::string& group, Vector3 position,
                                                 FakeEnvironment::Body body = {});
    std::shared_ptr<TestSkill> MakeSkill(float duration, float channelingDuration = 0.0f,
                                         const std::string& name = "skill");
    // Registers a requirement with a zero-length timer and no condition.
    static void AllowCasting(Character& fighter, const std::string& skillId);

    // The melee hitboxes of a Melee or MeleeSphere damage frame, as the
    // battle's projectile factory makes them: ProjectileCount copies, each
    // with the frame under the extra "EventFrame". Any other projectile type
    // fails with "Cannot create projectile of type '{0}'".
    std::vector<std::shared_ptr<Projectile>> LaunchMeleeProjectiles(TestSkill& skill, EventFrame& ef,
                                                                    EffectPool* effectPool = nullptr);

private:
    std::vector<std::shared_ptr<RecordingFighter>> fighters;
};

}  // namespace skills::testing
