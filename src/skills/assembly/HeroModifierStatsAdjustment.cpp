/*
 * Answers, for one skill of a hero, what a modifier's value should be: every Adjust method takes
 * the configured value as origin and gives it back unless this skill qualifies to replace it. Most
 * go through Tactic, which needs a matching tactic stat and a levelled rune, or through Passive,
 * which needs the skill to be the one the hero's configuration names for that bonus. The damage
 * reduction asks for the dash skill instead, and the crit rate tries the passive before the tactic
 * rune.
 */
#include "skills/assembly/HeroModifierStatsAdjustment.h"

#include <fmt/format.h>

#include "config/fighters/AbsHeroData.h"
#include "config/heroes/HeroConfig.h"
#include "config/heroes/LevelledSkillValues.h"
#include "config/heroes/SkillRuneValue.h"
#include "core/DLog.h"
#include "core/NotNullReference.h"
#include "userdata/SkillEquippedData.h"

namespace skills {

using config::HeroConfig;

HeroModifierStatsAdjustment::HeroModifierStatsAdjustment(config::SkillConfigId skillConfigId,
                                                         std::shared_ptr<const config::HeroConfig> heroConfig,
                                                         userdata::SkillEquippedData& characterSkillData,
                                                         const config::AbsHeroData& heroData)
    : skillConfigId(std::move(skillConfigId)),
      heroConfig(std::move(heroConfig)),
      characterSkillData(characterSkillData),
      heroData(heroData) {
    // The parameter of the same name was moved from above and is empty by now, so the check has to
    // name the member.
    core::NotNullReference::Check(this->heroConfig, "heroConfig");
}

ModifierStats HeroModifierStatsAdjustment::ShowModifierStatsOfSkillTactic(const config::SkillConfigId& sci) const {
    const config::CharacterActiveSkillStat* row = heroConfig->GetCharacterActiveSkillStat(sci.Id());
    // A skill without a row is an ordinary case and passes silently; only a row whose stat type
    // cannot be matched to a ModifierStats value is logged. Both end as Undefined, which no Adjust
    // method asks for, so origin stays.
    if (!row) return ModifierStats::Undefined;
    if (const auto stat = helpers::EnumValueOf<ModifierStats>(row->tacticRuneStatsType)) return *stat;
    core::DLog::LogError(fmt::format("Skill {0} is misconfigured with tactic rune stat type of '{1}'", sci.Id(),
                                     row->tacticRuneStatsType));
    return ModifierStats::Undefined;
}

bool HeroModifierStatsAdjustment::IsActiveSkill() const {
    // The configuration is asked once, on the first call, and the answer is kept for the life of
    // this object.
    if (!activeSkill) {
        activeSkill =
            heroConfig->HasCharacterActiveSkill(skillConfigId.GroupId(), skillConfigId.SubId(), skillConfigId.Id());
    }
    return *activeSkill;
}

// Each test that fails hands back origin untouched. When all pass, the rune's value replaces
// origin and is not added to it: origin 0.2 with a rune value of 0.5 gives 0.5, while the same
// skill at rune level 0 keeps 0.2. As a skill's row names a single stat type, its tactic rune can
// alter the result for one stat at most.
float HeroModifierStatsAdjustment::Tactic(float origin, ModifierStats stat, ActiveSkillTest test) const {
    // With Require, a skill the configuration does not list as active keeps origin even if its
    // tactic stat matches.
    if (test == ActiveSkillTest::Require && !IsActiveSkill()) return origin;
    if (ShowModifierStatsOfSkillTactic(skillConfigId) != stat) return origin;
    if (characterSkillData.GetRuneLevel(skillConfigId.SkillId(), config::loadout::RuneType::Tactic) < 1) return origin;
    return static_cast<float>(
        config::SkillRuneValue(skillConfigId.SkillId(), *heroConfig, characterSkillData, heroData).Tactic());
}

bool HeroModifierStatsAdjustment::IsPassive(PassiveSkillIdOf passiveSkillIdOf) const {
    // The caller passes a HeroConfig lookup as a member pointer; it is run with this skill's group
    // and sub id, and the id it returns must equal the whole config id. The inner parentheses are
    // needed because a call binds tighter than the member pointer operator.
    return ((*heroConfig).*passiveSkillIdOf)(skillConfigId.GroupId(), skillConfigId.SubId()) == skillConfigId;
}

// Computes a value without asking whether the skill is a passive, so callers test IsPassive first.
float HeroModifierStatsAdjustment::PassiveValue() const {
    return config::PassiveSkillValue(skillConfigId, *heroConfig, characterSkillData, heroData).Value();
}

float HeroModifierStatsAdjustment::Passive(float origin, PassiveSkillIdOf passiveSkillIdOf) const {
    // Only the chosen arm is evaluated, so no passive value is computed for a skill that does not
    // match.
    return IsPassive(passiveSkillIdOf) ? PassiveValue() : origin;
}

float HeroModifierStatsAdjustment::AdjustBurnSuccessRate(float origin) const {
    return Tactic(origin, ModifierStats::BurnSuccessRate, ActiveSkillTest::Require);
}

float HeroModifierStatsAdjustment::AdjustKnockbackSuccessRate(float origin) const {
    return Tactic(origin, ModifierStats::KnockbackSuccessRate, ActiveSkillTest::Require);
}

float HeroModifierStatsAdjustment::AdjustDefSuccessRate(float origin) const {
    return Tactic(origin, ModifierStats::DefSuccessRate, ActiveSkillTest::Require);
}

float HeroModifierStatsAdjustment::AdjustAttackBonusSuccessRate(float origin) const {
    return Tactic(origin, ModifierStats::AttackBonusSuccessRate);
}

float HeroModifierStatsAdjustment::AdjustReduceDamagePercentageReduction(float origin) const {
    // Compares the plain id, not the whole config id as IsPassive does. No rune level is looked at
    // here; being the dash skill of its group and sub id is enough.
    if (heroConfig->Dash(skillConfigId.GroupId(), skillConfigId.SubId()) != skillConfigId.Id()) return origin;
    return config::SignatureSkillValue(skillConfigId, *heroConfig, characterSkillData, heroData).Value();
}

float HeroModifierStatsAdjustment::AdjustCritDamageOverrideMultiplier(float origin) const {
    return Passive(origin, &HeroConfig::SkillIdOfCritDamagePassiveSkill);
}

float HeroModifierStatsAdjustment::AdjustAttackOverrideBonus(float origin) const {
    return Passive(origin, &HeroConfig::SkillIdOfAttackIncreasePassiveSkill);
}

float HeroModifierStatsAdjustment::AdjustCritRateOverride(float origin) const {
    // The passive wins: when it matches, its value is returned and the tactic rune is never
    // consulted. Otherwise origin goes on to Tactic, which may still replace it.
    if (IsPassive(&HeroConfig::SkillIdOfCritRatePassiveSkill)) return PassiveValue();
    return Tactic(origin, ModifierStats::CritRate);
}

float HeroModifierStatsAdjustment::AdjustMaxHpOverride(float origin) const {
    return Passive(origin, &HeroConfig::SkillIdOfMaxHpPassiveSkill);
}

float HeroModifierStatsAdjustment::AdjustDefOverride(float origin) const {
    return Passive(origin, &HeroConfig::SkillIdOfDefPassiveSkill);
}

float HeroModifierStatsAdjustment::AdjustMagicResistOverride(float origin) const {
    return Passive(origin, &HeroConfig::SkillIdOfMagicResistPassiveSkill);
}

float HeroModifierStatsAdjustment::AdjustIgnoreDefChance(float origin) const {
    return Tactic(origin, ModifierStats::IgnoreDefRate, ActiveSkillTest::Require);
}

float HeroModifierStatsAdjustment::AdjustMoveSuccessRate(float origin) const {
    return Tactic(origin, ModifierStats::MoveSuccessRate);
}

float HeroModifierStatsAdjustment::AdjustCursedSuccessRate(float origin) const {
    return Tactic(origin, ModifierStats::CursedSuccessRate);
}

float HeroModifierStatsAdjustment::AdjustColdBurnSuccessRate(float origin) const {
    return Tactic(origin, ModifierStats::ColdBurnSuccessRate);
}

float HeroModifierStatsAdjustment::AdjustShockSuccessRate(float origin) const {
    return Tactic(origin, ModifierStats::ShockSuccessRate);
}

// SkillCritRate is a separate stat from the CritRate used by AdjustCritRateOverride, so a tactic
// rune of one kind leaves the other's value alone.
float HeroModifierStatsAdjustment::AdjustSkillCritRate(float origin) const {
    return Tactic(origin, ModifierStats::SkillCritRate);
}

float HeroModifierStatsAdjustment::AdjustDarkArcaneDurationExtension(float origin) const {
    return Tactic(origin, ModifierStats::DarkArcaneDuration);
}

}  // namespace skills
