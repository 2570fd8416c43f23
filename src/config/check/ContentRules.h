#pragma once

#include <string>
#include <vector>

#include "config/registry/ConfigManager.h"

namespace config {

// What the content check asks of a table beyond loading cleanly: rows other
// lookups need, totals repeated with the sum found, names that must parse,
// ids other tables name. Each finding names the row. Tables are read through
// `configs`, so a rule may look at other tables.
using TableRule = void (*)(const IConfig& table, ConfigManager& configs, std::vector<std::string>& findings);

// The rule of a table class, or null when it has none.
TableRule FindContentRule(const TableType& type);

}  // namespace config
