#pragma once

#include <memory>
#include <string_view>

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

}  // namespace skills
