#pragma once

// Include from .cpp files only: it pulls in the JSON library.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/registry/TableMaps.h"
#include "helpers/PropertyTable.h"
#include "helpers/utils/JsonUtils.h"
#include "platform/json/Json.h"
#include "platform/json/UnreadKeys.h"

namespace config {

// The key of a package table's products; every other top-level key of its
// text is a reward table named by the key.
inline constexpr std::string_view kProductInfosKey = "productInfos";

// Notes every key of every reward row (as read or unread by `properties`)
// with the unread-key recorder.
template <class Row>
void NoteRewardRowKeys(const std::string& content, const helpers::PropertyTable<Row>& properties) {
    using platform::json::UnreadKeyRecorder;
    const platform::json::Json root = platform::json::Parse(content);
    for (const auto& [name, rows] : root.items()) {
        if (name == kProductInfosKey) continue;
        const UnreadKeyRecorder::Within inTable(name);
        for (const auto& [rowKey, row] : rows.items()) {
            const UnreadKeyRecorder::Within inRow(rowKey);
            for (const auto& [key, value] : row.items()) UnreadKeyRecorder::Note({}, key, properties.Find(key) != nullptr);
        }
    }
}

// The reward tables of a package table's text, by name in text order, each
// a list of its rows in row-key order, mapped as spreadsheet rows. A table
// or row that is not an object, or a value that does not convert, throws.
// While the content check records unread keys, the keys of the rows that
// name no property are noted at their row.
template <helpers::MappedRecord Row>
OrderedMap<std::vector<Row>> ReadRewardTables(const std::string& content) {
    auto tables = helpers::Utils::MapJsonToDictionary<Row>(content, kProductInfosKey);
    OrderedMap<std::vector<Row>> lists;
    for (auto&& [name, rows] : tables) {
        platform::json::UnreadKeyRecorder::Taken(name);
        auto& list = lists.GetOrAdd(name);
        for (auto&& [key, row] : rows) list.push_back(std::move(row));
    }
    if (platform::json::UnreadKeyRecorder::Recording()) NoteRewardRowKeys(content, Row::MappedProperties());
    return lists;
}

}  // namespace config
