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
#include "skills/heroes/Character4/Character4Dash.h"
#include "skills/heroes/Character4/Character4MeleeSkill.h"
#include "skills/heroes/Character4/Character4Skill2.h"
#include "skills/heroes/Character4/Character4Skill8.h"

namespace skills {

namespace {

template <class Kind>
void RegisterHero(SkillClassRegistry& registry, std::string_view className) {
    registry.Register(DefaultSkillFactory::ConstructSkillClassFullName(className),
                      [](const Dependencies& d) { return std::make_unique<Kind>(d); });
}

}  // namespace

void RegisterHeroSkills(SkillClassRegistry& registry) {
    RegisterHero<Ancient::Ancient7000Skill>(registry, "Ancient7000Skill");
    RegisterHero<Ancient::Ancient7001Skill>(registry, "Ancient7001Skill");
    RegisterHero<Ancient::Ancient7003Skill>(registry, "Ancient7003Skill");
    RegisterHero<Ancient::Ancient7004Skill>(registry, "Ancient7004Skill");
    RegisterHero<Ancient::Ancient7007Skill>(registry, "Ancient7007Skill");
    RegisterHero<Ancient::Ancient7009Skill>(registry, "Ancient7009Skill");
    RegisterHero<Ancient::Ancient7010Skill>(registry, "Ancient7010Skill");
    RegisterHero<Ancient::Ancient7011Skill>(registry, "Ancient7011Skill");
    RegisterHero<Character4::Character4Dash>(registry, "Character4Dash");
    RegisterHero<Character4::Character4MeleeSkill>(registry, "Character4MeleeSkill");
    RegisterHero<Character4::Character4Skill2>(registry, "Character4Skill2");
    RegisterHero<Character4::Character4Skill8>(registry, "Character4Skill8");
}

}  // namespace skills
