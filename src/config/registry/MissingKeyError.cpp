/*
 * Puts the missing key into the message that OrLogged writes to the log.
 */
#include "config/registry/MissingKeyError.h"

#include <fmt/format.h>

namespace config {

MissingKeyError::MissingKeyError(std::string_view key)
    : core::ArgumentError(fmt::format("The given key '{0}' was not present in the dictionary.", key)) {}

}  // namespace config
