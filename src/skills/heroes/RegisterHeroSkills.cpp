#include "skills/heroes/RegisterHeroSkills.h"

#include <memory>
#include <string_view>

#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "skills/heroes/Ancient/Ancient7000Skill.h"
#include "skills/heroes/Ancient/Ancient7001Skill.h"
#include "skills/heroes/Ancient/Ancient7003Skill.h"
#include "skills/heroes/Ancient/Ancient7004Skill.h"
#include "skills/heroes/Ancient/Ancient7007Skill.h"
#include "skills/heroes/Ancient/Ancient7009Skill.h"
#include "skills/heroes/Ancient/Ancient7010Skill.h"
#include "skills/heroes/Ancient/Ancient7011Skill.h"
#include "skills/heroes/Character1Skill4.h"
#include "skills/heroes/Character1Skill5.h"
#include "skills/heroes/Character1Skill6.h"
#include "skills/heroes/Character1Skill6Version2.h"
#include "skills/heroes/Character1Skill7.h"
#include "skills/heroes/Character1Skill8.h"
#include "skills/heroes/Character4/Character4Dash.h"
#include "skills/heroes/Character4/Character4MeleeSkill.h"
#include "skills/heroes/Character4/Character4Skill2.h"
#include "skills/heroes/Character4/Character4Skill8.h"

namespace skills {

namespace {

template <class Kind>
void RegisterHeroSkill(SkillClassRegistry& registry, std::string_view className) {
    registry.Register(DefaultSkillFactory::ConstructSkillClassFullName(className),
                      [](const Dependencies& d) { return std::make_unique<Kind>(d); });
}

}  // namespace

void RegisterHeroSkills(SkillClassRegistry& registry) {
    RegisterHeroSkill<Ancient::Ancient7000Skill>(registry, "Ancient7000Skill");
    RegisterHeroSkill<Ancient::Ancient7001Skill>(registry, "Ancient7001Skill");
    RegisterHeroSkill<Ancient::Ancient7003Skill>(registry, "Ancient7003Skill");
    RegisterHeroSkill<Ancient::Ancient7004Skill>(registry, "Ancient7004Skill");
    RegisterHeroSkill<Ancient::Ancient7007Skill>(registry, "Ancient7007Skill");
    RegisterHeroSkill<Ancient::Ancient7009Skill>(registry, "Ancient7009Skill");
    RegisterHeroSkill<Ancient::Ancient7010Skill>(registry, "Ancient7010Skill");
    RegisterHeroSkill<Ancient::Ancient7011Skill>(registry, "Ancient7011Skill");
    RegisterHeroSkill<Character1Skill4>(registry, "Character1Skill4");
    RegisterHeroSkill<Character1Skill5>(registry, "Character1Skill5");
    RegisterHeroSkill<Character1Skill6>(registry, "Character1Skill6");
    RegisterHeroSkill<Character1Skill6Version2>(registry, "Character1Skill6Version2");
    RegisterHeroSkill<Character1Skill7>(registry, "Character1Skill7");
    RegisterHeroSkill<Character1Skill8>(registry, "Character1Skill8");
    RegisterHeroSkill<Character4::Character4Dash>(registry, "Character4Dash");
    RegisterHeroSkill<Character4::Character4MeleeSkill>(registry, "Character4MeleeSkill");
    RegisterHeroSkill<Character4::Character4Skill2>(registry, "Character4Skill2");
    RegisterHeroSkill<Character4::Character4Skill8>(registry, "Character4Skill8");
}

}  // namespace skills
