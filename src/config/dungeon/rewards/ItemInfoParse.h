#pragma once

#include <cstdint>
#include <string_view>

#include "userdata/records/ItemInfo.h"

namespace config {

// A reward descriptor of a kind with its value (a configuration id or an
// amount) and quantity.
userdata::ItemInfo ParseItemInfo2(userdata::ItemType type, int32_t value, int32_t quantity);
// The same with the kind as a member name, exactly; a text that names no
// kind is logged as "parse item type error: " and the text, and gives the
// kind Invalid. Never throws.
userdata::ItemInfo ParseItemInfo2(std::string_view typeName, int32_t value, int32_t quantity);

}  // namespace config
