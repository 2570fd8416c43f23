#include "skills/kinds/RegisterDefaultSkills.h"

#include <memory>

#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "skills/kinds/DefaultMeleeSkill.h"
#include "skills/kinds/DefaultRangerSkill.h"
#include "skills/kinds/DefaultSpawnerSkill.h"

namespace skills {

void RegisterDefaultSkills(SkillClassRegistry& registry) {
    registry.Register(DefaultSkillFactory::ConstructSkillClassFullName("DefaultMeleeSkill"),
                      [](const Dependencies& d) { return std::make_unique<DefaultMeleeSkill>(d); });
    registry.Register(DefaultSkillFactory::ConstructSkillClassFullName("DefaultRangerSkill"),
                      [](const Dependencies& d) { return std::make_unique<DefaultRangerSkill>(d); });
    registry.Register(DefaultSkillFactory::ConstructSkillClassFullName("DefaultSpawnerSkill"),
                      [](const Dependencies& d) { return std::make_unique<DefaultSpawnerSkill>(d); });
}

}  // namespace skills
