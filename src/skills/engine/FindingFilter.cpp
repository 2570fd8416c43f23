/*
 * Decides for one candidate whether a query keeps it, from its group, its id and two state flags
 * the caller passes in.
 */
#include "skills/engine/FindingFilter.h"

#include <algorithm>

#include "skills/engine/Character.h"

namespace skills {

bool PassesFindingFilter(const Character& subject, const Character& candidate, std::span<const FindingFilter> filter,
                         bool candidateIsAlive, bool candidateIsBeatable) {
    const auto has = [&](FindingFilter f) { return std::find(filter.begin(), filter.end(), f) != filter.end(); };
    const bool sameGroup = candidate.Group() == subject.Group();
    // This also drops the subject, whose group equals its own, so ExcludeMe matters only where
    // allies may stay.
    if (has(FindingFilter::ExcludeAllies) && sameGroup) return false;
    if (has(FindingFilter::ExcludeMe) && candidate.Id() == subject.Id()) return false;
    if (has(FindingFilter::ExcludeEnemies) && !sameGroup) return false;
    if (has(FindingFilter::ExcludeDead) && !candidateIsAlive) return false;
    return candidateIsBeatable;
}

}  // namespace skills
