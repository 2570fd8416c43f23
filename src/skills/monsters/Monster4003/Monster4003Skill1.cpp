/*
 * Plays a melee skill with two extra clips and a stretch of changed animation speed, all timed by
 * the skill's own clock. OnUpdate feeds the elapsed time to two independent windows: jump, whose
 * opening and closing start the attack and recovery clips, and slowAnim, which handles the speed.
 * The cast sets the normal speed, and the finish and the interruption both restore it, in case the
 * slow window is still open.
 */
#include "skills/monsters/Monster4003/Monster4003Skill1.h"

#include "platform/json/FieldTable.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/Character.h"
#include "skills/kinds/Required.h"
#include "skills/kinds/SkillExtras.h"

namespace skills::Monster4003 {

const platform::json::FieldTable<Monster4003Skill1::SkillInfo>& Monster4003Skill1::SkillInfo::JsonFields() {
    static const auto table = platform::json::FieldTable<SkillInfo>("Monster4003Skill1.SkillInfo")
                                  .Field("slowFrom", &SkillInfo::slowFrom)
                                  .Field("slowTo", &SkillInfo::slowTo)
                                  .Field("slowSpeed", &SkillInfo::slowSpeed)
                                  .Field("attackTime", &SkillInfo::attackTime)
                                  .Field("recoveryTime", &SkillInfo::recoveryTime)
                                  .Field("attackAnim", &SkillInfo::attackAnim)
                                  .Field("recoveryAnim", &SkillInfo::recoveryAnim);
    return table;
}

// Both windows are built from info, so info has to stay declared before them.
Monster4003Skill1::Monster4003Skill1(const Dependencies& dependencies)
    : DefaultMeleeSkill(dependencies),
      info(DecodeSkillExtras<SkillInfo>(Required(SkillData().SkillConfig().get(), "skillConfig").extras)),
      jump(info.attackTime, info.recoveryTime),
      slowAnim(info.slowFrom, info.slowTo, info.slowSpeed) {}

void Monster4003Skill1::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    caster.AdjustCurrentAnimationSpeed(AnimationSpeedWindow::kNormalSpeed);
}

void Monster4003Skill1::OnFinish(skills::Character& caster) {
    DefaultMeleeSkill::OnFinish(caster);
    RestoreAnimationSpeed();
}

void Monster4003Skill1::Interrupt() {
    DefaultMeleeSkill::Interrupt();
    RestoreAnimationSpeed();
}

void Monster4003Skill1::OnUpdate(float dt) {
    DefaultMeleeSkill::OnUpdate(dt);
    // The two steps are tested separately, so if one update reports both, the attack clip is
    // started first and the recovery clip after it.
    const OneShotWindow::Steps clips = jump.Advance(Elapsed());
    if (clips.opened) PlayClip(info.attackAnim);
    if (clips.closed) PlayClip(info.recoveryAnim);
    slowAnim.Update(Elapsed(), *Caster());
}

void Monster4003Skill1::RestoreAnimationSpeed() {
    if (skills::Character* caster = Caster()) caster->AdjustCurrentAnimationSpeed(AnimationSpeedWindow::kNormalSpeed);
}

// The name check lets a configuration leave out either clip without changing the timing of the
// other.
void Monster4003Skill1::PlayClip(const std::string& name) {
    if (!name.empty()) Caster()->PlayAnimation(name);
}

}  // namespace skills::Monster4003
