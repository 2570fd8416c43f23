/*
 * Reads a whole key or nothing, in three steps: trim, sign, digits.
 */
#include "config/shop/DecimalKey.h"

#include <charconv>

#include "platform/TextTrim.h"

namespace config {

std::optional<int32_t> ParseDecimalKey(std::string_view text) {
    text = platform::TrimmedText(text);
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a minus but no plus; without this check "+-5" would read as -5.
        if (text.empty() || text.front() == '-') return std::nullopt;
    }
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace config
