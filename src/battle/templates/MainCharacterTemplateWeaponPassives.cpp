/*
 * Connects weapon passives to the skill modifiers that carry them out. One table gives each
 * passive number a trigger and modifier pair, which GetTriggerType and GetModifierType read
 * directly. MappingWeaponPassiveSkillData uses the same pair to find the matching modifier in a
 * skill record, then writes the stats for the hero's passive level into it. Values the stats row
 * lacks keep what the record already holds.
 */
#include <array>
#include <fmt/format.h>

#include "battle/templates/MainCharacterTemplate.h"
#include "config/economy/drops/JsonEquipmentDropConfig.h"
#include "config/economy/equipment/WeaponPassiveSkillEnums.h"
#include "config/fighters/HeroData.h"
#include "core/DLog.h"
#include "helpers/EnumNames.h"
#include "skills/assembly/records/SkillConfig.h"

namespace battle {

namespace {

using config::WeaponPassiveSkillName;
using config::WeaponPassiveSkillValueEnum;
using skills::TriggerType;
using skills::records::ModifierType;

// The rule each weapon passive's values go into, by passive number from
// 500; DeadlyHeal has none.
struct WeaponPassiveRule {
    TriggerType trigger;
    ModifierType modifier;
};

// Both ends come from the enum and set the table's size as well as the accepted range, so a
// passive added beyond the last one needs a new end here and a new row.
constexpr int32_t kFirstWeaponPassiveNumber = static_cast<int32_t>(WeaponPassiveSkillName::Shockwave);
constexpr int32_t kLastWeaponPassiveNumber = static_cast<int32_t>(WeaponPassiveSkillName::LegendaryHunter);
// Also a usable pair in its own right, so a caller cannot tell from the pair alone that a passive
// is unhandled; IsHandledWeaponPassive answers that.
constexpr WeaponPassiveRule kUnhandledWeaponPassive{TriggerType::OnHitTarget, ModifierType::Knockback};

// Rows must follow the enum's numeric order, since the index is the number minus the first. With
// Shockwave at 500, number 504 gives index 4, the AutoHeal row. Too many rows fail to compile, but
// too few leave value-initialized pairs at the end.
constexpr std::array<WeaponPassiveRule, kLastWeaponPassiveNumber - kFirstWeaponPassiveNumber + 1> kWeaponPassiveRules{{
    {TriggerType::OnComboDamageFrame, ModifierType::CastShockwave},      // Shockwave
    {TriggerType::OnHpDrop, ModifierType::HpDropAttackBuff},             // LastStand
    {TriggerType::OnBeHit, ModifierType::CastBlastWave},                 // Blastwave
    kUnhandledWeaponPassive,                                             // DeadlyHeal
    {TriggerType::OnHpDrop, ModifierType::HpDropUsePotion},              // AutoHeal
    {TriggerType::OnHitTarget, ModifierType::HitTargetAttackBuff},       // InnateFighter
    {TriggerType::OnHitTarget, ModifierType::HitTargetDealDamage},       // Weakness
    {TriggerType::OnCastSkil, ModifierType::CaskSkillDamageBuff},        // MagicArt
    {TriggerType::OnHpDrop, ModifierType::HpDropMultipleAttackBuff},     // Rage
    {TriggerType::OnBeHit, ModifierType::CastMagicDamageBlockBuff},      // MagicBarrier
    {TriggerType::OnBeHit, ModifierType::BeCritDmgReductionBuff},        // HardMuscle
    {TriggerType::OnBeHit, ModifierType::CastReflectAttack},             // ReflectAttack
    {TriggerType::OnBeHit, ModifierType::BeHitDefBuff},                  // Endurance
    {TriggerType::OnHpDrop, ModifierType::HpDropImmuneBuff},             // LastHope
    {TriggerType::OnHpDrop, ModifierType::HpDropHpBuff},                 // NaturalHealing
    {TriggerType::OnHpDrop, ModifierType::HpDropAllIn},                  // AllIn
    {TriggerType::OnHpDrop, ModifierType::BuffByPetStats},               // BestFriend
    {TriggerType::OnDashEnd, ModifierType::DashSpeedBuff},               // Mobility
    {TriggerType::OnEnterRaid, ModifierType::EnterRaidBuff},             // LegendaryHunter
}};

const WeaponPassiveRule& RuleOfWeaponPassive(int32_t number) {
    // Checked before the subtraction, because a number below the first would turn into a huge
    // unsigned index.
    if (number < kFirstWeaponPassiveNumber || number > kLastWeaponPassiveNumber) return kUnhandledWeaponPassive;
    return kWeaponPassiveRules[static_cast<std::size_t>(number - kFirstWeaponPassiveNumber)];
}

// DeadlyHeal lies inside the range but its row is only the fallback pair, so it has to be excluded
// by name.
bool IsHandledWeaponPassive(int32_t number) {
    return number >= kFirstWeaponPassiveNumber && number <= kLastWeaponPassiveNumber &&
           number != static_cast<int32_t>(WeaponPassiveSkillName::DeadlyHeal);
}

// Trigger and modifier must both match, and the first such entry in record order wins. The result
// points into the record, so writing through it changes the record itself; null means no entry
// fits.
skills::ModifierConfig* FirstRuleOf(skills::SkillConfig& sc, const WeaponPassiveRule& rule) {
    for (skills::ModifierConfig& modifierConfig : sc.modifierConfigs) {
        if (modifierConfig.TriggerTypeValue() == rule.trigger && modifierConfig.ModifierTypeValue() == rule.modifier)
            return &modifierConfig;
    }
    return nullptr;
}

// The passive's float fields in the order the stats row writes them; the
// stack is written last, truncated.
struct WeaponPassiveField {
    WeaponPassiveSkillValueEnum value;
    // A pointer to member, so that a single loop can write every float field by its value key.
    float skills::records::WeaponPassiveSkillConfig::*field;
};

// Stack is left out because it is an integer field and cannot share this member pointer type.
constexpr std::array<WeaponPassiveField, 9> kWeaponPassiveFloatFields{{
    {WeaponPassiveSkillValueEnum::successRate, &skills::records::WeaponPassiveSkillConfig::successRate},
    {WeaponPassiveSkillValueEnum::rawPower, &skills::records::WeaponPassiveSkillConfig::rawPower},
    {WeaponPassiveSkillValueEnum::hpPercent, &skills::records::WeaponPassiveSkillConfig::hpPercent},
    {WeaponPassiveSkillValueEnum::hpThreshold, &skills::records::WeaponPassiveSkillConfig::hpThreshold},
    {WeaponPassiveSkillValueEnum::scalePower, &skills::records::WeaponPassiveSkillConfig::scalePower},
    {WeaponPassiveSkillValueEnum::duration, &skills::records::WeaponPassiveSkillConfig::duration},
    {WeaponPassiveSkillValueEnum::scalePower2, &skills::records::WeaponPassiveSkillConfig::scalePower2},
    {WeaponPassiveSkillValueEnum::duration2, &skills::records::WeaponPassiveSkillConfig::duration2},
    {WeaponPassiveSkillValueEnum::cooldown, &skills::records::WeaponPassiveSkillConfig::cooldown},
}};

}  // namespace

// Numbers without a rule yield OnHitTarget rather than an error.
skills::TriggerType MainCharacterTemplate::GetTriggerType(int32_t weaponPassiveSkillName) {
    return RuleOfWeaponPassive(weaponPassiveSkillName).trigger;
}

// Numbers without a rule yield Knockback, the other half of the fallback pair.
skills::records::ModifierType MainCharacterTemplate::GetModifierType(int32_t weaponPassiveSkillName) {
    return RuleOfWeaponPassive(weaponPassiveSkillName).modifier;
}

// Nothing is written until the passive is handled, the hero owns it, a stats row exists for its
// level and the record has a matching modifier with a passive config. If any of these is missing
// the record stays as it was, and only the unhandled case is logged here.
void MainCharacterTemplate::MappingWeaponPassiveSkillData(config::HeroData& heroData,
                                                          const config::JsonEquipmentDropConfig& equipmentConfig,
                                                          skills::SkillConfig& sc, int32_t skillNumber,
                                                          int32_t groupId, int32_t subId) {
    // Must come before the rule lookup: the fallback pair could match a real knockback modifier,
    // which would then receive another passive's values.
    if (!IsHandledWeaponPassive(skillNumber)) {
        core::DLog::LogError(fmt::format(
            "Weapon passive skill {0} of '{1}' is not handled, the template's own values stay in use",
            helpers::EnumToString(static_cast<WeaponPassiveSkillName>(skillNumber)), sc.skillStatsId));
        return;
    }
    const auto name = static_cast<WeaponPassiveSkillName>(skillNumber);
    // The hero's passives are looked up by the enum name as text, so renaming an enumerator
    // changes which passive is found.
    const userdata::PassiveSkill* passiveSkill = heroData.FindPassiveSkillOf(helpers::EnumToString(name));
    if (!passiveSkill) return;
    config::JsonEquipmentDropConfig::WeaponPassiveSkillStats stats;
    if (!equipmentConfig.FindWeaponPassiveSkillStats(groupId, subId, name, passiveSkill->level, stats)) return;
    skills::ModifierConfig* rule = FirstRuleOf(sc, RuleOfWeaponPassive(skillNumber));
    // A modifier may match and still give no passive config, so both cases end up as null here.
    skills::records::WeaponPassiveSkillConfig* target = rule ? rule->GetPassiveSkillConfig() : nullptr;
    if (!target) return;

    double found = 0;
    for (const WeaponPassiveField& entry : kWeaponPassiveFloatFields) {
        // The shared variable is read only after Find reports a value, so one field's number never
        // carries over to the next.
        if (stats.Find(entry.value, found)) target->*entry.field = static_cast<float>(found);
    }
    // The cast drops the fraction instead of rounding, so 2.9 becomes a stack of 2.
    if (stats.Find(WeaponPassiveSkillValueEnum::stack, found)) target->stack = static_cast<int32_t>(found);
}

}  // namespace battle
