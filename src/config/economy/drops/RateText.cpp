/*
 * Splits "key=number" entries and parses their numbers. Text that may hold spaces has to go
 * through WithoutSpaces first, because KeyAndValue leaves them in its parts and the parsers refuse
 * them. KeyAndValue then yields two views, and a Parse function turns the second into a number or
 * throws.
 */
#include "config/economy/drops/RateText.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "core/Errors.h"

namespace config::rate_text {
namespace {

template <class Number>
Number Parse(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports success even when it stops early, so the end check is what refuses "30%",
    // or "1.5" read as int32_t.
    bool valid = !text.empty() && error == std::errc() && end == text.data() + text.size();
    // from_chars reads "inf" and "nan" as valid floating-point numbers; this turns them away.
    if constexpr (std::is_floating_point_v<Number>) valid = valid && std::isfinite(value);
    if (!valid) throw core::FormatError(fmt::format("Input string was not in a correct format: '{0}'", text));
    return value;
}

}  // namespace

std::string WithoutSpaces(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text) {
        if (c != ' ') kept += c;
    }
    return kept;
}

std::pair<std::string_view, std::string_view> KeyAndValue(std::string_view entry) {
    const auto equals = entry.find('=');
    if (equals == std::string_view::npos) {
        throw core::FormatError(fmt::format("The entry '{0}' has no '=' and no value after it", entry));
    }
    const std::string_view rest = entry.substr(equals + 1);
    // "A=1=2" gives "A" and "1". Both are views into the entry's text, which must outlive them.
    return {entry.substr(0, equals), rest.substr(0, rest.find('='))};
}

double ParseDouble(std::string_view text) { return Parse<double>(text); }
float ParseFloat(std::string_view text) { return Parse<float>(text); }
int32_t ParseInt(std::string_view text) { return Parse<int32_t>(text); }

}  // namespace config::rate_text
