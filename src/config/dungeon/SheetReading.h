#pragma once

// Include from .cpp files only: it pulls in the JSON library.

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/registry/ConfigDataError.h"
#include "config/registry/ConfigUtilsMapData.h"
#include "config/registry/TableMaps.h"
#include "platform/json/Json.h"
#include "platform/json/UnreadKeys.h"

// Reading the spreadsheet-shaped sheets of a table's text: top-level keys
// made of a prefix and a difficulty or a number, each holding rows keyed by
// name.
namespace config {

// Throws ConfigDataError for a sheet that is no JSON object.
inline const platform::json::Json& SheetObject(const std::string& key, const platform::json::Json& sheet) {
    if (!sheet.is_object()) throw ConfigDataError(fmt::format("The sheet '{0}' is not a JSON object", key));
    return sheet;
}

// Maps every row of a sheet as a spreadsheet row, in text order, and hands
// it to `take` with its name. The sheet's key and each row's keys count as
// read at their place in the text.
template <class Row, class Take>
void MapSheetRowsInto(const std::string& key, const platform::json::Json& sheet, Take take) {
    platform::json::UnreadKeyRecorder::Taken(key);
    const platform::json::UnreadKeyRecorder::Within inSheet(key);
    for (const auto& [name, row] : SheetObject(key, sheet).items()) {
        const platform::json::UnreadKeyRecorder::Within inRow(name);
        take(name, ConfigUtils::MapData<Row>(row));
    }
}

// Every row of a sheet, by its name, mapped as a spreadsheet row.
template <class Row>
OrderedMap<Row> MapSheet(const std::string& key, const platform::json::Json& sheet) {
    OrderedMap<Row> rows;
    MapSheetRowsInto<Row>(key, sheet, [&](const std::string& name, Row row) { rows.Set(name, std::move(row)); });
    return rows;
}

// The same rows in text order, without their names.
template <class Row>
std::vector<Row> MapSheetRows(const std::string& key, const platform::json::Json& sheet) {
    std::vector<Row> rows;
    MapSheetRowsInto<Row>(key, sheet, [&](const std::string&, Row row) { rows.push_back(std::move(row)); });
    return rows;
}

// A 32-bit decimal number, the whole text; none otherwise.
std::optional<int32_t> ParseSheetNumber(std::string_view text);

}  // namespace config
