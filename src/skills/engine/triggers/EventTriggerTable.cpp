/*
 * Chooses the trigger class for a modifier configuration by its event first and its modifier kind
 * second. The configuration serves only for this choice and is not passed on: the trigger gets the
 * skill and the dependencies, and the classes chosen here look up their own values when they bind.
 * A pair without a class gives null, which the caller must expect.
 */
#include "skills/engine/triggers/EventTriggerTable.h"

#include "skills/engine/triggers/ActionTriggers.h"
#include "skills/engine/triggers/BeHitTriggers.h"
#include "skills/engine/triggers/HitTriggers.h"
#include "skills/engine/triggers/HpDropTriggers.h"

namespace skills {

namespace {

// Returns the base pointer, so that the branches of the table share one type and a null in a
// conditional expression converts to it.
template <class Trigger>
std::unique_ptr<PassiveEventTrigger> Make(Skill& skill, TriggerDependencies& dependencies) {
    // Moves out of the caller's dependencies although they come by reference. They are spent after
    // one call, so a path through the table may call Make() once at most.
    return std::make_unique<Trigger>(skill, std::move(dependencies));
}

}  // namespace

// The caller owns the result. A new entry must use the same event and kind that the class searches
// for in its OnBind; with a different pair the trigger would be made but would look for another
// configuration and might find none.
std::unique_ptr<PassiveEventTrigger> MakeEventTrigger(const TriggerConfig& config, Skill& skill,
                                                      TriggerDependencies dependencies) {
    using Kind = ModifierConfigType;
    // Both values must fit: HpDropAttackBuff under OnHpDrop makes a trigger, while the same kind
    // under OnBeHit falls to that branch's default and gives null.
    switch (config.triggerType) {
        case TriggerType::OnHitTarget:
            if (config.modifierType == Kind::HitTargetAttackBuff) {
                return Make<HitTargetAttackBuffEventTrigger>(skill, dependencies);
            }
            if (config.modifierType == Kind::HitTargetDealDamage) {
                return Make<HitTargetDealDamageEventTrigger>(skill, dependencies);
            }
            return nullptr;
        case TriggerType::OnBeHit:
            switch (config.modifierType) {
                case Kind::CastBlastWave:
                    return Make<BeHitBlastWaveEventTrigger>(skill, dependencies);
                case Kind::BeCritDmgReductionBuff:
                    return Make<BeCritDmgReductionBuffEventTrigger>(skill, dependencies);
                case Kind::BeHitDefBuff:
                    return Make<BeHitDefBuffEventTrigger>(skill, dependencies);
                case Kind::CastReflectAttack:
                    return Make<TakenDamageReflectEventTrigger>(skill, dependencies);
                case Kind::CastMagicDamageBlockBuff:
                    return Make<BeMagicHitMagicDamageBlockBuffEventTrigger>(skill, dependencies);
                default:
                    return nullptr;
            }
        case TriggerType::OnHpDrop:
            switch (config.modifierType) {
                case Kind::HpDropAttackBuff:
                    return Make<HpDropAttackBuffEventTrigger>(skill, dependencies);
                case Kind::HpDropUsePotion:
                    return Make<HpDropUsePotionEventTrigger>(skill, dependencies);
                case Kind::HpDropMultipleAttackBuff:
                    return Make<HpDropMultipleAttackBuffEventTrigger>(skill, dependencies);
                case Kind::HpDropImmuneBuff:
                    return Make<HpDropImmuneBuffEventTrigger>(skill, dependencies);
                case Kind::HpDropHpBuff:
                    return Make<HpDropHpBuffEventTrigger>(skill, dependencies);
                case Kind::HpDropAllIn:
                    return Make<HpDropAllInEventTrigger>(skill, dependencies);
                // This kind's name does not tell its event; it is answered only under OnHpDrop.
                case Kind::BuffByPetStats:
                    return Make<HpDropBuffByPetStatsEventTrigger>(skill, dependencies);
                default:
                    return nullptr;
            }
        case TriggerType::OnDashEnd:
            return config.modifierType == Kind::DashSpeedBuff ? Make<DashSpeedBuffEventTrigger>(skill, dependencies)
                                                               : nullptr;
        case TriggerType::OnCastSkil:
            return config.modifierType == Kind::CaskSkillDamageBuff
                       ? Make<CastSkillDamageBuffEventTrigger>(skill, dependencies)
                       : nullptr;
        case TriggerType::OnEnterRaid:
            return config.modifierType == Kind::EnterRaidBuff ? Make<EnterRaidBuffEventTrigger>(skill, dependencies)
                                                               : nullptr;
        // Events without a branch of their own make no trigger, whatever their kind.
        default:
            return nullptr;
    }
}

}  // namespace skills
