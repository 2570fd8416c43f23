#include "skills/heroes/RegisterHeroSkills.h"

#include <memory>
#include <string_view>

#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "skills/heroes/Character1Skill4.h"
#include "skills/heroes/Character1Skill5.h"
#include "skills/heroes/Character1Skill6.h"
#include "skills/heroes/Character1Skill6Version2.h"
#include "skills/heroes/Character1Skill7.h"
#include "skills/heroes/Character1Skill8.h"

namespace skills {

namespace {

template <class Kind>
void RegisterHeroSkill(SkillClassRegistry& registry, std::string_view className) {
    registry.Register(DefaultSkillFactory::ConstructSkillClassFullName(className),
                      [](const Dependencies& d) { return std::make_unique<Kind>(d); });
}

}  // namespace

void RegisterHeroSkills(SkillClassRegistry& registry) {
    RegisterHeroSkill<Character1Skill4>(registry, "Character1Skill4");
    RegisterHeroSkill<Character1Skill5>(registry, "Character1Skill5");
    RegisterHeroSkill<Character1Skill6>(registry, "Character1Skill6");
    RegisterHeroSkill<Character1Skill6Version2>(registry, "Character1Skill6Version2");
    RegisterHeroSkill<Character1Skill7>(registry, "Character1Skill7");
    RegisterHeroSkill<Character1Skill8>(registry, "Character1Skill8");
}

}  // namespace skills
