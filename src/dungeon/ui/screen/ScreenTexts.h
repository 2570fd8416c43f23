#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "av/localization/LocalizationText.h"

namespace dungeon {

// The localised format of the key filled with the values, in place of what
// `out` held and in its memory (for a text filled again at every change); a
// format the values do not fit is shown as it is written, so a bad
// translation never stops the screen.
template <class... Args>
void FormatLocalizedInto(std::string& out, std::string_view key, Args&&... values) {
    const std::string_view format = av::LocalizationText::TextOf(key, true);
    out.clear();
    try {
        fmt::format_to(std::back_inserter(out), fmt::runtime(format), std::forward<Args>(values)...);
    } catch (const fmt::format_error&) {
        out.assign(format);
    }
}

// The same, as a new text.
template <class... Args>
std::string FormatLocalized(std::string_view key, Args&&... values) {
    std::string text;
    FormatLocalizedInto(text, key, std::forward<Args>(values)...);
    return text;
}

}  // namespace dungeon
