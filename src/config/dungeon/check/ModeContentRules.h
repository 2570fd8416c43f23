#pragma once

#include "config/check/ContentRules.h"

namespace config {

// The content rules of the battle-mode tables, or null for another class.
TableRule FindModeContentRule(const TableType& type);

}  // namespace config
