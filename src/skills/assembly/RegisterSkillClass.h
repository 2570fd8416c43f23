#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/SkillClassRegistry.h"

namespace skills {

// Registers the class that makes a skill of that short class name, under
// the name's full form. The name must be declared.
template <class Kind>
void RegisterSkillClass(SkillClassRegistry& registry, std::string_view className) {
    registry.Register(DefaultSkillFactory::ConstructSkillClassFullName(className),
                      [](const Dependencies& d) { return std::make_unique<Kind>(d); });
}

// RegisterSkillClass for a class whose objects serve cast after cast. The
// class itself must declare ReleaseCast() and RestartCast(const
// Dependencies&), each doing its own members' part and then its base's: one
// it only inherits would leave its own members as the last cast left them.
template <class Kind>
void RegisterReusableSkillClass(SkillClassRegistry& registry, std::string_view className) {
    static_assert(std::is_same_v<decltype(&Kind::ReleaseCast), void (Kind::*)()>,
                  "the class must declare its own ReleaseCast");
    static_assert(std::is_same_v<decltype(&Kind::RestartCast), void (Kind::*)(const Dependencies&)>,
                  "the class must declare its own RestartCast");
    registry.Register(DefaultSkillFactory::ConstructSkillClassFullName(className),
                      [](const Dependencies& d) { return std::make_unique<Kind>(d); },
                      SkillClassRegistry::Reuse{
                          [](Skill& skill) { static_cast<Kind&>(skill).ReleaseCast(); },
                          [](Skill& skill, const Dependencies& d) { static_cast<Kind&>(skill).RestartCast(d); }});
}

}  // namespace skills
