/*
 * Writes the relic's stats into its attack and damage-reduction buffs while their frames are being
 * added, before the base skill takes ownership.
 */
#include "skills/heroes/Ancient/Ancient7001Skill.h"

#include "skills/assembly/SkillData.h"
#include "skills/heroes/Ancient/BuffOfFrame.h"

namespace skills::Ancient {

void Ancient7001Skill::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (auto* attack = BuffOfFrame<AttackBuff>(*eventFrame)) {
        attack->Values().bonus = SkillData().GetExtraStat(config::SkillExtraStatType::attackBonus);
    } else if (auto* reduction = BuffOfFrame<DamageReductionBuff>(*eventFrame)) {
        // The sign is flipped: a stat of -0.25 is stored as a raw bonus of 0.25.
        reduction->Values().rawBonus = -SkillData().GetExtraStat(config::SkillExtraStatType::dmgReceiveBonus);
    }
    DefaultMeleeSkill::AddEventFrame(std::move(eventFrame));
}

}  // namespace skills::Ancient
