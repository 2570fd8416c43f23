#pragma once

namespace skills {

class SkillClassRegistry;
class SkillGizmoDrawers;

// Gives the heroes' own skill classes and the ancient relic skill classes
// their classes under their full names. The names must be declared.
void RegisterHeroSkills(SkillClassRegistry& registry);

// Gives the skill editor the debug-shape drawings of the heroes' skill
// classes that have one, under their class names.
void RegisterHeroSkillGizmos(SkillGizmoDrawers& drawers);

}  // namespace skills
