/*
 * Maps the war event's window and reward track from JSON, and gives the rewards as items or as a
 * list ordered by tokens. The reward kind stays text in the row and is parsed on demand.
 */
#include "config/liveops/EventWarConfig.h"

#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/liveops/RowLists.h"
#include "config/registry/MakeTableType.h"
#include "helpers/EnumParseUtils.h"
#include "platform/json/Mapper.h"

namespace config {

const FieldTable<EventWarReward>& EventWarReward::JsonFields() {
    using S = EventWarReward;
    static const auto fields = FieldTable<S>("EventWarReward")
                                   .Field("id", &S::id)
                                   .Field("token", &S::token)
                                   .Field("rewardType", &S::rewardType)
                                   .Field("value", &S::value)
                                   .Field("quantity", &S::quantity);
    return fields;
}

userdata::ItemType EventWarReward::GetItemType() const {
    return helpers::EnumParseUtils::ParseStrict<userdata::ItemType>(rewardType);
}

// Hands over the raw text instead of calling GetItemType(), so an unknown kind does not throw here
// as it does there.
userdata::ItemInfo EventWarReward::ParseToItemInfo() const { return ParseItemInfo2(rewardType, value, quantity); }

EventWarConfig::EventWarConfig() = default;
EventWarConfig::~EventWarConfig() = default;

const TableType& EventWarConfig::Type() {
    static const TableType type = MakeTableType<EventWarConfig>("EventWarConfig");
    return type;
}

const FieldTable<EventWarConfig>& EventWarConfig::JsonFields() {
    using S = EventWarConfig;
    static const auto fields = FieldTable<S>("EventWarConfig").Field("time", &S::time).Field("rewards", &S::rewards);
    return fields;
}

// Builds a new list of copies on each call: tokens 30, 10, 10 come out as 10, 10, 30, the two
// equal rows still in text order.
std::vector<EventWarReward> EventWarConfig::GetListWarRewards() const {
    return row_lists::SortedRowsOf(rewards, &EventWarReward::Comparer);
}

}  // namespace config
