#pragma once

#include <string>
#include <string_view>

#include "platform/json/JsonFwd.h"

namespace config {

// Helpers the tables share.
class ConfigUtils {
public:
    // The part of an AI tag before its first "_"; the whole tag when it has
    // none; "" for an empty tag.
    static std::string GetCategoryFromAITag(std::string_view aitag);

    // Builds one record of a spreadsheet-shaped part from one JSON object
    // node of the re-read text: for each key, in order, the member of that
    // name (keys without one are skipped); a text member takes the value's
    // text, a double a number, an integer member a whole number or a real
    // truncated toward zero. A numeric member given anything but a number
    // fails with a FieldReadError naming the key, which ends the caller's
    // post-load step. Defined in "config/registry/ConfigUtilsMapData.h".
    template <class T>
    static T MapData(const platform::json::Json& data);
};

}  // namespace config
