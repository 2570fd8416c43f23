#pragma once

#include <memory>
#include <optional>

#include "config/heroes/SkillConfigId.h"
#include "skills/assembly/ModifierStats.h"
#include "skills/engine/modifiers/ModifierStatsAdjustment.h"

namespace config {
class AbsHeroData;
class HeroConfig;
}  // namespace config

namespace userdata {
class SkillEquippedData;
}

namespace skills {

// The adjustment of one hero skill: a value becomes the hero's tactic rune,
// passive skill or "Dash" signature value for that skill when the hero's
// build says so, and stays the origin otherwise. Every call repeats the
// loadout lookups, so a rune or level change shows at the next call; only
// whether the skill is one of the hero's active skills, which the hero
// table alone decides, is looked up once. Values are used as the tables give
// them, never clamped.
//
// The tactic rule: the value is the skill's tactic rune value when the
// skill's row names the operation's stat in its tacticRuneStatsType and the
// hero's tactic rune of the skill is at level 1 or more (four operations
// first require the skill to be one of the hero's active skills).
// The passive rule: the value is the passive skill's value when this skill
// is the hero's passive skill of the operation's number; a hero without that
// passive skill makes the operation throw the hero table's error.
// The signature rule: likewise for the hero's "Dash" signature skill.
class HeroModifierStatsAdjustment final : public ModifierStatsAdjustment {
public:
    // The loadout and the hero data must outlive the adjustment.
    HeroModifierStatsAdjustment(config::SkillConfigId skillConfigId,
                                std::shared_ptr<const config::HeroConfig> heroConfig,
                                userdata::SkillEquippedData& characterSkillData, const config::AbsHeroData& heroData);

    // Tactic rule with the active-skill test.
    float AdjustBurnSuccessRate(float origin) const override;
    float AdjustKnockbackSuccessRate(float origin) const override;
    float AdjustDefSuccessRate(float origin) const override;
    // Tactic rule.
    float AdjustAttackBonusSuccessRate(float origin) const override;
    // Signature rule ("Dash").
    float AdjustReduceDamagePercentageReduction(float origin) const override;
    // Always the origin.
    float AdjustAttackBonus(float origin) const override { return origin; }
    // Passive rule: 2003, 2001.
    float AdjustCritDamageOverrideMultiplier(float origin) const override;
    float AdjustAttackOverrideBonus(float origin) const override;
    // Passive rule for 2002; for any other skill the tactic rule (CritRate).
    float AdjustCritRateOverride(float origin) const override;
    // Passive rule: 2004, 2005, 2006.
    float AdjustMaxHpOverride(float origin) const override;
    float AdjustDefOverride(float origin) const override;
    float AdjustMagicResistOverride(float origin) const override;
    // Tactic rule with the active-skill test.
    float AdjustIgnoreDefChance(float origin) const override;
    // Tactic rule.
    float AdjustMoveSuccessRate(float origin) const override;
    float AdjustCursedSuccessRate(float origin) const override;
    float AdjustColdBurnSuccessRate(float origin) const override;
    float AdjustShockSuccessRate(float origin) const override;
    float AdjustSkillCritRate(float origin) const override;
    float AdjustDarkArcaneDurationExtension(float origin) const override;
    bool AutoRecoveryHpAfterAdjust() const override { return true; }

    // The stat the tactic rune of skill `sci` changes: Undefined for a skill
    // without an active-skill row; a text that names no stat is logged as an
    // error ("Skill {0} is misconfigured with tactic rune stat type of
    // '{1}'") and also gives Undefined.
    ModifierStats ShowModifierStatsOfSkillTactic(const config::SkillConfigId& sci) const;

private:
    enum class ActiveSkillTest { Skip, Require };
    using PassiveSkillIdOf = config::SkillConfigId (config::HeroConfig::*)(int32_t, int32_t) const;

    float Tactic(float origin, ModifierStats stat, ActiveSkillTest test = ActiveSkillTest::Skip) const;
    float Passive(float origin, PassiveSkillIdOf passiveSkillIdOf) const;
    // Whether this skill is the hero's passive skill of that kind.
    bool IsPassive(PassiveSkillIdOf passiveSkillIdOf) const;
    float PassiveValue() const;
    bool IsActiveSkill() const;

    config::SkillConfigId skillConfigId;
    std::shared_ptr<const config::HeroConfig> heroConfig;
    userdata::SkillEquippedData& characterSkillData;
    const config::AbsHeroData& heroData;
    // Found at the first active-skill test: hits ask it again and again.
    mutable std::optional<bool> activeSkill;
};

}  // namespace skills
