#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "config/registry/TableType.h"

namespace config {

// The table classes that table path assets may name, by class name. Filled
// at start-up by the registration function of each folder that holds tables
// (RegisterConfigTables), then only read.
class TableTypes {
public:
    // A class name registered twice is a programming error.
    void Add(const TableType& type);
    // The class of that name, or null.
    const TableType* Find(std::string_view className) const;
    // Every registered class, in registration order.
    const std::vector<const TableType*>& All() const { return ordered_; }

private:
    std::unordered_map<std::string, const TableType*> byName_;
    std::vector<const TableType*> ordered_;
};

}  // namespace config
