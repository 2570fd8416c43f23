/*
 * Cuts the category from an AI tag and supplies the second form of a value that MapData tries once
 * a key's plain read has failed.
 */
#include "config/registry/ConfigUtils.h"

#include <cmath>
#include <optional>

#include "config/registry/ConfigUtilsMapData.h"

namespace config {

std::string ConfigUtils::GetCategoryFromAITag(std::string_view aitag) {
    // Without a "_" find gives npos, and substr then takes the whole tag; "Boss_Fire_2" gives
    // "Boss".
    return std::string(aitag.substr(0, aitag.find('_')));
}

namespace map_data_detail {

std::optional<platform::json::Json> Alternative(const platform::json::Json& value, bool asText) {
    if (asText) {
        // The number 5 becomes the text "5", and true becomes "true".
        if (value.is_number() || value.is_boolean()) return platform::json::Json(value.dump());
        return std::nullopt;
    }
    if (!value.is_number_float()) return std::nullopt;
    // 2.9 becomes 2 and -2.9 becomes -2; the negated comparison below also turns NaN away.
    const double whole = std::trunc(value.get<double>());
    // Out of the 64-bit range the integer member's own check fails anyway.
    if (!(std::abs(whole) < 9.2e18)) return std::nullopt;
    return platform::json::Json(static_cast<int64_t>(whole));
}

}  // namespace map_data_detail

}  // namespace config
