/*
 * Ties each damage frame to its launch position: the launch is noted first, and when that frame's
 * hits get their modifiers, the shared selection uses the note to choose which of them stay.
 */
#include "skills/heroes/Character1Skill4.h"

#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/kinds/Required.h"

namespace skills {

Character1Skill4::Character1Skill4(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      selection(Required(SkillData().SkillConfig().get(), "skillConfig").skillStatsId) {}

std::vector<std::shared_ptr<Projectile>> Character1Skill4::OnLaunchProjectiles(EventFrame& ef) {
    selection.Remember(ef);
    return DefaultMeleeSkill::OnLaunchProjectiles(ef);
}

void Character1Skill4::PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) {
    selection.KeepModifierOfFrame(ef, damageInfo);
}

}  // namespace skills
