#pragma once

// Include from .cpp files only: it pulls in the JSON library.

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "config/registry/ConfigDataError.h"
#include "config/shop/DecimalKey.h"
#include "core/DLog.h"
#include "core/Errors.h"
#include "helpers/utils/JsonUtils.h"
#include "platform/json/Json.h"
#include "platform/json/UnreadKeys.h"

// The level-bracket sheets of the login and gift tables: top-level keys such
// as "lv10" or "loginRewards_Lv10" hold the rows given from that hero level
// on, while level 0 holds the rows of the table's lowest sheet.
namespace config::level_sheets {

// The members a sheet row fills, by exact key: a text takes the value's
// text, a flag a JSON boolean, every other member a number cut to a 32-bit
// integer. Keys without a member are skipped.
template <class Row>
struct SheetColumns {
    using Member = std::variant<std::string Row::*, int32_t Row::*, bool Row::*>;
    std::string_view rowName;
    std::vector<std::pair<std::string_view, Member>> members;
};

// Levels to rows.
template <class Row>
using LevelIndex = std::map<int32_t, std::vector<Row>>;

template <class Row>
Row MapSheetRow(const platform::json::Json& node, const SheetColumns<Row>& columns) {
    namespace detail = helpers::Utils::json_detail;
    if (!node.is_object()) detail::NotAnObject(node, fmt::format("a row of {0}", columns.rowName));
    Row row{};
    for (const auto& [key, value] : node.items()) {
        const auto found = std::find_if(columns.members.begin(), columns.members.end(),
                                        [&, &key = key](const auto& member) { return member.first == key; });
        platform::json::UnreadKeyRecorder::Note({}, key, found != columns.members.end());
        if (found == columns.members.end()) continue;
        std::visit(
            [&, &key = key, &value = value](auto member) {
                using Value = std::remove_cvref_t<decltype(row.*member)>;
                if constexpr (std::is_same_v<Value, std::string>) {
                    row.*member = detail::ToText(value, key, columns.rowName);
                } else if constexpr (std::is_same_v<Value, bool>) {
                    if (!value.is_boolean()) {
                        throw core::InvalidCastError(
                            fmt::format("Cannot convert {0} to a boolean for property '{1}' of {2}",
                                        platform::json::Dump(value), key, columns.rowName));
                    }
                    row.*member = value.template get<bool>();
                } else {
                    row.*member = detail::ToInteger(value, key, columns.rowName);
                }
            },
            found->second);
    }
    return row;
}

// For every top-level key of `root` holding `marker`, in text order: the key
// with every `marker` removed names the level ("Sheet invalid: <key>" is
// logged and the key skipped when that is not an integer); its members, in
// order, become the level's rows. A level already in the index throws
// ConfigDataError.
template <class Row>
void ReadLevelSheets(const platform::json::Json& root, std::string_view marker, const SheetColumns<Row>& columns,
                     LevelIndex<Row>& index) {
    using platform::json::UnreadKeyRecorder;
    for (const auto& [key, sheet] : root.items()) {
        if (key.find(marker) == std::string::npos) continue;
        std::string rest = key;
        for (auto at = rest.find(marker); at != std::string::npos; at = rest.find(marker, at)) {
            rest.erase(at, marker.size());
        }
        const auto level = ParseDecimalKey(rest);
        if (!level) {
            core::DLog::LogError(fmt::format("Sheet invalid: {0}", key));
            continue;
        }
        if (index.contains(*level)) {
            throw ConfigDataError(fmt::format("An item with the same key has already been added. Key: {0}", *level));
        }
        if (!sheet.is_object()) throw ConfigDataError(fmt::format("The sheet '{0}' is not a JSON object", key));
        UnreadKeyRecorder::Taken(key);
        const UnreadKeyRecorder::Within inSheet(key);
        std::vector<Row> rows;
        for (const auto& [rowKey, node] : sheet.items()) {
            const UnreadKeyRecorder::Within inRow(rowKey);
            rows.push_back(MapSheetRow(node, columns));
        }
        index[*level] = std::move(rows);
    }
}

// Every level's rows sorted by `less`, stable.
template <class Row, class Less>
void SortLevels(LevelIndex<Row>& index, Less less) {
    for (auto& [level, rows] : index) std::stable_sort(rows.begin(), rows.end(), less);
}

// The rows of the greatest level not above `characterLevel` and not below 0
// (level 0 when none is), with that level in `rewardLevel`.
template <class Row>
const std::vector<Row>& Bracket(const LevelIndex<Row>& index, int32_t characterLevel, int32_t* rewardLevel = nullptr) {
    int32_t kept = 0;
    for (const auto& [level, rows] : index) {
        if (level <= characterLevel && level >= kept) kept = level;
    }
    if (rewardLevel != nullptr) *rewardLevel = kept;
    static const std::vector<Row> none;
    const auto found = index.find(kept);
    return found == index.end() ? none : found->second;
}

// The first row of the hero's bracket that satisfies `predicate`, or null.
template <class Row, class Predicate>
const Row* FirstInBracket(const LevelIndex<Row>& index, int32_t characterLevel, Predicate predicate) {
    for (const auto& row : Bracket(index, characterLevel)) {
        if (predicate(row)) return &row;
    }
    return nullptr;
}

}  // namespace config::level_sheets
