/*
 * Reads the event login calendar and finds its rewards by day or by row key. The two lookups are
 * independent: GetLoginReward searches the sorted list for a matching day, while GetRewardById
 * goes straight to the map key. Reward kinds stay as text in the row and are parsed each time an
 * item or type is asked for.
 */
#include "config/liveops/EventLoginConfig.h"

#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/liveops/RowLists.h"
#include "config/registry/MakeTableType.h"
#include "helpers/EnumParseUtils.h"
#include "platform/json/Mapper.h"

namespace config {

const FieldTable<EventLoginReward>& EventLoginReward::JsonFields() {
    using S = EventLoginReward;
    static const auto fields = FieldTable<S>("EventLoginReward")
                                   .Field("day", &S::day)
                                   .Field("rewardType", &S::rewardType)
                                   .Field("highlight", &S::highlight)
                                   .Field("value", &S::value)
                                   .Field("quantity", &S::quantity);
    return fields;
}

userdata::ItemType EventLoginReward::GetItemType() const {
    return helpers::EnumParseUtils::ParseStrict<userdata::ItemType>(rewardType);
}

// Passes the raw text on instead of calling GetItemType, which would throw on an unknown kind.
userdata::ItemInfo EventLoginReward::ParseToItemInfo() const { return ParseItemInfo2(rewardType, value, quantity); }

EventLoginConfig::EventLoginConfig() = default;
EventLoginConfig::~EventLoginConfig() = default;

const TableType& EventLoginConfig::Type() {
    static const TableType type = MakeTableType<EventLoginConfig>("EventLoginConfig");
    return type;
}

const FieldTable<EventLoginConfig>& EventLoginConfig::JsonFields() {
    using S = EventLoginConfig;
    static const auto fields =
        FieldTable<S>("EventLoginConfig").Field("time", &S::time).Field("rewards", &S::rewards);
    return fields;
}

std::vector<EventLoginReward> EventLoginConfig::GetListRewards() const {
    return row_lists::SortedRowsOf(rewards, &EventLoginReward::Comparer);
}

std::optional<EventLoginReward> EventLoginConfig::GetLoginReward(int32_t day) const {
    for (const auto& reward : GetListRewards()) {
        // The sorted list is a temporary that ends with the loop, so the row is returned by value;
        // a pointer to it would dangle.
        if (reward.day == day) return reward;
    }
    return std::nullopt;
}

// Id 7 looks up the key "_7", whatever day that row holds.
const EventLoginReward* EventLoginConfig::GetRewardById(int32_t id) const { return rewards.Find("_" + std::to_string(id)); }

}  // namespace config
