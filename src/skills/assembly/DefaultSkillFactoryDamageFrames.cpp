// The damage frames, spawn timing and event triggers of DefaultSkillFactory.
#include <fmt/format.h>

#include "core/DLog.h"
#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/TriggerConfigOfModifier.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Skill.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/triggers/ActionTriggers.h"
#include "skills/engine/triggers/EventTriggerTable.h"
#include "skills/engine/triggers/HitTriggers.h"

namespace skills {

namespace {

// Turns a scaled frame number into seconds: frame 45 comes out as 1.5. Wave intervals are added
// after this division, so they are already in seconds.
constexpr float kDamageFramesPerSecond = 30.0f;
// The weapon passive Shockwave.
constexpr int32_t kShockwaveSkillNumber = 500;

// Asked twice, by AddDamageFrames to decide how many frames to build and by CreateDamageFrame to
// decide whether to delay them. A type listed here must also carry a rangerProjectileConfig,
// because the wave count and interval are read from it.
bool FiresInWaves(ActionType type) {
    return type == ActionType::CastFallingProjectile || type == ActionType::CastRangerProjectileCrossingMap ||
           type == ActionType::CastRangerProjectileTowardTarget2;
}

// Picks the branch in CreateDamageFrame. A known type that is not listed here is built as a ranger
// projectile.
bool IsMelee(ActionType type) {
    return type == ActionType::CastMeleeProjectile || type == ActionType::CastMeleeSphereProjectile;
}

// Works as a range test, so it relies on CastMeleeProjectile having the lowest number and
// CastMeleeSphereProjectile the highest. A type numbered above the latter is refused until the
// upper bound moves.
bool IsKnownActionType(int32_t type) {
    return type >= static_cast<int32_t>(ActionType::CastMeleeProjectile) &&
           type <= static_cast<int32_t>(ActionType::CastMeleeSphereProjectile);
}

// Called only when a trigger is about to be built, so a skill whose rules need no trigger can be
// assembled without a trigger world.
TriggerWorld& WorldOf(TriggerWorld* world) {
    if (world == nullptr) throw core::NullReferenceError("triggerWorld is null");
    return *world;
}

}  // namespace

// Adds one frame for a plain action and waveCount frames for a wave action: a count of 3 gives
// orders 1, 2 and 3, a count of 0 or less gives no frame at all. An unknown action type fails the
// wave test and reaches the single call at the end, where CreateDamageFrame throws before the
// skill has been changed.
void DefaultSkillFactory::AddDamageFrames(const EventFrameConfig& efc, float timeScale, Skill& skill,
                                          const Dependencies& d) {
    const ActionFrameConfig& action = efc.actionFrameConfig;
    const auto addOne = [&](int waveOrder, float waveInterval) {
        std::unique_ptr<EventFrame> made = CreateDamageFrame(efc, timeScale, waveOrder, waveInterval);
        // The reference is taken before the move because the skill becomes the owner, while the
        // hit-wall trigger must still be given this very frame.
        EventFrame& frame = *made;
        skill.AddEventFrame(std::move(made));
        // Runs once per wave, after the frame has joined the skill. Three waves with one OnHitWall
        // rule give three triggers, each tied to its own wave's frame.
        ConstructDamageEventTriggers(efc, skill, d, frame);
    };
    if (IsKnownActionType(action.actionType) && FiresInWaves(action.ActionTypeValue())) {
        if (!action.rangerProjectileConfig) throw core::NullReferenceError("rangerProjectileConfig is null");
        const RangerProjectileConfig& ranger = *action.rangerProjectileConfig;
        for (int wave = 1; wave <= ranger.waveCount; ++wave) addOne(wave, ranger.waveInterval);
        return;
    }
    // Order 0 marks a frame that belongs to no wave, so its time is not shifted.
    addOne(0, 0.0f);
}

// Fills the fields common to both kinds of projectile, then one kind-specific record, and moves
// both into the matching EventFrame maker. An unknown type throws ArgumentError before any field
// is read, and a ranger type without its config throws NullReferenceError.
std::unique_ptr<EventFrame> DefaultSkillFactory::CreateDamageFrame(const EventFrameConfig& efc, float scaleTime,
                                                                   int waveOrder, float waveInterval) {
    const ActionFrameConfig& action = efc.actionFrameConfig;
    if (!IsKnownActionType(action.actionType)) {
        throw core::ArgumentError(fmt::format("Unsupported action type {0}", action.actionType));
    }
    const ActionType type = action.ActionTypeValue();
    float time = static_cast<float>(efc.Frame(scaleTime)) / kDamageFramesPerSecond;
    // Wave 1 keeps the configured time and later waves are pushed back by whole intervals. With
    // frame 15 and an interval of 0.2, waves 1, 2 and 3 come at 0.5, 0.7 and 0.9 seconds.
    if (FiresInWaves(type) && waveOrder >= 2) time = static_cast<float>(waveOrder - 1) * waveInterval + time;

    // Stands in when the action has no hitbox config. It is a named local because hitbox may refer
    // to it until the method returns.
    const HitboxConfig defaultHitbox;
    const HitboxConfig& hitbox = action.hitboxConfig ? *action.hitboxConfig : defaultHitbox;
    // The rule lists live in the fighter's skill records, shared by every
    // frame made from them.
    const auto& owner = services.skillEventFrameConfig;
    DamageFields fields;
    // The raw number is carried over unchanged, so ProjectileType has to number its kinds exactly
    // as ActionType does.
    fields.projectileType = static_cast<ProjectileType>(action.actionType);
    fields.shouldTriggerOnHitTarget = action.shouldTriggerOnHitTarget;
    fields.shouldTriggerOnHitTargetWithFirstHitOnly = action.shouldTriggerOnHitTargetWithFirstHitOnly;
    fields.isWindbox = action.isWindbox;
    fields.damageMultiplier = action.damageMultiplier;
    fields.timeToLive = action.timeToLive;
    fields.delayHandleObstacleCollision = action.delayHandleObstacleCollision;
    fields.delayHandleObjectCollision = action.delayHandleObjectCollision;
    // The hit limit comes from the action, not the hitbox, so it still applies when the default
    // hitbox is used.
    fields.hitboxParams = HitboxParams(hitbox.id, hitbox.partId, hitbox.rehitRate, action.maxEnemyHitCount,
                                       hitbox.hitEnemy, hitbox.hitAlly);
    // These are aliasing pointers: each points at a list inside the action but shares ownership of
    // the owner record, which keeps the list alive without copying it. That holds only if efc is
    // itself part of the record that owner points to.
    fields.hitboxModifiers =
        HitboxModifiers(std::shared_ptr<const ModifierConfigList>(owner, &action.hitboxModifiersConfig.modifierConfigs),
                        std::shared_ptr<const ModifierConfigList>(owner, &action.hitboxModifiersConfig.allyModifierConfigs));
    // Drawn per frame, so waves of one action can get different trajectories from the same list.
    fields.trajectoryParams = CreateProjectileTrajectoryParams(action.trajectoryConfigs);

    if (IsMelee(type)) {
        // Melee fixes the last argument to false; ranger projectiles take it from their config, as
        // the switch for a spawn position relative to the facing direction.
        fields.hitboxPositionParams =
            HitboxPositionParams(hitbox.spawnAnchor, action.meleeRelativePositionToCharacter, false);
        MeleeDamageFields melee;
        melee.meleeDimension = action.meleeDimension;
        melee.meleeRotation = action.hitboxRotation;
        melee.hitboxRadius = action.hitboxRadius;
        melee.meleeNumberOfHit = action.meleeNumberOfHit;
        melee.meleeIntervalBetweenHit = action.meleeIntervalBetweenHit;
        melee.meleeIgnoreWhileSkillIdsAreUsing = action.IgnoreSkillIdsWhileUsing();
        // An empty path leaves the template unset. An exception while fetching this one is not
        // caught, so no frame is made.
        if (!action.meleeNotificationVfxAssetPath.empty()) {
            melee.meleeNotificationVfxTemplate = TemplateOf(action.meleeNotificationVfxAssetPath);
        }
        if (!action.meleeImpactVfxAssetPath.empty()) {
            // The impact effect is treated as optional: if its template cannot be fetched, the
            // error is logged and the frame is built without it.
            try {
                melee.meleeImpactVfxTemplate = TemplateOf(action.meleeImpactVfxAssetPath);
            } catch (const std::exception& error) {
                core::DLog::LogException(error);
            }
        }
        melee.ignoreDefChance = action.meleeDefIgnoreChance;
        melee.meleeIgnoreHeroPosOnYAxis = action.meleeIgnoreHeroPosOnYAxis;
        melee.standstillAfterCreation = action.meleeStandstillAfterCreation;
        melee.showTrueGizmo = action.meleeDrawGizmos;
        return EventFrame::OfDamageWithMeleeProjectile(time, std::move(fields), std::move(melee));
    }

    // Wave types were already checked in AddDamageFrames; for the other ranger types this is the
    // first test.
    if (!action.rangerProjectileConfig) throw core::NullReferenceError("rangerProjectileConfig is null");
    const RangerProjectileConfig& config = *action.rangerProjectileConfig;
    fields.hitboxPositionParams =
        HitboxPositionParams(hitbox.spawnAnchor, config.rangerProjectileSpawnPositionRelativeToCharacter,
                             config.rangerProjectileSpawnPositionRelativeToFacingDirection);
    RangerDamageFields ranger;
    ranger.rangerProjectileTemplate = TemplateOf(config.rangerProjectileAssetPath);
    ranger.rangerProjectileDirectionSpread = config.RangerProjectileDirectionSpreadValue();
    ranger.rangerProjectileVelocity = config.rangerProjectileVelocity;
    ranger.rangerProjectileRay1 = config.rangerProjectileRay1;
    ranger.rangerProjectileRay2 = config.rangerProjectileRay2;
    ranger.rangerProjectileRayCount = config.rangerProjectileRayCount;
    ranger.rangerProjectileHitboxRadius = config.rangerProjectileHitboxRadius;
    ranger.rangerProjectileDamageRadius = config.rangerProjectileDamageRadius;
    ranger.destroyInCenterProjectile = config.destroyInCenterProjectile;
    ranger.dontDestroyOnObstacleHit = config.dontDestroyOnObstacleHit;
    ranger.findTargetInFront = config.findTargetInFront;
    ranger.rangerProjectileDestroyVfxTemplate = TemplateOrNone(config.rangerProjectileDestroyVfxAssetPath);
    ranger.rangerProjectileImpactVfxTemplate = TemplateOrNone(config.rangerProjectileImpactVfxAssetPath);
    ranger.projectileCastingDelay = config.projectileCastingDelay;
    // A boomerang keeps vfxTemplate at its default, even when its config names a vfxAssetPath.
    if (type != ActionType::CastBoomerangProjectile) ranger.vfxTemplate = TemplateOrNone(config.vfxAssetPath);
    ranger.coordinateOrigin = config.CoordinateOriginValue();
    ranger.xAxisDensity = config.xAxisDensity;
    ranger.xAxisAmplitude = config.xAxisAmplitude;
    ranger.yAxisDensity = config.yAxisDensity;
    ranger.yAxisAmplitude = config.yAxisAmplitude;
    // The dimension, hit count and hit interval are read from the action record, as for melee, and
    // not from the ranger config.
    ranger.meleeDimension = action.meleeDimension;
    ranger.meleeNumberOfHit = action.meleeNumberOfHit;
    ranger.meleeIntervalBetweenHit = action.meleeIntervalBetweenHit;
    ranger.speed = config.speed;
    ranger.angleStep = config.angleStep;
    ranger.spreadCount = config.spreadCount;
    ranger.maxAngleFromDownVector = config.maxAngleFromDownVector;
    ranger.waitTimeFromLockToLaunch = config.waitTimeFromLockToLaunch;
    ranger.penetrateProjectileDamageReductionMultiplier = config.penetrateProjectileDamageReductionMultiplier;
    ranger.showTrueGizmo = config.rangerProjectileDrawGizmos;
    ranger.lockTargetParams =
        HitboxLockTargetParams(config.lockTargetPosition, config.lockTargetOffset, config.lockTargetDirection);
    return EventFrame::OfDamageWithRangerProjectile(time, std::move(fields), std::move(ranger));
}

// An empty list yields the Default type with no data and needs neither the random source nor the
// decoder. Otherwise one entry is drawn and its string decoded according to its type; even a list
// of one uses up a draw.
ProjectileTrajectoryParams DefaultSkillFactory::CreateProjectileTrajectoryParams(
    const std::vector<ProjectileTrajectoryConfig>& list) {
    if (list.empty()) return ProjectileTrajectoryParams(ProjectileTrajectoryType::Default, nullptr);
    if (services.random == nullptr) throw core::NullReferenceError("random is null");
    // The upper bound must be exclusive: three entries ask for 0 to 3 and may yield 0, 1 or 2.
    // Should a draw return 3, at() throws instead of reading past the end.
    const int32_t index = services.random->RandomRangeInteger(0, static_cast<int32_t>(list.size()));
    const ProjectileTrajectoryConfig& entry = list.at(static_cast<std::size_t>(index));
    if (!services.decodeTrajectoryConfig) throw core::NullReferenceError("decodeTrajectoryConfig is null");
    return ProjectileTrajectoryParams(entry.type, services.decodeTrajectoryConfig(entry.type, entry.configString));
}

// Keeps the order of the list and returns an empty vector when nothing matches. The pointers lead
// into modifierConfigs, so they are valid only while that vector lives and is not resized.
std::vector<const ModifierConfig*> DefaultSkillFactory::FindAllModifierActionConfigOf(
    const std::vector<ModifierConfig>& modifierConfigs, TriggerType triggerType, ModifierConfigType modifierType) {
    std::vector<const ModifierConfig*> found;
    for (const ModifierConfig& config : modifierConfigs) {
        if (config.triggerType == static_cast<int32_t>(triggerType) &&
            config.modifierType == static_cast<int32_t>(modifierType)) {
            found.push_back(&config);
        }
    }
    return found;
}

// Splits the skill's rules in two: OnDeath rules become a subscription to battle deaths, the rest
// go to MakeEventTrigger, whose null answer adds nothing.
void DefaultSkillFactory::ConstructEventTriggers(const SkillConfig& skillConfig, Skill& s, const Dependencies&) {
    // Converted on first need and then shared by the triggers made here. A skill with OnDeath
    // rules alone skips the conversion, unless it is the Shockwave passive.
    std::shared_ptr<const std::vector<TriggerConfig>> rules;
    for (std::size_t i = 0; i < skillConfig.modifierConfigs.size(); ++i) {
        const ModifierConfig& rule = skillConfig.modifierConfigs[i];
        if (rule.triggerType == static_cast<int32_t>(TriggerType::OnDeath)) {
            WatchCasterDeath(skillConfig);
            continue;
        }
        if (!rules) rules = TriggerConfigsOfModifiers(skillConfig.modifierConfigs);
        // The same index is used in both lists, so the conversion must yield one entry per
        // modifier in the same order. OnDeath rules are skipped but still count in i.
        std::unique_ptr<PassiveEventTrigger> trigger =
            MakeEventTrigger((*rules)[i], s, TriggerDependencies{WorldOf(services.triggerWorld), rules});
        if (trigger) s.AddEventTrigger(std::move(trigger));
    }
    // This trigger depends on the skill number and not on a rule, so it is added even when
    // modifierConfigs is empty. The emptiness test comes first so that no id is parsed from an
    // empty string.
    if (!skillConfig.skillStatsId.empty() &&
        config::SkillConfigId(skillConfig.skillStatsId).SkillId() == kShockwaveSkillNumber) {
        if (!rules) rules = TriggerConfigsOfModifiers(skillConfig.modifierConfigs);
        s.AddEventTrigger(
            std::make_unique<ShockwaveEventTrigger>(s, TriggerDependencies{WorldOf(services.triggerWorld), rules}));
    }
}

// The two lists are handled separately, so each trigger receives only the rules of the list it
// came from.
void DefaultSkillFactory::ConstructDamageEventTriggers(const EventFrameConfig& efc, Skill& s, const Dependencies& d,
                                                       EventFrame& eventFrame) {
    const HitboxModifiersConfig& modifiers = efc.actionFrameConfig.hitboxModifiersConfig;
    ConstructDamageEventTriggers(efc, modifiers.modifierConfigs, s, d, eventFrame);
    ConstructDamageEventTriggers(efc, modifiers.allyModifierConfigs, s, d, eventFrame);
}

// Picks out the rules that need a trigger of their own: instant kill and cast skill on hitting a
// target, and OnHitWall with whatever modifier type. Others are passed over here, but still travel
// with the frame in its hitbox modifiers.
void DefaultSkillFactory::ConstructDamageEventTriggers(const EventFrameConfig& efc,
                                                       const std::vector<ModifierConfig>& modifierConfigs, Skill& s,
                                                       const Dependencies&, EventFrame& eventFrame) {
    std::shared_ptr<const std::vector<TriggerConfig>> rules;
    for (const ModifierConfig& rule : modifierConfigs) {
        const auto trigger = static_cast<TriggerType>(rule.triggerType);
        const auto kind = static_cast<ModifierConfigType>(rule.modifierType);
        const bool instantKill = trigger == TriggerType::OnHitTarget && kind == ModifierConfigType::HitTargetInstantKill;
        const bool castSkill = trigger == TriggerType::OnHitTarget && kind == ModifierConfigType::HitTargetCastSkill;
        const bool hitWall = trigger == TriggerType::OnHitWall;
        if (!instantKill && !castSkill && !hitWall) continue;
        if (!rules) rules = TriggerConfigsOfModifiers(modifierConfigs);
        TriggerDependencies dependencies{WorldOf(services.triggerWorld), rules};
        const TriggerConfig config = TriggerConfigOfModifier(rule);
        if (instantKill) {
            // When the converted rule holds no config of this kind, the trigger is built with a
            // default one.
            s.AddEventTrigger(std::make_unique<HitTargetInstantKillEventTrigger>(
                s, std::move(dependencies), config.hitTargetInstantKillConfig.value_or(HitTargetInstantKillConfig{})));
        } else if (castSkill) {
            s.AddEventTrigger(std::make_unique<HitTargetCastKillEventTrigger>(
                s, std::move(dependencies), config.hitTargetCastKillConfig.value_or(HitTargetCastSkillConfig{})));
        } else {
            s.AddEventTrigger(std::make_unique<HitWallEventTrigger>(
                s, std::move(dependencies), eventFrame, efc.actionFrameConfig.meleeDimension,
                efc.actionFrameConfig.meleeRelativePositionToCharacter));
        }
    }
}

// Tells the death watch whether this death was the one it waits for. Only the skill's own caster
// counts, compared by address; false leaves the watch running.
bool DefaultSkillFactory::PostOnDeathByAttacker(Character& attacker, Character& defender, Skill& s) {
    if (s.Caster() != &defender) return false;
    defender.OnDeath(&attacker);
    return true;
}

// Keeps at most one listening watch per skill config, recognised by its address, so two OnDeath
// rules in one skill subscribe once. A watch that has fired stays in the list with listening
// false, and the next call for that config adds a new one. The watch is created without a skill,
// and until it is given one, deaths pass without effect.
void DefaultSkillFactory::WatchCasterDeath(const SkillConfig& skillConfig) {
    for (const auto& watch : deathWatches) {
        if (watch->skillConfig == &skillConfig && watch->listening) return;
    }
    if (services.battle == nullptr) throw core::NullReferenceError("battle is null");
    auto watch = std::make_unique<DeathWatch>();
    watch->skillConfig = &skillConfig;
    DeathWatch* watching = watch.get();
    // The callback holds raw pointers to the factory and the watch, so both must outlive the
    // subscription. Moving the unique_ptr into the list later does not move the watch itself.
    watch->handle = services.battle->ListenToEntityDeathByAttacker(
        [this, watching](Character& attacker, Character& defender) {
            if (!watching->listening) return;
            // The lock keeps the skill alive while its caster's death is posted; if the skill is
            // already gone, nothing happens.
            const std::shared_ptr<Skill> skill = watching->skill.lock();
            if (skill && PostOnDeathByAttacker(attacker, defender, *skill)) {
                watching->listening = false;
                services.battle->UnListenToEntityDeathByAttacker(watching->handle);
            }
        });
    // Set only once the handle is stored, because the callback needs that handle to unsubscribe.
    watch->listening = true;
    deathWatches.push_back(std::move(watch));
}

}  // namespace skills
