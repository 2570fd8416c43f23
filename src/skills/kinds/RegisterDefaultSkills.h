#pragma once

namespace skills {

class SkillClassRegistry;

// Gives the standard skill kinds (melee, ranged, spawner) and the special
// kinds (aura, passive, patrol, boomerang, double jump, last stand, stone
// form, suicide) their classes under their full names. The names must be
// declared.
void RegisterDefaultSkills(SkillClassRegistry& registry);

}  // namespace skills
