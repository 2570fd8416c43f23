/*
 * Extends the melee skill at both ends: the cast also detaches the caster's damage block, and the
 * finish also hides its body.
 */
#include "skills/monsters/Monster1000001Skill1.h"

#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/Character.h"
#include "skills/engine/status/Modifier.h"
#include "skills/kinds/SkillUtils.h"

namespace skills {

Monster1000001Skill1::Monster1000001Skill1(const Dependencies& dependencies) : DefaultMeleeSkill(dependencies) {}

void Monster1000001Skill1::OnCast(skills::Character& caster) {
    DefaultMeleeSkill::OnCast(caster);
    // A caster without a damage block is left as it is.
    if (Modifier* block = SkillUtils::GetCharacterModifier(caster, ModifierType::DamageBlock)) block->OnDetach(caster);
}

void Monster1000001Skill1::OnFinish(skills::Character& caster) {
    DefaultMeleeSkill::OnFinish(caster);
    // Comes after the melee finish, which thus still runs with the body active.
    if (platform::engine::SceneObject* body = caster.SceneObject()) body->SetActive(false);
}

}  // namespace skills
