/*
 * Builds reward descriptors from a kind, a number and a quantity; the overload taking a name
 * resolves it and hands over to the one taking the enum value.
 */
#include "config/economy/rewards/ItemInfoUtils.h"

#include <string>

#include "core/DLog.h"
#include "helpers/EnumNames.h"

namespace config {

userdata::ItemInfo ParseItemInfo2(userdata::ItemType type, int32_t value, int32_t quantity) {
    userdata::ItemInfo item;
    item.type = type;
    item.value = value;
    item.quantity = quantity;
    return item;
}

userdata::ItemInfo ParseItemInfo2(std::string_view typeName, int32_t value, int32_t quantity) {
    const auto type = helpers::EnumValueOf<userdata::ItemType>(typeName);
    // Logs without returning, so the value and quantity still reach the descriptor.
    if (!type) core::DLog::LogError("parse item type error: " + std::string(typeName));
    return ParseItemInfo2(type.value_or(userdata::ItemType::Invalid), value, quantity);
}

}  // namespace config
