/*
 * Connects the names of the skill kinds to the C++ classes that implement them, by filling the
 * registry passed in. It keeps no state of its own.
 */
#include "skills/kinds/RegisterDefaultSkills.h"

#include "skills/assembly/RegisterSkillClass.h"
#include "skills/kinds/DefaultAuraSkill.h"
#include "skills/kinds/DefaultBoomerangSkill.h"
#include "skills/kinds/DefaultMeleeSkill.h"
#include "skills/kinds/DefaultPassiveSkill.h"
#include "skills/kinds/DefaultPatrolSkill.h"
#include "skills/kinds/DefaultRangerSkill.h"
#include "skills/kinds/DefaultSpawnerSkill.h"
#include "skills/kinds/DoubleJumpSkill.h"
#include "skills/kinds/LastStandSkill.h"
#include "skills/kinds/StoneFormSkill.h"
#include "skills/kinds/SuicideMeleeSkill.h"

namespace skills {

void RegisterDefaultSkills(SkillClassRegistry& registry) {
    // Melee and ranged go through the reusable form of registration, and the nine kinds after them
    // through the plain one. Check which form a new kind needs before copying a line.
    RegisterReusableSkillClass<DefaultMeleeSkill>(registry, "DefaultMeleeSkill");
    RegisterReusableSkillClass<DefaultRangerSkill>(registry, "DefaultRangerSkill");
    RegisterSkillClass<DefaultSpawnerSkill>(registry, "DefaultSpawnerSkill");
    RegisterSkillClass<DefaultAuraSkill>(registry, "DefaultAuraSkill");
    RegisterSkillClass<DefaultPassiveSkill>(registry, "DefaultPassiveSkill");
    RegisterSkillClass<DefaultPatrolSkill>(registry, "DefaultPatrolSkill");
    RegisterSkillClass<DefaultBoomerangSkill>(registry, "DefaultBoomerangSkill");
    // The text and the class are not tied by the compiler, so renaming a class leaves its
    // registered name unchanged.
    RegisterSkillClass<DoubleJumpSkill>(registry, "DoubleJumpSkill");
    RegisterSkillClass<LastStandSkill>(registry, "LastStandSkill");
    RegisterSkillClass<StoneFormSkill>(registry, "StoneFormSkill");
    RegisterSkillClass<SuicideMeleeSkill>(registry, "SuicideMeleeSkill");
}

}  // namespace skills
