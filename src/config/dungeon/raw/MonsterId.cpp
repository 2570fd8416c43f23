/*
 * Turns monster id texts into numbers and back. The text constructor walks the pieces with one
 * shared cursor and throws on a bad piece, while GroupAndSubOf reads just the first two numbers
 * and answers nullopt instead of throwing.
 */
#include "config/dungeon/raw/MonsterId.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <string_view>

#include "core/Errors.h"
#include "helpers/utils/TextUtils.h"

namespace config {
namespace {

int32_t PieceAsNumber(const std::string& rawValue, std::size_t& start) {
    auto fail = [&] {
        return core::FormatError(
            fmt::format("The monster id '{0}' is not group, sub-id and level joined by \"_\"", rawValue));
    };
    if (start > rawValue.size()) throw fail();
    // Without a further "_", find gives npos and min cuts it to the text's end. For "4_2_10" the
    // cursor goes 0, 2, 4 and ends at 7, past the size of 6, which makes a read of a missing piece
    // fail above.
    const std::size_t end = std::min(rawValue.find('_', start), rawValue.size());
    const std::string_view piece(rawValue.data() + start, end - start);
    int32_t number = 0;
    const auto [last, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
    if (piece.empty() || error != std::errc() || last != piece.data() + piece.size()) throw fail();
    start = end + 1;
    return number;
}

}  // namespace

// The whole text is kept, so "4_2_10_7" has the ids of "4_2_10" but does not equal it.
MonsterId::MonsterId(std::string text) : rawValue(std::move(text)) {
    std::size_t start = 0;
    groupId = PieceAsNumber(rawValue, start);
    subId = PieceAsNumber(rawValue, start);
    level = PieceAsNumber(rawValue, start);
}

std::optional<std::pair<int32_t, int32_t>> MonsterId::GroupAndSubOf(std::string_view text) {
    int32_t group = 0;
    int32_t sub = 0;
    const char* end = text.data() + text.size();
    const auto [groupEnd, groupError] = std::from_chars(text.data(), end, group);
    // The end test has to precede the dereference, since a text like "4" leaves groupEnd at the
    // end.
    if (groupError != std::errc() || groupEnd == end || *groupEnd != '_') return std::nullopt;
    const auto [subEnd, subError] = std::from_chars(groupEnd + 1, end, sub);
    if (subError != std::errc() || subEnd == groupEnd + 1 || (subEnd != end && *subEnd != '_')) return std::nullopt;
    return std::pair{group, sub};
}

MonsterId::MonsterId(int32_t group, int32_t sub, int32_t monsterLevel)
    : rawValue(helpers::Utils::GetGroupSubSkillId(group, sub, monsterLevel)), groupId(group), subId(sub), level(monsterLevel) {}

}  // namespace config
