/*
 * Holds an attack bonus on the caster while its health ratio is below a threshold. OnCast stores
 * the caster's id, OnUpdate reads the rule once and then switches the bonus on and off, and the
 * ways a cast can end all go through EndBonus. The handle in bonusChange marks a bonus still to be
 * taken off, so ending twice removes it once.
 */
#include "skills/kinds/LastStandSkill.h"

#include <memory>
#include <utility>
#include <vector>

#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/engine/triggers/HpDropTriggers.h"
#include "skills/engine/triggers/TriggerConfigs.h"
#include "skills/kinds/Required.h"

namespace skills {

LastStandSkill::LastStandSkill(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {}

// The base part of the skill still exists here, so the caster can still be looked up through the
// entity world.
LastStandSkill::~LastStandSkill() { EndBonus(); }

void LastStandSkill::AddEventTrigger(std::unique_ptr<EventTrigger> et) {
    // Returning without passing the trigger on destroys it, as this method owns it.
    if (dynamic_cast<const HpDropAttackBuffEventTrigger*>(et.get()) != nullptr) return;
    DefaultMeleeSkill::AddEventTrigger(std::move(et));
}

void LastStandSkill::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    casterId = caster.Id();
    for (const std::shared_ptr<Skill>& running : caster.GetOngoingSkills()) {
        auto* earlier = dynamic_cast<LastStandSkill*>(running.get());
        // The running list may hold this very cast, which must not interrupt itself.
        if (earlier == nullptr || earlier == this || earlier->IsInterrupted()) continue;
        // The same class is not enough: only a cast with the same configuration is replaced, so
        // two different last stands can run side by side.
        if (earlier->SkillData().SkillConfig() == SkillData().SkillConfig()) earlier->Interrupt();
    }
}

void LastStandSkill::OnFinish(skills::Character& caster) {
    DefaultMeleeSkill::OnFinish(caster);
    EndBonus();
}

void LastStandSkill::OnDeath(skills::Character* attacker) {
    DefaultMeleeSkill::OnDeath(attacker);
    EndBonus();
}

void LastStandSkill::Interrupt() {
    DefaultMeleeSkill::Interrupt();
    EndBonus();
}

void LastStandSkill::OnUpdate(float) {
    // The flag is set before the look-up and also covers a missing rule, so the configuration is
    // searched once and not on every update.
    if (!isBuffLookedUp) {
        isBuffLookedUp = true;
        const SkillConfig& config = Required(SkillData().SkillConfig().get(), "skillConfig");
        const std::vector<const ModifierConfig*> rules =
            config.FindAllModifierConfigOf(static_cast<int32_t>(TriggerType::OnHpDrop),
                                           static_cast<int32_t>(records::ModifierType::HpDropAttackBuff));
        if (!rules.empty()) buff = rules.back()->hpDropAttackBuffConfig.get();
    }
    if (isBonusOver || buff == nullptr || !casterId) return;
    const core::Entity* me = Required(EntityWorld(), "entityWorld").GetEntity(*casterId);
    // An update without the caster's entity does nothing; the components below are required only
    // once it exists.
    if (me == nullptr) return;
    const auto& health = Required(me->GetComponent<battle::HealthComponent>(), "HealthComponent");
    battle::AttackComponent& attack = Required(AttackOfCaster(), "AttackComponent");
    // Keeps the division below from a zero maximum.
    if (health.MaxHealth() <= 0.0f) return;
    const float ratio = health.CurHealth() / health.MaxHealth();
    // The flag makes this act on the crossing only, not on each update. With a threshold of 0.3,
    // 25 of 100 health gives 0.25; a base attack of 100 and a scalePower of 0.5 then add 50. The
    // amount is computed from the base attack, so other changes to the attack do not enlarge it.
    if (ratio < buff->hpThreshold && !justDropBelowLevel) {
        justDropBelowLevel = true;
        attackBonus = attack.originalAttackDamage * buff->scalePower;
        bonusChange = attack.AddChange(battle::AttackComponent::Stat::AttackDamage, attackBonus);
    } else if (ratio >= buff->hpThreshold && justDropBelowLevel) {
        GiveBonusBack();
    }
}

battle::AttackComponent* LastStandSkill::AttackOfCaster() const {
    if (!casterId || EntityWorld() == nullptr) return nullptr;
    core::Entity* me = EntityWorld()->GetEntity(*casterId);
    return me != nullptr ? me->GetComponent<battle::AttackComponent>() : nullptr;
}

void LastStandSkill::EndBonus() {
    // Without this flag a later update with health still low would put the bonus on again.
    isBonusOver = true;
    GiveBonusBack();
}

void LastStandSkill::GiveBonusBack() {
    justDropBelowLevel = false;
    if (!bonusChange) return;
    // When the caster's entity or its attack is gone there is nothing to take the change from; the
    // handle is dropped all the same.
    if (battle::AttackComponent* attack = AttackOfCaster()) attack->RemoveChange(*bonusChange);
    bonusChange.reset();
}

}  // namespace skills
