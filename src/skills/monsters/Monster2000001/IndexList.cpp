/*
 * Splits the text at commas, trims each entry and keeps the whole numbers in their order,
 * duplicates included, each lowered by one.
 */
#include "skills/monsters/Monster2000001/IndexList.h"

#include <charconv>

#include "platform/TextTrim.h"

namespace skills::Monster2000001 {

std::vector<int32_t> ParseOneBasedList(std::string_view text) {
    std::vector<int32_t> positions;
    while (true) {
        const auto comma = text.find(',');
        const std::string_view entry = platform::TrimmedText(text.substr(0, comma));
        int32_t number = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), number);
        // The end check drops entries with trailing characters, such as "3x"; "0" passes and gives
        // -1, which callers must range-check.
        if (!entry.empty() && error == std::errc() && end == entry.data() + entry.size()) positions.push_back(number - 1);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return positions;
}

}  // namespace skills::Monster2000001
