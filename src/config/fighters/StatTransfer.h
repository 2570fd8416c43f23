#pragma once

#include "config/stats/AbsStats.h"
#include "config/stats/EntityAbilities.h"

namespace config {

// A transfer of a source stat record into a target stat block. A merging
// transfer's result starts from the target's values and updates the
// target's attribute map in place; one without merging starts from the
// result's own values.
struct TransferParameter {
    AbsStats& source;
    EntityAbilities& target;
    bool merge;
};

inline TransferParameter TransferDataWithMerge(AbsStats& source, EntityAbilities& target) {
    return {source, target, true};
}

inline TransferParameter TransferDataWithoutMerge(AbsStats& source, EntityAbilities& target) {
    return {source, target, false};
}

// Maps the source as SOURCE, the target as TARGET and the result as RET
// (a merging result takes the target's attribute map); then every request of
// the source, in order, whose key has a main value in the target and an
// entry in the result's map, combines by its type: PLUS adds the source
// value, MINUS subtracts it, PLUS_PERCENT adds target × source / 100,
// MINUS_PERCENT subtracts that, STRING puts a non-empty source text, SKILL
// is skipped. Last the result reads its stats back from its map.
EntityAbilities& TransferData(EntityAbilities& result, const TransferParameter& parameter);

}  // namespace config
