#pragma once

#include <cstdint>
#include <string_view>

#include "userdata/records/ItemInfo.h"

namespace config {

// A new reward descriptor of that kind, configuration id or amount, and
// quantity.
userdata::ItemInfo ParseItemInfo2(userdata::ItemType type, int32_t value, int32_t quantity);
// The kind given by its exact ItemType member name; a name that names none
// is logged as "parse item type error: " and the text, and gives the kind
// Invalid. Never throws.
userdata::ItemInfo ParseItemInfo2(std::string_view typeName, int32_t value, int32_t quantity);

}  // namespace config
