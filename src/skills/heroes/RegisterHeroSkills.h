#pragma once

namespace skills {

class SkillClassRegistry;

// Gives the heroes' own skill classes and the ancient relic skill classes
// their classes under their full names. The names must be declared.
void RegisterHeroSkills(SkillClassRegistry& registry);

}  // namespace skills
