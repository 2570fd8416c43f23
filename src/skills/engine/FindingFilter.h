#pragma once

#include <cstdint>
#include <span>

#include "helpers/EnumNames.h"

namespace skills {

class Character;

// Which fighters a character query leaves out. A query takes any number of
// them, none included.
enum class FindingFilter : int32_t {
    ExcludeMe = 0,
    ExcludeAllies = 1,
    ExcludeEnemies = 2,
    ExcludeDead = 3,
};

constexpr auto EnumNames(FindingFilter) {
    using enum FindingFilter;
    return helpers::MakeEnumNames<FindingFilter>("FindingFilter", {{ExcludeMe, "ExcludeMe"},
                                                                   {ExcludeAllies, "ExcludeAllies"},
                                                                   {ExcludeEnemies, "ExcludeEnemies"},
                                                                   {ExcludeDead, "ExcludeDead"}});
}

// The rule every implementation of the character queries applies to each
// candidate: with ExcludeAllies a fighter of the subject's group is dropped,
// with ExcludeMe the fighter with the subject's id, with ExcludeEnemies a
// fighter of another group, with ExcludeDead one that is not alive; a fighter
// that may not be hit at the moment is dropped whatever the filter.
bool PassesFindingFilter(const Character& subject, const Character& candidate, std::span<const FindingFilter> filter,
                         bool candidateIsAlive, bool candidateIsBeatable);

}  // namespace skills
