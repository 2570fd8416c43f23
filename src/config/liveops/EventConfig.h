#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "av/EventCode.h"
#include "config/enums/ShopEnums.h"
#include "config/liveops/DailyQuestConfig.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "config/shop/IProductInfo.h"
#include "userdata/records/ItemInfo.h"

namespace config {

// The switch of a named event.
struct EventInfo {
    // An EventCode member name.
    std::string eventCode;
    bool isEnable = false;
    int32_t currentId = 0;

    static const FieldTable<EventInfo>& JsonFields();
};

// A pack sold for a currency during the request event.
struct DoravRequestPackInfo : IProductInfo {
    std::string goodName;
    // An ItemType member name.
    std::string itemType;
    int32_t itemValue = 0;
    int32_t itemQuantity = 0;
    // How many times it can be bought in one event.
    int32_t buyCount = 0;

    static const FieldTable<DoravRequestPackInfo>& JsonFields();
    // An unknown kind is logged and gives Invalid.
    userdata::ItemInfo GetItemInfo() const;
    // The exact members; another name throws core::FormatError.
    userdata::ItemType ItemType() const;
    config::Currency Currency() const;
};

// A spending milestone: the total to spend during the event.
struct MoreThanCrystalInfo {
    int32_t productId = 0;
    int32_t price = 0;
    // Text key of a format whose {0} is the price.
    std::string name;

    static const FieldTable<MoreThanCrystalInfo>& JsonFields();
};

// A reward of a spending milestone.
struct MoreThanCrystalReward {
    // The milestone's id.
    int32_t productId = 0;
    int32_t orderBy = 0;
    std::string goodName;
    std::string itemType;
    int32_t itemValue = 0;
    int32_t itemQuantity = 0;

    static const FieldTable<MoreThanCrystalReward>& JsonFields();
    userdata::ItemInfo GetItemInfo() const;
    userdata::ItemType ItemType() const;
};

// The event switches, the request event (quests, metrics, packs) and the
// crystal- and soul-spending events.
class EventConfig : public IConfig {
public:
    OrderedMap<EventInfo> events;
    OrderedMap<QuestItem> doravRequestQuests;
    OrderedMap<MetricItem> doravRequestMetrics;
    OrderedMap<DoravRequestPackInfo> doravRequestPacks;
    OrderedMap<MoreThanCrystalInfo> moreThanCrystalInfos;
    OrderedMap<MoreThanCrystalReward> moreThanCrystalRewards;
    OrderedMap<MoreThanCrystalInfo> moreThanSoulInfos;
    OrderedMap<MoreThanCrystalReward> moreThanSoulRewards;

    EventConfig();
    ~EventConfig() override;

    static const TableType& Type();
    static const FieldTable<EventConfig>& JsonFields();

    // Parses the request quests' rules into the request metrics of their
    // groups and lists every dictionary in text order.
    void OnMapValue(const std::string& content) override;

    const std::vector<QuestItem>& GetDoravRequestQuestInfos() const { return requestQuests_; }
    const std::vector<MetricItem>& GetDoravRequestMetricItems() const { return requestMetrics_; }
    const std::vector<DoravRequestPackInfo>& GetDoravRequestPackInfos() const { return requestPacks_; }
    const std::vector<MoreThanCrystalInfo>& GetMoreThanCrystalInfo() const { return crystalInfos_; }
    const std::vector<MoreThanCrystalReward>& GetMoreThanCrystalReward() const { return crystalRewards_; }
    const std::vector<MoreThanCrystalInfo>& GetMoreThanSoulInfo() const { return soulInfos_; }
    const std::vector<MoreThanCrystalReward>& GetMoreThanSoulReward() const { return soulRewards_; }

    // The first switch of the code's name; without one a disabled switch of
    // that name and id 0.
    EventInfo GetEventInfo(av::EventCode code) const;
    bool IsEnableEvent(av::EventCode code) const { return GetEventInfo(code).isEnable; }

private:
    std::vector<QuestItem> requestQuests_;
    std::vector<MetricItem> requestMetrics_;
    std::vector<DoravRequestPackInfo> requestPacks_;
    std::vector<MoreThanCrystalInfo> crystalInfos_;
    std::vector<MoreThanCrystalReward> crystalRewards_;
    std::vector<MoreThanCrystalInfo> soulInfos_;
    std::vector<MoreThanCrystalReward> soulRewards_;
};

}  // namespace config
