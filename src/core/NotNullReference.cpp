/*
 * Keeps the throwing half of Check, with its formatting, out of the header.
 */
#include "core/NotNullReference.h"

#include <fmt/format.h>

#include "core/Errors.h"

namespace core {

void NotNullReference::ThrowNull(std::string_view referenceName) {
    throw NullReferenceError(fmt::format("{0} is null", referenceName));
}

}  // namespace core
