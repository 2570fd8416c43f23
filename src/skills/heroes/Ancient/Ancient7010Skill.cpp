/*
 * Writes the relic's reduction and stats id into a cooldown buff, then passes the frame on to the
 * melee base.
 */
#include "skills/heroes/Ancient/Ancient7010Skill.h"

#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/heroes/Ancient/BuffOfFrame.h"
#include "skills/kinds/Required.h"

namespace skills::Ancient {

void Ancient7010Skill::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (auto* cooldown = BuffOfFrame<CooldownBuff>(*eventFrame)) {
        // Stored negated: a reduction of 0.2 becomes a bonus of -0.2.
        cooldown->Values().rawBonus = -SkillData().GetExtraStat(config::SkillExtraStatType::cdReduction);
        cooldown->Values().source = Required(SkillData().SkillConfig().get(), "skillConfig").skillStatsId;
    }
    DefaultMeleeSkill::AddEventFrame(std::move(eventFrame));
}

}  // namespace skills::Ancient
