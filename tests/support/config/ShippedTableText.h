#pragma once

#include <string>

namespace test_support {

// The text of a shipped table, data/config/<name>.json; throws
// std::runtime_error naming a table that is not shipped.
std::string ShippedTableText(const std::string& name);

}  // namespace test_support
