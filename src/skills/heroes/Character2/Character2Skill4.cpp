/*
 * Decodes the air animation's settings from the skill's extras at construction and, at each cast,
 * plays the ordinary ranged animation on the ground or the configured one in the air, at the time
 * scale of the skill's configuration.
 */
#include "skills/heroes/Character2/Character2Skill4.h"

#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Character2 {

Character2Skill4::Character2Skill4(const Dependencies& dependencies)
    : DefaultRangerSkill(dependencies),
      info(DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)) {}

void Character2Skill4::PlayAnimation() {
    skills::Character& caster = Required(Character(), "character");
    if (caster.IsOnGround()) {
        DefaultRangerSkill::PlayAnimation();
        return;
    }
    PlayCastingAnimationOnAir(caster, info, SkillData().SkillConfig()->scaleTime);
}

}  // namespace skills::Character2
