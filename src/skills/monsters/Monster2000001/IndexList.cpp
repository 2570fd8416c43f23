#include "skills/monsters/Monster2000001/IndexList.h"

#include <charconv>

namespace skills::Monster2000001 {

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::vector<int32_t> ParseOneBasedList(std::string_view text) {
    std::vector<int32_t> positions;
    while (true) {
        const auto comma = text.find(',');
        const std::string_view entry = Trimmed(text.substr(0, comma));
        int32_t number = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), number);
        if (!entry.empty() && error == std::errc() && end == entry.data() + entry.size()) positions.push_back(number - 1);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return positions;
}

}  // namespace skills::Monster2000001
