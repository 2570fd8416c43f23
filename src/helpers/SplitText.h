#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace helpers {

// The parts of the text between the separators, empty ones kept: "a,,b"
// gives "a", "" and "b", and the empty text one empty part.
inline std::vector<std::string> SplitText(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::string_view::size_type start = 0;
    while (true) {
        const std::string_view::size_type at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

}  // namespace helpers
