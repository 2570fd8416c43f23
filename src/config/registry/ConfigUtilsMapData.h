#pragma once

// Include from .cpp files only: it pulls in the JSON library.

#include <optional>

#include "config/registry/ConfigUtils.h"
#include "platform/Error.h"
#include "platform/json/Mapper.h"

namespace config {

namespace map_data_detail {

// The same value in the form a spreadsheet row's member takes when the table
// conventions refuse it: a real truncated toward zero (for an integer
// member), a plain value's text (for a text member). None for an object, an
// array or a text, which no other form can fix.
std::optional<platform::json::Json> Alternative(const platform::json::Json& value, bool asText);

}  // namespace map_data_detail

template <class T>
T ConfigUtils::MapData(const platform::json::Json& data) {
    static_assert(platform::json::Record<T>, "a spreadsheet row lists its keys with JsonFields()");
    T row{};
    platform::json::ReadContext context;
    if (!data.is_object()) context.Fail("A spreadsheet row must be a JSON object");
    try {
        T::JsonFields().Read(data, row, context);
        return row;
    } catch (const platform::Error&) {
        // Some value is of a kind only spreadsheet rows accept: read key by key.
    }
    row = T{};
    for (auto it = data.begin(); it != data.end(); ++it) {
        platform::json::Json one = platform::json::Json::object();
        one[it.key()] = it.value();
        try {
            T::JsonFields().Read(one, row, context);
            continue;
        } catch (const platform::Error& error) {
            bool fixed = false;
            for (bool asText : {false, true}) {
                const auto alternative = map_data_detail::Alternative(it.value(), asText);
                if (!alternative || fixed) continue;
                one[it.key()] = *alternative;
                try {
                    T::JsonFields().Read(one, row, context);
                    fixed = true;
                } catch (const platform::Error&) {
                }
            }
            if (!fixed) throw;
        }
    }
    return row;
}

}  // namespace config
