#pragma once

#include <optional>
#include <string_view>

#include "core/Errors.h"
#include "helpers/EnumParseUtils.h"

namespace config {

// The value of an enum text (an exact member name or a decimal number), or
// none, without logging: for the columns that fall back silently.
template <helpers::NamedEnum E>
std::optional<E> TryParseEnum(std::string_view text) {
    if (const auto named = helpers::EnumValueOf<E>(text)) return named;
    try {
        return helpers::EnumParseUtils::ParseStrict<E>(text);
    } catch (const core::FormatError&) {
        return std::nullopt;
    }
}

}  // namespace config
