#pragma once

#include <string_view>

namespace platform {

// The text without the blanks, tabs and line breaks at either end.
inline std::string_view TrimmedText(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

}  // namespace platform
