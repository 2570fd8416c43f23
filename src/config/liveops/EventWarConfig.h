#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/liveops/EventTimeInfo.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "userdata/records/ItemInfo.h"

namespace config {

// A reward of the war event unlocked by a number of war tokens.
struct EventWarReward {
    int32_t id = 0;
    int32_t token = 0;
    // An ItemType member name.
    std::string rewardType;
    int32_t value = 0;
    int32_t quantity = 0;

    static const FieldTable<EventWarReward>& JsonFields();
    // The exact member; another name throws core::FormatError.
    userdata::ItemType GetItemType() const;
    // An unknown kind is logged and gives Invalid.
    userdata::ItemInfo ParseToItemInfo() const;
    static bool Comparer(const EventWarReward& a, const EventWarReward& b) { return a.token < b.token; }
};

// The war event: its window and id ("war") and its reward track, keyed
// "_<id>". The login calendar and the token shop open and close with it.
class EventWarConfig : public IConfig {
public:
    OrderedMap<EventWarInfo> time;
    OrderedMap<EventWarReward> rewards;

    EventWarConfig();
    ~EventWarConfig() override;

    static const TableType& Type();
    static const FieldTable<EventWarConfig>& JsonFields();

    // Null without a "war" row.
    const EventWarInfo* GetTimeInfo() const { return time.Find("war"); }
    int32_t GetWarRewardCount() const { return static_cast<int32_t>(rewards.Count()); }
    const EventWarReward* GetWarReward(int32_t id) const { return rewards.Find("_" + std::to_string(id)); }
    // By tokens (stable).
    std::vector<EventWarReward> GetListWarRewards() const;
};

}  // namespace config
