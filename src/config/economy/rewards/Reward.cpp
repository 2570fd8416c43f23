/*
 * Binds the JSON fields of a reward row to its members and converts the stored type name on
 * request.
 */
#include "config/economy/rewards/Reward.h"

#include "helpers/EnumParseUtils.h"
#include "platform/json/Mapper.h"

namespace config {

const FieldTable<Reward>& Reward::JsonFields() {
    // Built once, on the first call; later calls share the same table.
    static const auto fields = FieldTable<Reward>("Reward")
                                   .Field("rewardId", &Reward::rewardId)
                                   .Field("itemType", &Reward::itemType)
                                   .Field("itemId", &Reward::itemId)
                                   .Field("quantity", &Reward::quantity);
    return fields;
}

userdata::ItemType Reward::ItemTypeValue() const {
    return helpers::EnumParseUtils::ParseStrict<userdata::ItemType>(itemType);
}

}  // namespace config
