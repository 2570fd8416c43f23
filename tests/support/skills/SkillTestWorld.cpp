/*
 * Provides a skill that logs what the engine calls on it, and a small world that builds such
 * skills, their fighters and their melee hitboxes. World, fighters and skills all write to one
 * call log, so a test can check the order of events across them. When a damage frame fires,
 * TestSkill logs it and asks its launcher for projectiles; LaunchMeleeProjectiles can serve as
 * that launcher's body. The projectiles then report hits and their end back to the skill, which
 * logs those too.
 */
#include "support/skills/SkillTestWorld.h"

#include <fmt/format.h>

#include "core/Errors.h"
#include "skills/engine/Character.h"
#include "skills/engine/casting/SkillCastingRequirement.h"
#include "skills/engine/casting/TimeCooldown.h"
#include "skills/engine/events/EventFrame.h"
#include "support/skills/TestCollider.h"

namespace skills::testing {

namespace {

// Joins the ids with commas and no spaces, in the order of the span: ids 3 and 7 give "3,7", and
// an empty span gives an empty string.
std::string IdsOf(std::span<Character* const> characters) {
    std::string ids;
    for (const Character* character : characters) ids += (ids.empty() ? "" : ",") + std::to_string(character->Id());
    return ids;
}

}  // namespace

// The two durations reach the base class only through the fixed config made here. The log is
// shared, so it stays valid for as long as the skill does.
TestSkill::TestSkill(SkillTestWorld& world, float duration, float channelingDuration, std::string name)
    : Skill(world.buffFactory, {}, world.environment, world.monsterSpawner,
            std::make_shared<FixedSkillConfig>(duration, channelingDuration), world.handlers),
      name(std::move(name)),
      log(world.log) {}

void TestSkill::OnJumpBegin() { log->Add(name + " OnJumpBegin"); }

void TestSkill::OnJumpEnd() { log->Add(name + " OnJumpEnd"); }

void TestSkill::OnFinish(Character&) { log->Add(name + " OnFinish"); }

void TestSkill::OnProjectileHitTargets(Projectile& projectile, std::span<Character* const> hitTargets) {
    log->Add(fmt::format("{0} hit {1} by {2}", name, IdsOf(hitTargets), projectile.GetHitboxId()));
}

void TestSkill::OnProjectileHitObstacles(Projectile& projectile, std::span<Obstacle* const> hitObstacles) {
    std::string names;
    for (const Obstacle* obstacle : hitObstacles) names += (names.empty() ? "" : ",") + obstacle->Name();
    log->Add(fmt::format("{0} obstacle {1} by {2}", name, names, projectile.GetHitboxId()));
}

void TestSkill::OnProjectileHitAllies(Projectile& projectile, std::span<Character* const> hitAllies) {
    log->Add(fmt::format("{0} ally {1} by {2}", name, IdsOf(hitAllies), projectile.GetHitboxId()));
}

void TestSkill::OnProjectileHitTargetsForFirstTime(Projectile& projectile, std::span<Character* const> hitTargets) {
    log->Add(fmt::format("{0} first hit {1} by {2}", name, IdsOf(hitTargets), projectile.GetHitboxId()));
}

void TestSkill::OnProjectileFinishEvent(Projectile& projectile) {
    log->Add(fmt::format("{0} projectile finished {1}", name, projectile.GetHitboxId()));
}

// An absent attacker is logged as -1, which keeps the line's shape the same in both cases.
void TestSkill::OnDeath(Character* attacker) {
    log->Add(fmt::format("{0} OnDeath {1}", name, attacker ? attacker->Id() : -1));
}

// The elapsed time is rounded to two decimals, so 0.3333 is logged as 0.33 and small float
// differences between steps do not change the line.
void TestSkill::PlayVfx(EventFrame& ef) { log->Add(fmt::format("{0} PlayVfx {1} at {2:.2f}", name, ef.Frame(), Elapsed())); }

std::vector<std::shared_ptr<Projectile>> TestSkill::LaunchProjectiles(EventFrame& ef) {
    // Logged before the launcher runs, so this line precedes anything the launcher logs and
    // appears even when no launcher is set.
    log->Add(fmt::format("{0} LaunchProjectiles {1} at {2:.2f}", name, ef.Frame(), Elapsed()));
    return launcher ? launcher(*this, ef) : std::vector<std::shared_ptr<Projectile>>{};
}

// The flag is written as true or false, and a missing caster as -1.
void TestSkill::OnBeHitEvent(Character* byCaster, bool byWindbox) {
    log->Add(fmt::format("{0} OnBeHitEvent {1} {2}", name, byCaster ? byCaster->Id() : -1, byWindbox));
}

void TestSkill::OnCasterTakingDamage(float damage) { log->Add(fmt::format("{0} OnCasterTakingDamage {1}", name, damage)); }

// The damage source is logged as its number, so reordering that enum changes the expected lines.
void TestSkill::OnHitTargetEvent(Character& target, DamageSource damageSource) {
    log->Add(fmt::format("{0} OnHitTargetEvent {1} {2}", name, target.Id(), static_cast<int32_t>(damageSource)));
}

// The log is declared first in the class and so exists before the environment and the spawner,
// which both receive it.
SkillTestWorld::SkillTestWorld(int32_t battleSeed)
    : log(std::make_shared<CallLog>()),
      environment(log, battleSeed),
      monsterSpawner(log),
      factory(std::make_shared<LambdaSkillFactory>()) {}

std::shared_ptr<RecordingFighter> SkillTestWorld::AddFighter(int32_t id, const std::string& group, Vector3 position,
                                                             FakeEnvironment::Body body) {
    auto fighter = std::make_shared<RecordingFighter>(factory, id, group, log);
    fighter->Place(position);
    environment.AddFighter(*fighter, body);
    // The environment is given the fighter by reference, so the world keeps a share of it here. A
    // test may drop the returned pointer while the fighter lives on.
    fighters.push_back(fighter);
    return fighter;
}

std::shared_ptr<TestSkill> SkillTestWorld::MakeSkill(float duration, float channelingDuration, const std::string& name) {
    return std::make_shared<TestSkill>(*this, duration, channelingDuration, name);
}

// Each call makes its own requirement and cooldown, so fighters and skills never share a timer.
void SkillTestWorld::AllowCasting(Character& fighter, const std::string& skillId) {
    fighter.AddSkillCastingRequirement(skillId, std::make_shared<SkillCastingRequirement>(
                                                    std::make_shared<TimeCooldown>(0.0f),
                                                    SkillCastingRequirement::Conditions{}));
}

std::vector<std::shared_ptr<Projectile>> SkillTestWorld::LaunchMeleeProjectiles(TestSkill& skill, EventFrame& ef,
                                                                                EffectPool* effectPool) {
    const auto* melee = dynamic_cast<const MeleeDamage*>(ef.Damage());
    const ProjectileType type = ef.Damage()->ProjectileType();
    // Both checks must hold: the damage has to be of the melee class and its type one of the two
    // that have a collider shape below.
    if (!melee || (type != ProjectileType::Melee && type != ProjectileType::MeleeSphere)) {
        throw core::ArgumentError(
            fmt::format("Cannot create projectile of type '{0}'", helpers::EnumToString(type)));
    }
    const HitboxParams& hitbox = melee->HitboxParams();
    const ProjectileTargetFilterParams filter(hitbox.Id(), hitbox.PartId(), hitbox.RehitRate(),
                                              hitbox.MaxEnemyHitCount(), melee->MeleeNumberOfHit(),
                                              melee->MeleeIntervalBetweenHit(), hitbox.HitEnemy(), hitbox.HitAlly());
    // The spawn point goes into the collider as it is, without the caster's position, which the
    // projectile receives separately.
    const Vector2 spawn = melee->GetSpawnPosition();
    // The skill must already have a caster, so this is for frames that fire during a cast.
    Character& caster = *skill.Caster();
    std::vector<std::shared_ptr<Projectile>> made;
    // Every copy gets a collider of its own with the same place and shape: a count of 3 gives
    // three hitboxes on top of each other, and a count of 0 gives an empty result.
    for (int32_t i = 0; i < melee->ProjectileCount(); ++i) {
        auto collider = std::make_shared<TestCollider>(
            type == ProjectileType::Melee
                ? TestCollider::Rect({spawn.x, spawn.y, 0.0f}, melee->MeleeDimension(), melee->MeleeRotation())
                : TestCollider::Circle({spawn.x, spawn.y, 0.0f}, melee->HitboxRadius()));
        // Only a facing of exactly -1 becomes Left; any other value, 0 included, becomes Right.
        auto projectile = std::make_shared<MeleeProjectile>(
            caster, skill, environment, collider, filter, melee->MeleeImpactVfxTemplate(), effectPool,
            melee->TimeToLive(), melee->DelayHandleObstacleCollision(), melee->DelayHandleObjectCollision(),
            caster.Position(), melee->MeleeIgnoreHeroPosOnYAxis(),
            caster.FacingDirection() == -1.0f ? Direction::Left : Direction::Right);
        // The extra holds the frame's address, not a copy, so the frame has to outlive the
        // projectile's use of it.
        projectile->PutExtras("EventFrame", &ef);
        made.push_back(std::move(projectile));
    }
    return made;
}

}  // namespace skills::testing
