#pragma once

namespace skills {

class SkillClassRegistry;

// Gives the standard skill kinds built so far (melee and spawner) their
// classes under their full names. The names must be declared.
void RegisterDefaultSkills(SkillClassRegistry& registry);

}  // namespace skills
