/*
 * Converts a whole text to a number without throwing.
 */
#include "config/dungeon/SheetReading.h"

#include <charconv>

namespace config {

std::optional<int32_t> ParseSheetNumber(std::string_view text) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops after "12" in "12a", so end must be compared too.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace config
