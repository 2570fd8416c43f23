#pragma once

#include <string>
#include <string_view>

namespace skills {

// The type hint under which the skill records' polymorphic classes are
// stored: the class's full name in the records' namespace, then the module
// ("Assets.Scripts.Krel.Combat.Skills.ImmuneBuffConfig, krel").
std::string SkillRecordTypeHint(std::string_view className);

}  // namespace skills
