#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/registry/TableType.h"

namespace config {

class ConfigManager;

// What the content check asks of a table beyond loading cleanly: rows other
// lookups need, totals repeated with the sum found, names that must parse,
// ids other tables name. Each finding names the row. Other tables are read
// through `configs`. An error a rule throws becomes a finding of its table
// (see config/check/ContentRules.h for the helpers rules share).
using TableRule = void (*)(IConfig& table, ConfigManager& configs, std::vector<std::string>& findings);

// The table classes that table path assets may name, by class name, each
// with its content rule. Filled at start-up by the registration function of
// each folder that holds tables (config/ConfigTables.h), then only read.
class TableTypes {
public:
    // A class name registered twice is a programming error.
    void Add(const TableType& type, TableRule rule = nullptr);
    // The class of that name, or null.
    const TableType* Find(std::string_view className) const;
    // The content rule registered with the class, or null.
    TableRule RuleOf(const TableType& type) const;
    // Every registered class, in registration order.
    const std::vector<const TableType*>& All() const { return ordered_; }

private:
    struct Registered {
        const TableType* type;
        TableRule rule;
    };

    std::unordered_map<std::string, Registered> byName_;
    std::vector<const TableType*> ordered_;
};

}  // namespace config
