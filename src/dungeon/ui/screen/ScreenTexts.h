#pragma once

#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"

namespace dungeon {

// The localised format of the key filled with the values; a format the
// values do not fit is shown as it is written, so a bad translation never
// stops the screen.
template <class... Args>
std::string FormatLocalized(std::string_view key, Args&&... values) {
    const std::string format = av::LocalizationText::GetString(key, true);
    try {
        return fmt::format(fmt::runtime(format), std::forward<Args>(values)...);
    } catch (const fmt::format_error&) {
        return format;
    }
}

}  // namespace dungeon
