#include "skills/kinds/RegisterDefaultSkills.h"

#include <memory>
#include <string_view>

#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/SkillClassRegistry.h"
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

namespace {

template <class Kind>
void RegisterKind(SkillClassRegistry& registry, std::string_view className) {
    registry.Register(DefaultSkillFactory::ConstructSkillClassFullName(className),
                      [](const Dependencies& d) { return std::make_unique<Kind>(d); });
}

}  // namespace

void RegisterDefaultSkills(SkillClassRegistry& registry) {
    RegisterKind<DefaultMeleeSkill>(registry, "DefaultMeleeSkill");
    RegisterKind<DefaultRangerSkill>(registry, "DefaultRangerSkill");
    RegisterKind<DefaultSpawnerSkill>(registry, "DefaultSpawnerSkill");
    RegisterKind<DefaultAuraSkill>(registry, "DefaultAuraSkill");
    RegisterKind<DefaultPassiveSkill>(registry, "DefaultPassiveSkill");
    RegisterKind<DefaultPatrolSkill>(registry, "DefaultPatrolSkill");
    RegisterKind<DefaultBoomerangSkill>(registry, "DefaultBoomerangSkill");
    RegisterKind<DoubleJumpSkill>(registry, "DoubleJumpSkill");
    RegisterKind<LastStandSkill>(registry, "LastStandSkill");
    RegisterKind<StoneFormSkill>(registry, "StoneFormSkill");
    RegisterKind<SuicideMeleeSkill>(registry, "SuicideMeleeSkill");
}

}  // namespace skills
