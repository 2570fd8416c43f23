/*
 * Turns projectile contacts into damage messages for the health components of the targets. The
 * first-contact handler has to run before the ordinary hit handler for the same pair, since the
 * latter looks up the stored record by target id and projectile address and drops a hit that has
 * none. Status effects come from two rule lists, the skill's own and the one on the event frame's
 * damage, and both go through one attaching routine that reads rules decoded beforehand. Depending
 * on the damage's flags, the effects are stored with the first contact and spent by one hit, or
 * built again for each hit.
 */
#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <exception>
#include <utility>

#include "battle/damage/HealthComponent.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "core/ecs/EntityWorld.h"
#include "helpers/EnumNames.h"
#include "platform/memory/RecycledBlocks.h"
#include "platform/memory/RecycledCallable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/ModifierConfig.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/assembly/records/camera/CameraFxConfig.h"
#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/CameraFx.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/frames/CameraFxPlayer.h"
#include "skills/engine/modifiers/ImmunityModifiers.h"
#include "skills/engine/modifiers/ModifierStatsAdjustment.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/engine/status/Modifier.h"
#include "skills/assembly/records/buffs/AfflictionBuffConfigs.h"
#include "skills/assembly/records/buffs/StatBuffConfigs.h"
#include "skills/assembly/records/buffs/SupportBuffConfigs.h"
#include "skills/kinds/ModifierInfos.h"
#include "skills/kinds/DecodedHitRules.h"
#include "skills/kinds/DefaultSkill.h"

#include <algorithm>
#include "skills/kinds/OnHitTargetListener.h"
#include "skills/kinds/SkillTriggerController.h"
#include "skills/kinds/SkillUtils.h"

// The hit pipeline of DefaultSkill: a projectile's first contact with a
// target builds the damage record of that (target, projectile) pair; every
// hit then sends the target a fresh copy of it, with the status effects the
// skill's rules attach, its camera effects and impact sounds.
namespace skills {

using platform::memory::MakeRecycled;
using platform::memory::Recycled;
namespace {

// The shake preset of skills.
constexpr int32_t kHitShakeConfigIdSkill = 1;

// The projectile's ally flag decides for a target in the caster's group, its enemy flag for a
// target outside it. Both hit handlers apply this test: a target passed over at first contact gets
// no record, so the later handler must pass it over too, or it would report a missing first
// contact.
bool HitPipelineSkipsBySide(const Character& caster, const Character& target, const Projectile& projectile) {
    const bool sameGroup = target.Group() == caster.Group();
    return sameGroup ? !projectile.IsHitAlly() : !projectile.IsHitEnemy();
}

// Runs `first`, then `then`, with the dealt damage.
void ChainDamageDealt(battle::DamageInfo& info, battle::DamageInfo::DamageDealtCallback then) {
    // With no callback set, `then` is stored directly and needs no wrapper; past this test `first`
    // is known to be callable.
    if (!info.onDamageDealt) {
        info.onDamageDealt = std::move(then);
        return;
    }
    // The old callback moves into the wrapper that takes its place, so repeated chaining nests:
    // adding B and then C to A gives ((A, B), C), which still runs A, B, C.
    info.onDamageDealt = Recycled([first = std::move(info.onDamageDealt), then = std::move(then)](float damage) {
        first(damage);
        then(damage);
    });
}

// The camera effect of a hit's camera rule; the rule was checked when its
// list was decoded.
std::unique_ptr<CameraFx> HitCameraFxOf(const CameraFxConfig& config) {
    // The casts below are not checked at run time. They rely on the type value agreeing with the
    // real class of the config, so a new camera type needs its own case with the matching class,
    // or it ends in the throw.
    switch (config.CameraFxTypeValue()) {
        case CameraFxType::Shake: {
            const auto& shake = static_cast<const CameraShakeConfig&>(config);
            return std::make_unique<CameraShake>(shake.cameraFxStrength, shake.cameraFxDuration, shake.cameraFxVibrato,
                                                 shake.cameraFxSmoothness, shake.cameraFxRandomness,
                                                 shake.cameraFxUseRandomInitialAngel, shake.cameraFxRotation,
                                                 kHitShakeConfigIdSkill, BattleCamera::kSkillAccessLevel);
        }
        case CameraFxType::SlowMotion: {
            const auto& slow = static_cast<const CameraSlowMotionConfig&>(config);
            return std::make_unique<CameraSlowMotion>(slow.timeScale, slow.duration);
        }
        case CameraFxType::ZoomToTarget: {
            const auto& zoom = static_cast<const CameraZoomToTargetConfig&>(config);
            return std::make_unique<CameraZoomToTarget>(zoom.TargetTypeValue(), zoom.offset,
                                                        zoom.followTargetFacingDirection, zoom.easingDuration,
                                                        zoom.holdingDuration, zoom.zoomLevel, zoom.endDuration);
        }
        default: break;
    }
    throw core::InvalidOperationError("Cannot play camera fx of type " + helpers::EnumToString(config.CameraFxTypeValue()));
}

// The OnHitTarget rules of the frame, fired now: the cast-skill rules alone,
// or every other kind.
void FireHitTargetRules(const SkillTriggerController& controller, const EventFrame& ef, Projectile* source,
                        bool castSkillRules) {
    // Passing the cast-skill kind as the filter or as the exclusion splits the rules in two parts
    // that do not overlap. A caller that wants both parts makes two calls, and can let the
    // cast-skill part wait until the damage lands.
    static constexpr records::ModifierType kCastSkillKind[] = {records::ModifierType::CastSkill};
    const SkillTriggerController::ModifierTypes castSkill(kCastSkillKind);
    if (castSkillRules) {
        controller.OnTrigger(TriggerType::OnHitTarget, ef, source, castSkill);
    } else {
        controller.OnTrigger(TriggerType::OnHitTarget, ef, source, std::nullopt, castSkill);
    }
}

// Copies the status-effect records of one hit onto another, list for list.
void AppendModifierInfos(battle::DamageInfo& to, const battle::DamageInfo& from) {
// BATTLE_DAMAGE_INFO_LISTS applies this to each of its entries, so a list added there is carried
// over without a change here. The last three parameters are unused. The source keeps its records;
// the caller clears them when they must not be sent twice.
#define SKILLS_HIT_PIPELINE_APPEND(list, add, type, tag, message) \
    for (const auto& info : from.list) to.add(info);
    BATTLE_DAMAGE_INFO_LISTS(SKILLS_HIT_PIPELINE_APPEND)
#undef SKILLS_HIT_PIPELINE_APPEND
}

// Queues the hit on the target's health; a fighter without one is no
// longer in the battle, and the hit goes nowhere.
void SendHitToHealth(core::EntityWorld* entityWorld, int32_t targetId, battle::DamageInfo&& hit) {
    // A null world, an unknown id and an entity without health all lead to the same quiet end. The
    // hit is moved from only when there is a component to receive it.
    core::Entity* entity = entityWorld != nullptr ? entityWorld->GetEntity(targetId) : nullptr;
    battle::HealthComponent* health = entity != nullptr ? entity->GetComponent<battle::HealthComponent>() : nullptr;
    if (health != nullptr) health->ReceiveDamage(std::move(hit));
}

// What the status-effect records of a skill's hits take from the skill.
struct HitRecordSources {
    // Holds references only, so it must not outlive the call it is built for; the callers here
    // create it as a temporary argument.
    const DefaultSkill& skill;
    const ModifierStatsAdjustment& adjustment;
};

// One record per status-effect rule kind whose parameters are a buff
// configuration; the success rate of seven of them is adjusted for the
// caster. Records are made in the memory of ended ones of their size, so a
// battle that has warmed up allocates none for them.
void AttachRuleRecord(const MovementSpeedBuffConfig& c, const HitRecordSources& s, const DecodedHitRule&,
                      battle::DamageInfo& info) {
    // Overload resolution picks the function by the config class that the switch in
    // AttachHitRuleRecords casts to. A new buff kind therefore needs an overload here as well as
    // its entry in SKILLS_HIT_RULE_BUFF_KINDS.
    info.AddMovementSpeedInfo(MakeRecycled<DefaultMovementSpeedInfo>(
        s.adjustment.AdjustMoveSuccessRate(c.successRate), c.duration, c.bonus, c.playVfx,
        c.isLifeCycleDependOnParentSkill));
}
void AttachRuleRecord(const AttackBuffConfig& c, const HitRecordSources&, const DecodedHitRule&,
                      battle::DamageInfo& info) {
    // The last argument is fixed to true rather than read from the config, and the success rate
    // goes in without any adjustment for the caster.
    info.AddAttackInfo(MakeRecycled<DefaultAttackInfo>(c.successRate, c.duration, c.bonus, true));
}
void AttachRuleRecord(const DefBuffConfig& c, const HitRecordSources& s, const DecodedHitRule&,
                      battle::DamageInfo& info) {
    info.AddDefInfo(MakeRecycled<DefaultDefInfo>(s.adjustment.AdjustDefSuccessRate(c.successRate), c.duration, c.bonus));
}
void AttachRuleRecord(const BurnBuffConfig& c, const HitRecordSources& s, const DecodedHitRule&,
                      battle::DamageInfo& info) {
    info.AddBurnInfo(MakeRecycled<DefaultBurnInfo>(s.adjustment.AdjustBurnSuccessRate(c.successRate), c.duration,
                                                       c.interval, c.damageScale, c.playVfx));
}
void AttachRuleRecord(const CursedBuffConfig& c, const HitRecordSources& s, const DecodedHitRule&,
                      battle::DamageInfo& info) {
    // Mind the argument order: the cursed, freeze, scream and frost records take the duration
    // first, while the other overloads that pass single fields start with the success rate.
    info.AddCursedInfo(MakeRecycled<DefaultCursedInfo>(c.duration, s.adjustment.AdjustCursedSuccessRate(c.successRate),
                                                           c.movementSpeedBonus, c.attackBonus, true));
}
void AttachRuleRecord(const FreezeBuffConfig& c, const HitRecordSources&, const DecodedHitRule&,
                      battle::DamageInfo& info) {
    info.AddFreezeInfo(MakeRecycled<DefaultFreezeInfo>(c.duration, c.successRate, c.playMaterialVfx, c.playLockVfx));
}
void AttachRuleRecord(const ScreamBuffConfig& c, const HitRecordSources&, const DecodedHitRule&,
                      battle::DamageInfo& info) {
    info.AddScreamInfo(MakeRecycled<DefaultScreamInfo>(c.duration, c.successRate, c.movementSpeedBonus, c.attackBonus,
                                                           c.damageMultiplier));
}
void AttachRuleRecord(const ColdBurnBuffConfig& c, const HitRecordSources& s, const DecodedHitRule&,
                      battle::DamageInfo& info) {
    info.AddColdBurnInfo(MakeRecycled<DefaultColdBurnInfo>(s.adjustment.AdjustColdBurnSuccessRate(c.successRate),
                                                               c.duration, c.movementSpeedBonus, c.burnInterval,
                                                               c.burnDamageScale, c.playVfx));
}
void AttachRuleRecord(const ShockBuffConfig& c, const HitRecordSources& s, const DecodedHitRule&,
                      battle::DamageInfo& info) {
    info.AddShockInfo(MakeRecycled<DefaultShockInfo>(s.adjustment.AdjustShockSuccessRate(c.successRate), c.duration,
                                                         c.movementSpeedBonus, c.additionalDamageAmplifier));
}
void AttachRuleRecord(const BleedBuffConfig& c, const HitRecordSources&, const DecodedHitRule& decoded,
                      battle::DamageInfo& info) {
    // The damage type comes from the decoded rule, not from the config; this is the one overload
    // that reads its DecodedHitRule argument.
    info.AddBleedInfo(MakeRecycled<DefaultBleedInfo>(c.successRate, c.duration, c.interval, c.damageScale,
                                                         decoded.bleedDamageType));
}
void AttachRuleRecord(const BloodBoundBuffConfig& c, const HitRecordSources& s, const DecodedHitRule&,
                      battle::DamageInfo& info) {
    // Held weakly, so the record does not keep the projectile alive. With no cookies it stays
    // empty and the record is still attached.
    std::weak_ptr<Projectile> casterProjectile;
    const std::vector<std::any> cookies = s.skill.GetProjectileCookies();
    if (!cookies.empty()) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, and it
        // matches only this exact shared_ptr type. The result points into the local cookies
        // vector, so the projectile is copied to the weak pointer before that vector goes away.
        const auto* projectile = std::any_cast<std::shared_ptr<Projectile>>(&cookies[0]);
        if (projectile == nullptr) throw core::InvalidCastError("The first projectile cookie is not a projectile");
        casterProjectile = *projectile;
    }
    info.AddBloodBondInfo(MakeRecycled<DefaultBloodBondInfo>(
        c.successRate, c.duration, c.damageScale, c.interval, c.isLifeCycleDependOnParentSkill,
        s.skill.GetProjectilePath(), std::move(casterProjectile), c.jointNames, s.skill.SkillData().DamageType()));
}
void AttachRuleRecord(const SilentBuffConfig& c, const HitRecordSources&, const DecodedHitRule&,
                      battle::DamageInfo& info) {
    info.AddSilentInfo(MakeRecycled<DefaulSilentInfo>(c.successRate, c.duration, c.playVfx));
}
void AttachRuleRecord(const DamageReductionBuffConfig& c, const HitRecordSources&, const DecodedHitRule&,
                      battle::DamageInfo& info) {
    info.AddDamageReductionInfo(
        MakeRecycled<DefaultDamageReductionInfo>(c.successRate, c.duration, c.bonus, c.rawBonus, c.playVfx));
}
void AttachRuleRecord(const PoisonBuffConfig& c, const HitRecordSources&, const DecodedHitRule&,
                      battle::DamageInfo& info) {
    // A config without an fxPath passes an empty string. Unlike bleed, the damage type is taken
    // straight from the config.
    info.AddPoisonInfo(MakeRecycled<DefaultPosionInfo>(c.successRate, c.duration, c.movementSpeedBonus,
                                                           c.damageInterval, c.damageScale, c.playVfx,
                                                           c.fxPath.value_or(""), c.damageType));
}
void AttachRuleRecord(const FrostBuffConfig& c, const HitRecordSources&, const DecodedHitRule&,
                      battle::DamageInfo& info) {
    info.AddFrostInfo(MakeRecycled<DefaultFrostInfo>(c.duration, c.freezeDuration, c.successRate,
                                                         c.movementSpeedBonus, c.freezeStack));
}
void AttachRuleRecord(const DevourBuffConfig& c, const HitRecordSources&, const DecodedHitRule&,
                      battle::DamageInfo& info) {
    info.AddDevourInfo(MakeRecycled<DefaultDevourInfo>(c));
}
void AttachRuleRecord(const BubbleBuffConfig& c, const HitRecordSources&, const DecodedHitRule&,
                      battle::DamageInfo& info) {
    info.AddBubbleInfo(MakeRecycled<DefaultBubbleInfo>(c.successRate, c.duration, c.damageInterval, c.damageScale,
                                                           c.playVfx, c.fxPath.value_or(""), c.damageType, c.floatSpeed,
                                                           c.directionMode));
}
void AttachRuleRecord(const HpBuffConfig& c, const HitRecordSources&, const DecodedHitRule&, battle::DamageInfo& info) {
    info.AddHpInfo(MakeRecycled<DefaultHpInfo>(c.successRate, c.duration, c.interval, c.percent));
}

// The status-effect records of the list's OnHitTarget rules, in list order.
// A rule that cannot be used is logged once and left out; the others still
// attach.
void AttachHitRuleRecords(const HitRecordSources& sources, battle::DamageInfo& info,
                          const std::vector<ModifierConfig>& rules, DecodedHitRules& decoded,
                          std::span<const records::ModifierType> onlyKinds = {}) {
    const std::string& skillId = sources.skill.SkillData().SkillConfig()->skillStatsId;
    // The index ties the two lists together: decoded[i] must describe rules[i]. The decoded list
    // therefore has to be made from this very rule list, and skipped rules must still advance the
    // index.
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const ModifierConfig& rule = rules[i];
        if (rule.TriggerTypeValue() != TriggerType::OnHitTarget) continue;
        // An empty filter means every kind is wanted, not none, which is why emptiness is tested
        // before the search.
        if (!onlyKinds.empty() &&
            std::find(onlyKinds.begin(), onlyKinds.end(), rule.ModifierTypeValue()) == onlyKinds.end()) {
            continue;
        }
        switch (rule.ModifierTypeValue()) {
            case records::ModifierType::Knockback:
                // Knockback, knockdown, stun and shackle keep their parameters in the rule itself,
                // so these cases need neither a decoded buff nor the Usable test. The dash info is
                // handed over as a unique_ptr.
                info.AddKnockbackInfo(MakeRecycled<DefaultKnockBackInfo>(
                    sources.adjustment.AdjustKnockbackSuccessRate(rule.successRate),
                    std::make_unique<DefaultDashInfo>(rule.knockbackDashDistance, rule.knockbackDashDuration),
                    rule.knockbackLevel, rule.knockbackShouldInterruptTargetSkill, rule.knockbackTowardProjectile,
                    rule.useCasterPositionForKnockbackDirection, rule.alwaysKnockbackAccordingToCasterFacingDirection));
                break;
            case records::ModifierType::Knockdown:
                info.AddKnockdownInfo(MakeRecycled<DefaultKnockdownInfo>(
                    rule.successRate, rule.knockdownLevel, rule.knockdownJumpHeight,
                    rule.knockdownJumpDurationReachMaxHeight, rule.knockdownJumpDurationLandGround,
                    rule.knockdownJumpDistance, rule.knockdownDuration, rule.useCasterPositionForKnockdownDirection,
                    rule.useCasterFacingDirectionForKnockdownDirection, rule.useProjectileVelocityForKnockdownDirection,
                    rule.knockdownFloatingDuration, rule.shouldPerformBouncing));
                break;
            case records::ModifierType::Stun:
                info.AddStunInfo(MakeRecycled<DefaultStunInfo>(rule.successRate, rule.stunDuration, rule.stunPlayVfx,
                                                                   rule.stunAnimTransitionTime));
                break;
            case records::ModifierType::Shackle:
                info.AddShackleInfo(MakeRecycled<DefaultShackleInfo>(rule.successRate, rule.shackleDuration,
                                                                         rule.shacklePlayVfx,
                                                                         sources.skill.GetShackleVfxPath()));
                break;
// Expands to one case for each buff kind. Usable has to be asked first, because the line after it
// dereferences the decoded buff and casts it without a run-time check; the kind and class paired
// in the list must therefore agree with what the decoder makes. An unusable rule just leaves the
// switch and the loop goes on.
#define SKILLS_HIT_PIPELINE_ATTACH(kind, Class)                                                           \
    case records::ModifierType::kind:                                                                     \
        if (decoded.Usable(i, skillId)) {                                                                 \
            AttachRuleRecord(static_cast<const Class&>(*decoded[i].buff), sources, decoded[i], info);    \
        }                                                                                                 \
        break;
                SKILLS_HIT_RULE_BUFF_KINDS(SKILLS_HIT_PIPELINE_ATTACH)
#undef SKILLS_HIT_PIPELINE_ATTACH
            default: break;
        }
    }
}

// The index of the target's first-contact record with the projectile;
// records.size() when there is none.
std::size_t FirstContactAt(std::span<const DefaultSkill::FirstContact> records, int32_t targetId,
                           const Projectile* projectile) {
    // Both parts of the key must match, and projectiles are compared by address. With records (7,
    // A) and (7, B), a search for 7 and B gives 1, while 9 and A gives 2, the size, meaning not
    // found. Callers must compare with the size before indexing.
    std::size_t at = 0;
    while (at < records.size() && !(records[at].targetId == targetId && records[at].projectile == projectile)) ++at;
    return at;
}

// The index of the target's impact-sound entry, made (not due) when it has
// none.
std::size_t ImpactSfxDueAt(DefaultSkill::ImpactSfxDueList& entries, int32_t targetId) {
    // There is one entry per target, not per projectile, so all projectiles of the skill share a
    // target's flag. If two of them make first contact with fighter 7 before any hit is handled,
    // there is still one entry, and in first-hit-only mode one sound.
    std::size_t at = 0;
    while (at < entries.size() && entries[at].targetId != targetId) ++at;
    if (at == entries.size()) entries.push_back({targetId, false});
    return at;
}

}  // namespace

void DefaultSkill::OnProjectileHitAllies(Projectile& projectile, std::span<skills::Character* const> hitAllies) {
    // Allies reported this way get no record and no damage; the caster alone is told, once for
    // each ally.
    for (skills::Character* ally : hitAllies) character->OnHitTarget(*ally, GetDamageSource());
}

void DefaultSkill::OnProjectileHitTargetsForFirstTime(Projectile& projectile,
                                                      std::span<skills::Character* const> hitTargets) {
    EventFrame& ef = SkillUtils::GetEventFrameOfProjectile(projectile);
    // The projectile's event frame must carry a damage, since it is dereferenced for the whole
    // batch without a test.
    const Damage& damage = *ef.Damage();
    for (skills::Character* target : hitTargets) {
        if (HitPipelineSkipsBySide(*character, *target, projectile)) continue;
        battle::DamageInfo info = ConstructDamageInfo(ef, target->Id(), projectile);
        // The cast-skill rules fired when the damage lands, before the target
        // takes it, are one callable with the taking: a chain of two would
        // hold each in a wrapper, and allocate all three again at every
        // hit's copy. Nothing until the chaining below reads or sets the
        // record's callback.
        bool rulesOnLanding = false;
        std::weak_ptr<const void> landingToken;
        // In first-hit-only mode the status effects are built now and kept in the record, and the
        // OnHitTarget rules other than cast-skill fire now. Cast-skill rules wait for the damage
        // to land, except for a windbox, where they fire at once and ahead of the others. In the
        // other mode nothing is attached here, because OnProjectileHitTargets builds the effects
        // for each hit.
        if (damage.ShouldTriggerOnHitTarget() && damage.ShouldTriggerOnHitTargetWithFirstHitOnly()) {
            if (damage.IsWindbox()) {
                FireHitTargetRules(TriggerController(), ef, &projectile, true);
            } else {
                rulesOnLanding = true;
                landingToken = LifetimeToken();
            }
            AddModifierInfo(info);
            AddModifierInfoByEventFrame(info, ef);
            PostModifierInfoAddition(ef, info);
            FireHitTargetRules(TriggerController(), ef, &projectile, false);
        }
        // Keeps the target's id and looks the fighter up when the damage lands, so one that has
        // left by then is passed over. The environment is held by address and has to outlive the
        // pending hit.
        const auto takeDamage = [world = &environment, targetId = target->Id()](float dealt) {
            if (skills::Character* hitTarget = world->FindCharacter(targetId)) hitTarget->OnTakingDamage(dealt);
        };
        if (rulesOnLanding) {
            // Too big for the callback to hold in itself: one is made at
            // every first hit, so it lives in the memory of ended ones.
            ChainDamageDealt(info, Recycled([token = std::move(landingToken), skill = this, frame = &ef,
                                             source = projectile.weak_from_this(), takeDamage](float dealt) {
                // The damage may land after the skill has ended, so the raw skill and frame
                // pointers are touched only while the skill's token is alive. The projectile has
                // its own lifetime: once it is gone, the rules fire with a null source. The target
                // takes its damage in either case, as takeDamage does not depend on the skill.
                if (!token.expired()) {
                    const std::shared_ptr<Projectile> sourceProjectile = source.lock();
                    FireHitTargetRules(skill->TriggerController(), *frame, sourceProjectile.get(), true);
                }
                takeDamage(dealt);
            }));
        } else {
            ChainDamageDealt(info, takeDamage);
        }
        if (const auto* melee = dynamic_cast<const MeleeDamage*>(&damage)) {
            // Rolled once per first contact and kept in the record, so later hits of the pair
            // reuse the outcome instead of rolling again. Damage that is not melee draws no random
            // number here.
            info.SetIgnoreDef(environment.BattleRandom().RandomHit(
                modifierStatsAdjustment->AdjustIgnoreDefChance(melee->IgnoreDefChance())));
        }
        const std::size_t contact = FirstContactAt(firstContacts, target->Id(), &projectile);
        // A pair that meets again has its record replaced, which keeps at most one record per key.
        // FirstContactAt returns the first match, so a second entry would never be found. It also
        // means that a new projectile at a reused address takes over the old record.
        if (contact < firstContacts.size()) {
            firstContacts[contact].info = std::move(info);
        } else {
            firstContacts.push_back(FirstContact{target->Id(), &projectile, std::move(info)});
        }
        impactSfxDue[ImpactSfxDueAt(impactSfxDue, target->Id())].due = true;
    }
    // Both calls run once per batch, not per target, and they run even if the loop passed over
    // every target. The listener gets the full span, including targets skipped by side.
    PlayCameraFxWhenProjectileHitTarget();
    NotifyHitTargets(hitTargets);
}

void DefaultSkill::OnProjectileHitTargets(Projectile& projectile, std::span<skills::Character* const> hitTargets) {
    EventFrame& ef = SkillUtils::GetEventFrameOfProjectile(projectile);
    // Tested before the loop, so an ignored hit leaves the targets, the caster and the stored
    // records untouched.
    if (ShouldIgnoreThisHit(ef, projectile, hitTargets)) return;
    const Damage& damage = *ef.Damage();
    for (skills::Character* target : hitTargets) {
        if (HitPipelineSkipsBySide(*character, *target, projectile)) continue;
        target->OnBeHit(character, damage.IsWindbox());
        character->OnHitTarget(*target, GetDamageSource());
        // The target and the caster have already been told of the hit; immunity stops only the
        // damage message. Because the record is not touched, first-hit effects and the due sound
        // remain for a later hit that gets past this test.
        if (IsCharacterDamageImmune(*target)) continue;
        // By index: the list may grow during the hit, the index stays.
        const std::size_t contact = FirstContactAt(firstContacts, target->Id(), &projectile);
        if (contact == firstContacts.size()) {
            core::DLog::LogError(fmt::format("Skill '{0}': a hit on fighter {1} without its first contact is dropped",
                                             skillData.SkillConfig()->skillStatsId, target->Id()));
            continue;
        }
        const auto record = [this, contact]() -> battle::DamageInfo& { return firstContacts[contact].info; };
        // A record whose effects go with its first hit alone hands that hit
        // its callback (emptied just below) instead of a copy of it.
        const bool firstHitOnly =
            damage.ShouldTriggerOnHitTarget() && damage.ShouldTriggerOnHitTargetWithFirstHitOnly();
        battle::DamageInfo::DamageDealtCallback onDamageDealt =
            firstHitOnly ? std::move(record().onDamageDealt) : record().onDamageDealt;
        // Projectile position and velocity and the target's immunities are read at this hit, the
        // rest comes from the record. The adjusted damage goes into the message and is not written
        // back, so adjustments do not pile up: if 100 were halved for this target, each hit would
        // send 50, not 50 and then 25.
        battle::DamageInfo hit(record().damageSource, record().damageType, record().casterId, record().targetId,
                               AdjustDamageEachTarget(record().damage, projectile, *target), projectile.Position(),
                               projectile.Velocity(), record().collidedProjectileSize, ShowImmuneTypes(*target),
                               IsCharacterCcImmune(*target), record().isWindbox, record().playBeHitVfx,
                               record().IsHealer, record().isIgnoreDef, std::move(onDamageDealt));
        if (damage.ShouldTriggerOnHitTarget()) {
            if (firstHitOnly) {
                // The effects have to be copied before the record is cleared. After that the
                // second hit of the pair still carries damage, but no status effects and no
                // callback. The explicit null matters because a moved-from callable is not sure to
                // be empty.
                AppendModifierInfos(hit, record());
                record().ClearModifiersInfo();
                record().onDamageDealt = nullptr;
            } else {
                // Builds new status-effect records for each hit, from the skill's rules first and
                // the event frame's second, with the hook last so that it sees both.
                AddModifierInfo(hit);
                AddModifierInfoByEventFrame(hit, ef);
                PostModifierInfoAddition(ef, hit);
            }
            const std::size_t sfx = ImpactSfxDueAt(impactSfxDue, target->Id());
            if (impactSfxDue[sfx].due) {
                PlayImpactSfx();
                // In first-hit-only mode the sound is spent here until another first contact marks
                // it due again. Otherwise the flag stays set: three hits in a row play the impact
                // sounds three times.
                if (firstHitOnly) impactSfxDue[sfx].due = false;
            }
        }
        // Comes last because the message is moved away; whatever belongs to the hit has to be
        // attached by now.
        SendHitToHealth(entityWorld, target->Id(), std::move(hit));
    }
}

std::vector<battle::ImmuneType> DefaultSkill::ShowImmuneTypes(skills::Character& hitTargetCharacter) const {
    std::vector<battle::ImmuneType> immuneTypes;
    for (const auto& modifier : hitTargetCharacter.GetListModifiers()) {
        if (modifier->Type() != ModifierType::Immune) continue;
        const std::vector<std::any> cookies = modifier->Cookies();
        // The cookie holds a pointer, and any_cast returns a pointer to that, so there are two
        // things to test: the stored type and the stored pointer itself. The result points into
        // the local cookies copy and is valid only within this pass.
        const auto* record = cookies.empty() ? nullptr : std::any_cast<const ImmuneModifier::ImmuneInfo*>(&cookies[0]);
        // Ends the whole search, not just this modifier; the types gathered so far are returned.
        if (record == nullptr || *record == nullptr) break;
        // One modifier can add several types, and two modifiers with the same immunity add it
        // twice, so the result is a list with possible repeats, not a set.
        if ((*record)->Magical()) immuneTypes.push_back(battle::ImmuneType::Magical);
        if ((*record)->Physical()) immuneTypes.push_back(battle::ImmuneType::Physical);
        if ((*record)->Pure()) immuneTypes.push_back(battle::ImmuneType::Pure);
    }
    return immuneTypes;
}

bool DefaultSkill::IsCharacterCcImmune(const skills::Character& hitCharacter) const {
    // This immunity only travels as a flag in the damage message, and the hit is still sent,
    // whereas damage immunity keeps the message from being made at all.
    return hitCharacter.HasOngoingModifierOfType(ModifierType::CcImmune);
}

bool DefaultSkill::IsCharacterDamageImmune(const skills::Character& hitCharacter) const {
    return hitCharacter.HasOngoingModifierOfType(ModifierType::DamageImmune);
}

void DefaultSkill::NotifyHitTargets(std::span<skills::Character* const> hitTargets) {
    if (onHitTargetListener == nullptr) return;
    // A listener that throws a standard exception is logged and no more, so the first-contact
    // handling that called it still finishes normally.
    try {
        onHitTargetListener->OnHitTarget(*character, hitTargets);
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void DefaultSkill::PlayImpactSfx() {
    const SkillConfig& config = *skillData.SkillConfig();
    // The try spans the whole loop: a rule without its config throws, is logged, and ends the
    // remaining sounds of this hit. The hit itself goes on, as its damage is sent only after this
    // returns.
    try {
        for (const ModifierConfig& rule : config.modifierConfigs) {
            if (rule.ModifierTypeValue() == records::ModifierType::SoundFx) {
                if (!rule.soundFxConfig) throw core::NullReferenceError("Sound fx config is null");
                environment.PlaySfx(*EventFrame::OfSfx(0.0f, rule.soundFxConfig->audioClipPath, config.scaleTime));
            } else if (rule.ModifierTypeValue() == records::ModifierType::SoundFxRandomly) {
                if (!rule.soundFxRandomlyConfig) throw core::NullReferenceError("Sound fx randomly config is null");
                const auto& paths = rule.soundFxRandomlyConfig->audioClipPaths;
                // A rule without sounds plays nothing and draws nothing.
                if (paths.empty()) continue;
                // The pick is used as an index as it stands, so this relies on the upper bound
                // being left out of the range: with 3 paths it must be 0, 1 or 2.
                const int32_t picked = environment.BattleRandom().RandomRangeInteger(0, static_cast<int32_t>(paths.size()));
                environment.PlaySfx(*EventFrame::OfSfx(0.0f, paths[static_cast<std::size_t>(picked)], config.scaleTime));
            }
        }
    } catch (const std::exception& error) {
        core::DLog::LogException(error);
    }
}

void DefaultSkill::PlayCameraFxWhenProjectileHitTarget() {
    const std::shared_ptr<const SkillConfig>& config = skillData.SkillConfig();
    const std::vector<ModifierConfig>& rules = config->modifierConfigs;
    const std::shared_ptr<DecodedHitRules> decoded = environment.HitRuleLists().Of(rules, config);
    for (std::size_t i = 0; i < rules.size(); ++i) {
        // The kind is tested first so that Usable, which logs rules it rejects, is asked about
        // camera rules alone. Its consent is also what allows cameraFxConfig to be dereferenced
        // below.
        if (!IsHitCameraRuleKind(rules[i].ModifierTypeValue()) || !decoded->Usable(i, config->skillStatsId)) continue;
        environment.PlayCameraFx(*character, *EventFrame::OfCameraFx(0.0f, HitCameraFxOf(*rules[i].cameraFxConfig)));
    }
}

void DefaultSkill::AddModifierInfo(battle::DamageInfo& damageInfo) {
    // The empty list stands for no filter, so all kinds are attached.
    AddModifierInfoOfKinds(damageInfo, {});
}

void DefaultSkill::AddModifierInfoOfKinds(battle::DamageInfo& damageInfo,
                                          std::span<const records::ModifierType> onlyKinds) {
    const std::shared_ptr<const SkillConfig>& config = skillData.SkillConfig();
    // The shared pointer returned by Of is a temporary that lives until the end of this statement,
    // so the decoded list stays valid for the whole call even though only a reference is passed
    // on.
    AttachHitRuleRecords({*this, *modifierStatsAdjustment}, damageInfo, config->modifierConfigs,
                         *environment.HitRuleLists().Of(config->modifierConfigs, config), onlyKinds);
}

void DefaultSkill::AddModifierInfoByEventFrame(battle::DamageInfo& damageInfo, const EventFrame& eventFrame) {
    const Damage* damage = eventFrame.Damage();
    // A frame without damage, or a damage without a rule list, is an ordinary case that adds
    // nothing.
    if (damage == nullptr) return;
    const std::shared_ptr<const ModifierConfigList>& rules = damage->HitboxModifiers().ModifierConfigs();
    if (!rules) return;
    // The rule list is a shared object of its own here, so the same pointer supplies both the list
    // and its owner; for the skill's rules the owner is the whole config.
    AttachHitRuleRecords({*this, *modifierStatsAdjustment}, damageInfo, *rules,
                         *environment.HitRuleLists().Of(*rules, rules));
}

void DefaultSkill::AddModifierInfo(battle::DamageInfo& damageInfo, const std::vector<ModifierConfig>& modifierConfigs) {
    // The caller gives a bare reference with no owner to hand over, so an existing decoding is
    // used if there is one. Otherwise the list is decoded into a local that serves this call and
    // is then dropped, which repeats the work on the next call.
    if (const auto known = environment.HitRuleLists().Known(modifierConfigs)) {
        AttachHitRuleRecords({*this, *modifierStatsAdjustment}, damageInfo, modifierConfigs, *known);
    } else {
        DecodedHitRules decoded(modifierConfigs);
        AttachHitRuleRecords({*this, *modifierStatsAdjustment}, damageInfo, modifierConfigs, decoded);
    }
}

// Runs after both rule lists have been attached: on the stored record in first-hit-only mode, on
// each outgoing hit otherwise. Here it adds nothing.
void DefaultSkill::PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) {}

}  // namespace skills
