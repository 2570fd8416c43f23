#pragma once

// Include from .cpp files only: it pulls in the JSON library.

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/registry/ConfigDataError.h"
#include "config/registry/ConfigUtilsMapData.h"
#include "config/registry/TableMaps.h"
#include "platform/json/Json.h"

// Reading the spreadsheet-shaped sheets of a table's text: top-level keys
// made of a prefix and a difficulty or a number, each holding rows keyed by
// name.
namespace config {

// Throws ConfigDataError for a sheet that is no JSON object.
inline const platform::json::Json& SheetObject(const std::string& key, const platform::json::Json& sheet) {
    if (!sheet.is_object()) throw ConfigDataError(fmt::format("The sheet '{0}' is not a JSON object", key));
    return sheet;
}

// Every row of a sheet, by its name, mapped as a spreadsheet row.
template <class Row>
OrderedMap<Row> MapSheet(const std::string& key, const platform::json::Json& sheet) {
    OrderedMap<Row> rows;
    for (const auto& [name, row] : SheetObject(key, sheet).items()) rows.Set(name, ConfigUtils::MapData<Row>(row));
    return rows;
}

// The same rows in text order, without their names.
template <class Row>
std::vector<Row> MapSheetRows(const std::string& key, const platform::json::Json& sheet) {
    std::vector<Row> rows;
    for (const auto& [name, row] : SheetObject(key, sheet).items()) rows.push_back(ConfigUtils::MapData<Row>(row));
    return rows;
}

// A 32-bit decimal number, the whole text; none otherwise.
std::optional<int32_t> ParseSheetNumber(std::string_view text);

}  // namespace config
