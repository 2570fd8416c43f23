/*
 * Drives a skill's hit handling directly, without stepping the skill or testing bodies for
 * overlap. Cast builds the services, the skill and one melee damage frame; Projectile,
 * FirstContact and Hit dereference what it leaves behind, so it must come first. Rules from
 * HitRule and BuffRule enter through the skill configuration or Cast's hitbox list, and
 * TakeRequests drains the damage waiting on a target.
 */
#include "support/skills/HitPipelineTestWorld.h"

#include <algorithm>
#include <utility>

#include "battle/damage/HealthComponent.h"
#include "platform/json/Json.h"
#include "platform/json/Mapper.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/buffs/BuffConfig.h"
#include "skills/assembly/records/buffs/BuffConfigKinds.h"
#include "skills/assembly/records/camera/CameraFxConfig.h"
#include "skills/engine/projectiles/Damage.h"

namespace skills::testing {

HitPipelineTestWorld::HitPipelineTestWorld(int32_t battleSeed) : world(battleSeed) {
    RegisterBuffConfigTypes();
    RegisterCameraFxConfigTypes();
    config->skillStatsId = "1_1_1001";
    // The hero joins the battle world only. It gets no entity in fighters, so it is reached
    // through caster and not through CharacterOf.
    caster = world.AddFighter(900, "hero", {0.0f, 0.0f, 0.0f});
}

HitTestSkill& HitPipelineTestWorld::Cast(FrameFlags flags, std::vector<ModifierConfig> hitboxRules) {
    dependencies = std::make_unique<Dependencies>(
        SkillData(1.0f, 0.0f, config::DamageType::Physical, true, config, SkillData::ExtraStats{}),
        nullptr, nullptr, &fighters.entities, &world.monsterSpawner, &world.environment, &world.buffFactory, &runner,
        adjustment, nullptr, nullptr, nullptr, nullptr, castListener);
    skill = std::make_unique<HitTestSkill>(*dependencies);
    skill->OnCast(*caster);
    DamageFields fields;
    fields.projectileType = ProjectileType::Melee;
    fields.shouldTriggerOnHitTarget = flags.shouldTriggerOnHitTarget;
    fields.shouldTriggerOnHitTargetWithFirstHitOnly = flags.firstHitOnly;
    fields.isWindbox = flags.windbox;
    fields.hitboxModifiers =
        HitboxModifiers(std::make_shared<const ModifierConfigList>(std::move(hitboxRules)), nullptr);
    MeleeDamageFields melee;
    melee.ignoreDefChance = flags.ignoreDefChance;
    auto made = EventFrame::OfDamageWithMeleeProjectile(0.0f, std::move(fields), std::move(melee));
    // The address is taken before the move, which leaves made empty. The skill then owns the
    // frame, so this pointer is good only while the skill keeps it.
    frame = made.get();
    skill->AddEventFrame(std::move(made));
    return *skill;
}

std::shared_ptr<PlacedProjectile> HitPipelineTestWorld::Projectile(bool hitEnemy, bool hitAlly) {
    return std::make_shared<PlacedProjectile>(*skill, world.environment, *frame, hitEnemy, hitAlly);
}

core::Entity& HitPipelineTestWorld::Fighter(const std::string& group, float x) {
    core::Entity& entity = fighters.Fighter(group, {x, 0.0f, 0.0f});
    // Besides its entity, the fighter's character has to be known to the environment that the
    // skill and its projectiles are given.
    world.environment.AddFighter(fighters.CharacterOf(entity));
    return entity;
}

void HitPipelineTestWorld::FirstContact(skills::Projectile& projectile, core::Entity& target) {
    skills::Character* const touched[] = {&CharacterOf(target)};
    skill->OnProjectileHitTargetsForFirstTime(projectile, touched);
}

void HitPipelineTestWorld::Hit(skills::Projectile& projectile, core::Entity& target) {
    skills::Character* const touched[] = {&CharacterOf(target)};
    skill->OnProjectileHitTargets(projectile, touched);
}

std::vector<battle::DamageInfo> HitPipelineTestWorld::TakeRequests(core::Entity& target) {
    // Dereferenced without a test, so the target must carry a HealthComponent.
    auto& health = *target.GetComponent<battle::HealthComponent>();
    std::vector<battle::DamageInfo> requests;
    while (health.HasPendingDamage()) requests.push_back(health.PopPendingDamage());
    // Popping yields the newest request first: A, B, C come out as C, B, A, and the reversal
    // restores A, B, C.
    std::reverse(requests.begin(), requests.end());
    return requests;
}

ModifierConfig HitRule(TriggerType trigger, records::ModifierType kind) {
    ModifierConfig rule;
    rule.triggerType = static_cast<int32_t>(trigger);
    rule.modifierType = static_cast<int32_t>(kind);
    return rule;
}

ModifierConfig BuffRule(records::ModifierType kind, std::unique_ptr<BuffConfig> buff, TriggerType trigger) {
    ModifierConfig rule = HitRule(trigger, kind);
    // The buff moves into the wrapper just for writing; the rule keeps only its JSON text.
    rule.configString = platform::json::Write(BuffConfigJsonWrapper(std::move(buff)));
    return rule;
}

}  // namespace skills::testing
