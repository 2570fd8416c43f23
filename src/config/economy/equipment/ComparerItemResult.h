#pragma once

#include <vector>

#include "config/enums/EquipmentEnums.h"

namespace config {

// One stat line of an item's panel: the stat, its value and its difference
// to a compared item (0 when there is none).
struct ShowSubStatParameter {
    StatType type = StatType::BONUS_ATK;
    float value = 0;
    float comparerDiff = 0;
};

// Two items' stat lines side by side: the left item's and the right item's,
// the differences written on the right side. A missing item has no lines.
struct ComparerItemResult {
    std::vector<ShowSubStatParameter> leftMainLines;
    std::vector<ShowSubStatParameter> leftSubLines;
    std::vector<ShowSubStatParameter> rightMainLines;
    std::vector<ShowSubStatParameter> rightSubLines;
};

}  // namespace config
