#pragma once

#include "config/check/ContentRules.h"

namespace config {

// The content rules of the economy tables (see check/ContentRules.h): the
// rows other tables and the game's rules need, names that must resolve and
// numbers that must not divide by zero. Null for a class without one.
TableRule FindEconomyContentRule(const TableType& type);

}  // namespace config
