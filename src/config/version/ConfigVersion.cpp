/*
 * Splits a dotted version into integers once, at construction, and compares those numbers rather
 * than the text, so "1.10" is greater than "1.9".
 */
#include "config/version/ConfigVersion.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <string_view>

#include "core/Errors.h"

namespace config {
namespace {

int32_t ParsePart(std::string_view part, std::string_view whole) {
    int32_t value = 0;
    const char* begin = part.data();
    const char* end = part.data() + part.size();
    // from_chars accepts a minus sign but no plus, so a plus is skipped by hand.
    if (!part.empty() && *begin == '+') ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The stop test rejects trailing characters as in "3a"; a number beyond int32_t sets the error
    // code.
    if (part.empty() || error != std::errc() || stop != end)
        throw core::FormatError(fmt::format("The version '{0}' has a part that is not a whole number: '{1}'", whole, part));
    return value;
}

}  // namespace

ConfigVersion::ConfigVersion(std::string text) : rawValue(std::move(text)) {
    // The view must look at the member, as the parameter was moved from. A trailing dot, as in
    // "1.2.", leaves an empty last part, which throws.
    std::string_view rest = rawValue;
    while (true) {
        const auto cut = rest.find(DELIMITER);
        split.push_back(ParsePart(rest.substr(0, cut), rawValue));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
}

bool ConfigVersion::GreaterThan(const ConfigVersion& other) const {
    const std::size_t shared = std::min(Length(), other.Length());
    for (std::size_t i = 0; i < shared; ++i)
        if (split[i] != other.split[i]) return split[i] > other.split[i];
    // Reached when the shared parts are equal: 1.2.0 is greater than 1.2.
    return Length() > other.Length();
}

bool ConfigVersion::EqualTo(const ConfigVersion& other) const {
    if (Length() != other.Length()) throw core::InvalidOperationError("Different length, cannot compare");
    return split == other.split;
}

bool ConfigVersion::GreaterThanOrEqualTo(const ConfigVersion& other) const {
    // The order matters: 1.2.0 against 1.2 is true before EqualTo can throw, while 1.2 against
    // 1.2.0 goes on to EqualTo and throws.
    return GreaterThan(other) || EqualTo(other);
}

}  // namespace config
