/*
 * Puts a class name into the one fixed pattern of stored hints.
 */
#include "skills/assembly/records/buffs/RecordTypeHints.h"

#include <fmt/format.h>

namespace skills {

std::string SkillRecordTypeHint(std::string_view className) {
    return fmt::format("Assets.Scripts.Krel.Combat.Skills.{0}, krel", className);
}

}  // namespace skills
