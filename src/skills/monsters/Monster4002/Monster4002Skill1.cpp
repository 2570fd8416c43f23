/*
 * Plays a melee skill whose animation speed changes for a stretch of its clock, as set in the
 * skill's extras. OnUpdate passes the elapsed time and the caster to the window. The cast begins
 * at normal speed, and both the finish and the interruption restore it, since the skill may end
 * while the window is still open.
 */
#include "skills/monsters/Monster4002/Monster4002Skill1.h"

#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Monster4002 {

const platform::json::FieldTable<Monster4002Skill1::SkillInfo>& Monster4002Skill1::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster4002Skill1.SkillInfo")
                                  .Members(AnimationSpeedWindowInfo::JsonFields());
    return table;
}

// The window is built from info, so info has to stay declared before it.
Monster4002Skill1::Monster4002Skill1(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)),
      adjustAnimSpd(info) {}

void Monster4002Skill1::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    caster.AdjustCurrentAnimationSpeed(AnimationSpeedWindow::kNormalSpeed);
}

void Monster4002Skill1::OnFinish(skills::Character& caster) {
    DefaultMeleeSkill::OnFinish(caster);
    RestoreAnimationSpeed();
}

void Monster4002Skill1::Interrupt() {
    DefaultMeleeSkill::Interrupt();
    RestoreAnimationSpeed();
}

void Monster4002Skill1::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    adjustAnimSpd.Update(Elapsed(), *Caster());
}

// The caster is checked because there may be none left to restore.
void Monster4002Skill1::RestoreAnimationSpeed() {
    if (skills::Character* caster = Caster()) caster->AdjustCurrentAnimationSpeed(AnimationSpeedWindow::kNormalSpeed);
}

}  // namespace skills::Monster4002
