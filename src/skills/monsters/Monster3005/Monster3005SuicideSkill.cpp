/*
 * Kills the caster at every finish of the skill, after the inherited finish has run.
 */
#include "skills/monsters/Monster3005/Monster3005SuicideSkill.h"

namespace skills::Monster3005 {

void Monster3005SuicideSkill::OnFinish(skills::Character& caster) {
    SuicideMeleeSkill::OnFinish(caster);
    Suicide();
}

}  // namespace skills::Monster3005
