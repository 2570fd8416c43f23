#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "skills/engine/BuffFactory.h"
#include "skills/engine/Collision.h"
#include "skills/engine/MonsterSpawner.h"
#include "skills/engine/modifiers/ModifierStatsAdjustment.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/DefaultSkill.h"
#include "skills/kinds/OnHitTargetListener.h"

namespace skills::testing {

// A skill whose first contacts deal `damage` (Physical, from a skill) and
// whose per-target hook scales every hit by `damageScaleEachHit`. It
// launches nothing; tests hand its hooks projectiles themselves.
class HitTestSkill final : public DefaultSkill {
public:
    explicit HitTestSkill(const Dependencies& dependencies) : DefaultSkill(dependencies) {}

    battle::DamageInfo ConstructDamageInfo(EventFrame& eventFrame, int32_t hitTargetId, Projectile& projectile) override;
    std::vector<std::shared_ptr<Projectile>> OnLaunchProjectiles(EventFrame&) override { return {}; }
    float AdjustDamageEachTarget(float currentDamage, Projectile&, skills::Character&) override {
        return currentDamage * damageScaleEachHit;
    }
    std::string GetShackleVfxPath() const override { return shackleVfxPath.empty() ? DefaultSkill::GetShackleVfxPath() : shackleVfxPath; }
    void OnFinish(skills::Character&) override {}
    void PlayVfx(EventFrame&) override {}
    void PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) override {
        if (postModifierInfoAddition) postModifierInfoAddition(ef, damageInfo);
    }

    float damage = 10.0f;
    float damageScaleEachHit = 1.0f;
    // Empty: the base's path.
    std::string shackleVfxPath;
    // Empty: the status effects attached to a hit stay as they are.
    std::function<void(EventFrame&, battle::DamageInfo&)> postModifierInfoAddition;
};

// A projectile that stays where it is put and hits the sides it is told to;
// the frame it reports for is in its extras.
class PlacedProjectile final : public Projectile {
public:
    PlacedProjectile(Skill& skill, Collision& collision, EventFrame& ef, bool hitEnemy, bool hitAlly);

    std::shared_ptr<Collider> GetCollider() override { return collider; }
    void PickInterestedOnesFrom(std::span<Character* const> collided, std::vector<Character*>& result) override {
        result.assign(collided.begin(), collided.end());
    }
    void UpdateTrajectory(float) override {}
    bool IsFinish() const override { return false; }
    void OnDestroy() override {}
    Vector3 Position() const override { return position; }
    Vector3 Velocity() const override { return velocity; }
    float Rotation() const override { return 0.0f; }
    void SetVelocity(Vector3 value) override { velocity = value; }
    void SetPosition(Vector3 value) override { position = value; }
    void SetTrajectory(std::unique_ptr<Trajectory>) override {}
    std::shared_ptr<Trajectory> GetTrajectory() const override { return nullptr; }

private:
    std::shared_ptr<Collider> collider;
    Vector3 position;
    Vector3 velocity;
};

// Adjusts each on-hit success rate by adding its own mark, so a test sees
// which adjustment a rate went through; every other value is the origin.
class MarkingAdjustment final : public ModifierStatsAdjustment {
public:
    static constexpr float kKnockback = 100.0f;
    static constexpr float kMove = 200.0f;
    static constexpr float kDef = 300.0f;
    static constexpr float kBurn = 400.0f;
    static constexpr float kCursed = 500.0f;
    static constexpr float kColdBurn = 600.0f;
    static constexpr float kShock = 700.0f;

    float AdjustBurnSuccessRate(float origin) const override { return origin + kBurn; }
    float AdjustKnockbackSuccessRate(float origin) const override { return origin + kKnockback; }
    float AdjustDefSuccessRate(float origin) const override { return origin + kDef; }
    float AdjustAttackBonusSuccessRate(float origin) const override { return origin; }
    float AdjustReduceDamagePercentageReduction(float origin) const override { return origin; }
    float AdjustAttackBonus(float origin) const override { return origin; }
    float AdjustCritDamageOverrideMultiplier(float origin) const override { return origin; }
    float AdjustAttackOverrideBonus(float origin) const override { return origin; }
    float AdjustCritRateOverride(float origin) const override { return origin; }
    float AdjustMaxHpOverride(float origin) const override { return origin; }
    float AdjustDefOverride(float origin) const override { return origin; }
    float AdjustMagicResistOverride(float origin) const override { return origin; }
    float AdjustIgnoreDefChance(float origin) const override { return origin; }
    float AdjustMoveSuccessRate(float origin) const override { return origin + kMove; }
    float AdjustCursedSuccessRate(float origin) const override { return origin + kCursed; }
    float AdjustColdBurnSuccessRate(float origin) const override { return origin + kColdBurn; }
    float AdjustShockSuccessRate(float origin) const override { return origin + kShock; }
    float AdjustSkillCritRate(float origin) const override { return origin; }
    float AdjustDarkArcaneDurationExtension(float origin) const override { return origin; }
    bool AutoRecoveryHpAfterAdjust() const override { return false; }
};

// Counts the first-contact notices and the fighters they name.
class CountingHitTargetListener final : public OnHitTargetListener {
public:
    void OnHitTarget(Character& caster, std::span<Character* const> targets) override;

    int notices = 0;
    std::vector<int32_t> targetIds;
};

// Buffs and monsters are not what these tests look at.
class NoBuffs final : public BuffFactory {
public:
    bool Create(const EventFrame&, Character&, Character&, const SkillBuffPower&, std::shared_ptr<Modifier>&) override { return false; }
};
class NoMonsters final : public MonsterSpawner {
public:
    void Spawn(const std::string&, float, float, OnSpawnSuccess) override {}
};
class NoCollision final : public Collision {
public:
    void FindCharactersCollideWith(const Collider&, std::vector<Character*>&) override {}
    void FindObstaclesCollideWith(const Collider&, Collision::ObstacleList&) override {}
};

}  // namespace skills::testing
