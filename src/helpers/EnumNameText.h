#pragma once

#include <fmt/format.h>

#include <iterator>
#include <optional>
#include <string_view>
#include <type_traits>

#include "helpers/EnumNames.h"

namespace helpers {

// Writes what EnumToString gives (the member's name, or the decimal number
// of a value no member has) into a buffer: for keys and messages put
// together on the stack instead of in strings of their own.
template <NamedEnum E>
void AppendEnumName(fmt::memory_buffer& text, E value) {
    if (const std::optional<std::string_view> name = EnumNameOf(value)) {
        text.append(*name);
        return;
    }
    fmt::format_to(std::back_inserter(text), "{0}", static_cast<std::underlying_type_t<E>>(value));
}

}  // namespace helpers
