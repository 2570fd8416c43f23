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
    const std::size_t end = std::min(rawValue.find('_', start), rawValue.size());
    const std::string_view piece(rawValue.data() + start, end - start);
    int32_t number = 0;
    const auto [last, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
    if (piece.empty() || error != std::errc() || last != piece.data() + piece.size()) throw fail();
    start = end + 1;
    return number;
}

}  // namespace

MonsterId::MonsterId(std::string text) : rawValue(std::move(text)) {
    std::size_t start = 0;
    groupId = PieceAsNumber(rawValue, start);
    subId = PieceAsNumber(rawValue, start);
    level = PieceAsNumber(rawValue, start);
}

MonsterId::MonsterId(int32_t group, int32_t sub, int32_t monsterLevel)
    : rawValue(helpers::Utils::GetGroupSubSkillId(group, sub, monsterLevel)), groupId(group), subId(sub), level(monsterLevel) {}

}  // namespace config
