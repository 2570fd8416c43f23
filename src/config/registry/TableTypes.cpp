/*
 * Indexes table classes by name and also lists them in registration order. Both hold pointers to
 * the caller's TableType objects, which must therefore outlive the registry.
 */
#include "config/registry/TableTypes.h"

#include <fmt/format.h>

#include "core/Errors.h"

namespace config {

void TableTypes::Add(const TableType& type, TableRule rule) {
    // On a duplicate name emplace keeps the first entry, and the throw skips the list, so both
    // stay in step.
    if (!byName_.emplace(type.className, Registered{&type, rule}).second) {
        throw core::ArgumentError(fmt::format("Table class '{0}' is registered twice", type.className));
    }
    ordered_.push_back(&type);
}

const TableType* TableTypes::Find(std::string_view className) const {
    auto found = byName_.find(std::string(className));
    return found == byName_.end() ? nullptr : found->second.type;
}

TableRule TableTypes::RuleOf(const TableType& type) const {
    auto found = byName_.find(type.className);
    // Compares addresses, so another TableType object with the same class name gets no rule.
    return found == byName_.end() || found->second.type != &type ? nullptr : found->second.rule;
}

}  // namespace config
