/*
 * Turns the caster toward the closest target the search returns, after the melee finish has run.
 */
#include "skills/monsters/Monster3100/Monster3100SkillTeleport.h"

#include <vector>

#include "skills/engine/Character.h"
#include "skills/kinds/SkillUtils.h"

namespace skills::Monster3100 {

void Monster3100SkillTeleport::OnFinish(skills::Character& caster) {
    DefaultMeleeSkill::OnFinish(caster);
    const std::vector<skills::Character*> found =
        SkillUtils::FindTargetsPosition(Environment(), caster, kSearchRadius, AutoFindTargetMode::Nearest, 0);
    // The caster stands in when nothing is found; its x is not greater than itself, so it turns
    // left.
    const skills::Character& nearest = found.empty() || found.front() == nullptr ? caster : *found.front();
    if (nearest.Position().x > caster.Position().x) {
        caster.SetFacingDirectionToRight();
    } else {
        caster.SetFacingDirectionToLeft();
    }
}

}  // namespace skills::Monster3100
