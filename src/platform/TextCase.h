#pragma once

#include <string>
#include <string_view>

namespace platform {

// The text with its ASCII capitals made small; other bytes stay as they are.
inline std::string LowerCaseText(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

}  // namespace platform
