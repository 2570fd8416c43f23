/*
 * Fills a dodge buff's bonus and duration from the skill's extra stats before handing the frame,
 * whatever its kind, to the melee base; the frame must not be null.
 */
#include "skills/heroes/Ancient/Ancient7007Skill.h"

#include "skills/assembly/SkillData.h"
#include "skills/heroes/Ancient/BuffOfFrame.h"

namespace skills::Ancient {

void Ancient7007Skill::AddEventFrame(std::unique_ptr<EventFrame> eventFrame) {
    if (auto* dodge = BuffOfFrame<DodgeBuff>(*eventFrame)) {
        dodge->Values().rawBonus = SkillData().GetExtraStat(config::SkillExtraStatType::dodgeBonus);
        dodge->SetDuration(SkillData().GetExtraStat(config::SkillExtraStatType::duration));
    }
    DefaultMeleeSkill::AddEventFrame(std::move(eventFrame));
}

}  // namespace skills::Ancient
