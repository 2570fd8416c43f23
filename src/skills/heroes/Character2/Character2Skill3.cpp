/*
 * Implements a melee strike that picks one of its knockbacks by how many damage frames have hit so
 * far, and casts with a separate animation while the caster is off the ground.
 */
#include "skills/heroes/Character2/Character2Skill3.h"

#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Character2 {

Character2Skill3::Character2Skill3(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkillExtras<Info>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)),
      hitFrames("Character2Skill3") {}

void Character2Skill3::PostModifierInfoAddition(EventFrame& ef, battle::DamageInfo& damageInfo) {
    DefaultMeleeSkill::PostModifierInfoAddition(ef, damageInfo);
    hitFrames.Remember(ef);
    // The frame has to be remembered first: with one frame seen, entry 1 goes and entry 0 stays;
    // with two or more, entry 0 goes.
    damageInfo.RemoveKnockbackInfoAt(hitFrames.ProcessedEventFrames().size() == 1 ? 1 : 0);
}

void Character2Skill3::PlayAnimation(skills::Character& caster) {
    if (caster.IsOnGround()) {
        DefaultMeleeSkill::PlayAnimation(caster);
        return;
    }
    PlayCastingAnimationOnAir(caster, info, SkillData().SkillConfig()->scaleTime);
}

}  // namespace skills::Character2
