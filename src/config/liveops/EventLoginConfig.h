#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/liveops/EventTimeInfo.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "userdata/records/ItemInfo.h"

namespace config {

// A day of the event login calendar.
struct EventLoginReward {
    int32_t day = 0;
    // An ItemType member name.
    std::string rewardType;
    bool highlight = false;
    // The reward's value or configuration id.
    int32_t value = 0;
    int32_t quantity = 0;

    static const FieldTable<EventLoginReward>& JsonFields();
    // The exact member; another name throws core::FormatError.
    userdata::ItemType GetItemType() const;
    // An unknown kind is logged and gives Invalid.
    userdata::ItemInfo ParseToItemInfo() const;
    static bool Comparer(const EventLoginReward& a, const EventLoginReward& b) { return a.day < b.day; }
};

// The event login calendar: its window ("login") and a reward per day, keyed
// "_<id>".
class EventLoginConfig : public IConfig {
public:
    OrderedMap<EventTimeInfo> time;
    OrderedMap<EventLoginReward> rewards;

    EventLoginConfig();
    ~EventLoginConfig() override;

    static const TableType& Type();
    static const FieldTable<EventLoginConfig>& JsonFields();

    // Null without a "login" row.
    const EventTimeInfo* GetTimeInfo() const { return time.Find("login"); }
    int32_t GetLoginRewardCount() const { return static_cast<int32_t>(rewards.Count()); }
    // By day (stable).
    std::vector<EventLoginReward> GetListRewards() const;
    // The first of the sorted rewards of that day, or none.
    std::optional<EventLoginReward> GetLoginReward(int32_t day) const;
    const EventLoginReward* GetRewardById(int32_t id) const;
};

}  // namespace config
