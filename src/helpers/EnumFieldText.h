#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/Errors.h"
#include "helpers/EnumNames.h"

namespace helpers {

// The value that a record's text field names, by the enumeration's exact
// (case-sensitive) member names; numbers are not names. Throws
// core::NullReferenceError ("{field} is null") for a null text and
// core::FormatError ("field '{field}' names no {Enum}: '{text}'") for a text
// that names no value.
template <NamedEnum E>
E ParseEnumFieldText(const std::optional<std::string>& text, std::string_view field) {
    if (!text) throw core::NullReferenceError(fmt::format("{0} is null", field));
    const auto value = EnumValueOf<E>(*text);
    if (!value)
        throw core::FormatError(fmt::format("field '{0}' names no {1}: '{2}'", field, EnumTypeName<E>(), *text));
    return *value;
}

}  // namespace helpers
