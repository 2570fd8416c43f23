#pragma once

// Records from JSON rows by their property tables. Include from .cpp files
// only: it pulls in the JSON library.

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include <fmt/format.h>

#include "core/Errors.h"
#include "helpers/PropertyTable.h"
#include "platform/json/Json.h"
#include "platform/json/OrderedMap.h"

namespace helpers::Utils {

namespace json_detail {

// The conversions of a row value into each kind of property; they throw
// core::InvalidCastError naming the value, the property and the record.
std::string ToText(const platform::json::Json& value, std::string_view property, std::string_view record);
double ToReal(const platform::json::Json& value, std::string_view property, std::string_view record);
int32_t ToInteger(const platform::json::Json& value, std::string_view property, std::string_view record);
[[noreturn]] void NotAnObject(const platform::json::Json& value, std::string_view what);

}  // namespace json_detail

// A new T from one JSON object: each key fills the property of exactly that
// name (keys without one are skipped). A text property takes the value's
// text (null gives ""), a real property a number or a text that reads as
// one, an integer property a 32-bit integer, a real being cut toward zero.
// A value that does not convert throws core::InvalidCastError, as does a
// node that is not an object.
template <MappedRecord T>
T MapData(const platform::json::Json& node) {
    const PropertyTable<T>& table = T::MappedProperties();
    if (!node.is_object()) json_detail::NotAnObject(node, fmt::format("a row of {0}", table.TypeName()));
    T record{};
    for (const auto& [key, value] : node.items()) {
        const auto* property = table.Find(key);
        if (property == nullptr) continue;
        std::visit(
            [&, &key = key, &value = value](auto member) {
                using Value = std::remove_cvref_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<Value, std::string>) {
                    record.*member = json_detail::ToText(value, key, table.TypeName());
                } else if constexpr (std::is_same_v<Value, double>) {
                    record.*member = json_detail::ToReal(value, key, table.TypeName());
                } else {
                    record.*member = json_detail::ToInteger(value, key, table.TypeName());
                }
            },
            property->member);
    }
    return record;
}

template <typename T>
using TableOf = platform::json::OrderedMap<platform::json::OrderedMap<T>>;

// Reads a text of tables of rows: for every top-level key other than
// `ignoreDictionaryHasName`, in text order, its rows (row key to row, in
// text order) each mapped by MapData. A text that does not parse throws
// platform::Error; a table or row that is not an object, or a row that does
// not map, throws core::InvalidCastError naming the table and the row.
template <MappedRecord T>
TableOf<T> MapJsonToDictionary(std::string_view textJson, std::string_view ignoreDictionaryHasName) {
    const platform::json::Json root = platform::json::Parse(textJson);
    if (!root.is_object()) json_detail::NotAnObject(root, "the text");
    TableOf<T> tables;
    for (const auto& [tableName, rows] : root.items()) {
        if (tableName == ignoreDictionaryHasName) continue;
        if (!rows.is_object()) json_detail::NotAnObject(rows, fmt::format("table '{0}'", tableName));
        auto& table = tables.GetOrAdd(tableName);
        for (const auto& [rowKey, row] : rows.items()) {
            try {
                table.Set(rowKey, MapData<T>(row));
            } catch (const core::InvalidCastError& error) {
                throw core::InvalidCastError(fmt::format("In table '{0}', row '{1}': {2}", tableName, rowKey, error.what()));
            }
        }
    }
    return tables;
}

// The value of the named property: a std::string, a double or an int32_t.
// Throws core::ArgumentError for a name the record has no property of.
template <MappedRecord T>
std::any GetPropertyValue(std::string_view property, const T& obj) {
    const PropertyTable<T>& table = T::MappedProperties();
    const auto* found = table.Find(property);
    if (found == nullptr) {
        throw core::ArgumentError(fmt::format("'{0}' is not a property of {1}", property, table.TypeName()));
    }
    return std::visit([&](auto member) { return std::any(obj.*member); }, found->member);
}

}  // namespace helpers::Utils
