#pragma once

namespace skills {

class SkillClassRegistry;

// Gives the monsters' and bosses' own skill classes their classes under
// their full names. The names must be declared.
void RegisterMonsterSkills(SkillClassRegistry& registry);

}  // namespace skills
