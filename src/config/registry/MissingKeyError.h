#pragma once

#include <string_view>

#include "core/Errors.h"

namespace config {

// A lookup of a key that a table's dictionary does not hold, where the table
// leaves the missing key to its caller.
class MissingKeyError : public core::ArgumentError {
public:
    explicit MissingKeyError(std::string_view key);
};

}  // namespace config
