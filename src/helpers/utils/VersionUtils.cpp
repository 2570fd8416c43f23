/*
 * Compares two dotted version texts by reading each into an array of four ints; a text that does
 * not parse comes back as nullopt, which IsOlderVersion turns into its error result.
 */
#include "helpers/utils/VersionUtils.h"

#include <array>
#include <charconv>
#include <optional>

namespace helpers::Utils {
namespace {

using Version = std::array<int, 4>;

std::optional<Version> ParseVersion(std::string_view text) {
    Version parts{};
    size_t start = 0;
    for (size_t index = 0; index < parts.size(); ++index) {
        // After the last part, start lies one past the size, so "1.2" fails here at its third
        // part. A trailing dot, as in "1.2.", leaves start equal to the size and fails below as an
        // empty part.
        if (start > text.size()) return std::nullopt;
        size_t end = text.find('.', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view part = text.substr(start, end - start);
        if (part.empty()) return std::nullopt;
        const auto [stop, failure] = std::from_chars(part.data(), part.data() + part.size(), parts[index]);
        if (failure != std::errc() || stop != part.data() + part.size()) return std::nullopt;
        start = end + 1;
    }
    return parts;
}

}  // namespace

bool IsOlderVersion(std::string_view currentVersion, std::string_view version, bool& error) {
    error = false;
    if (currentVersion.empty() || version.empty()) return false;
    const auto current = ParseVersion(currentVersion);
    const auto other = ParseVersion(version);
    if (!current || !other) {
        error = true;
        return true;
    }
    return *current < *other;
}

}  // namespace helpers::Utils
