#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "userdata/records/ItemInfo.h"

namespace config {

// The gift of one login day.
struct DailyLoginGift {
    int32_t day = 0;
    // An ItemType member name.
    std::string rewardType;
    // The reward's value or configuration id.
    int32_t configId = 0;
    int32_t quantity = 0;

    static const FieldTable<DailyLoginGift>& JsonFields();
    // The exact member; another name throws core::FormatError.
    userdata::ItemType GetItemType() const;
    // An unknown kind is logged and gives Invalid.
    userdata::ItemInfo ParseToItemInfo() const;
};

// The reward of the daily reward screen for a number of videos watched.
struct DailyRewardInfo {
    int32_t watchCount = 0;
    std::string rewardType;
    int32_t configId = 0;
    int32_t quantity = 0;

    static const FieldTable<DailyRewardInfo>& JsonFields();
    userdata::ItemType GetItemType() const;
    userdata::ItemInfo ParseToItemInfo() const;
};

// The daily login gifts by hero level ("lv1" and further "lv<level>" sheets)
// and the daily reward screen's rewards.
class DailyLoginConfig : public IConfig {
public:
    OrderedMap<DailyLoginGift> lv1;
    OrderedMap<DailyRewardInfo> dailyReward;

    DailyLoginConfig();
    ~DailyLoginConfig() override;

    static const TableType& Type();
    static const FieldTable<DailyLoginConfig>& JsonFields();

    // Level 0 holds `lv1`; every "lv<level>" sheet (lv1 included) its level,
    // each sorted by day. A sheet whose level does not read is logged as
    // "Sheet invalid: <key>" and skipped; a level given twice throws
    // ConfigDataError.
    void OnMapValue(const std::string& content) override;

    // The gifts of the greatest level not above the hero's (level 0 below
    // every sheet); the table's own list.
    const std::vector<DailyLoginGift>& GetDailyLoginGifts(int32_t characterLv) const;
    const std::vector<DailyRewardInfo>& GetDailyRewardInfos() const { return rewards_; }
    // Every level's gifts.
    const std::map<int32_t, std::vector<DailyLoginGift>>& GetLevels() const { return levels_; }

    static bool CompareDailyLoginGift(const DailyLoginGift& a, const DailyLoginGift& b) { return a.day < b.day; }

private:
    std::map<int32_t, std::vector<DailyLoginGift>> levels_;
    std::vector<DailyRewardInfo> rewards_;
};

}  // namespace config
