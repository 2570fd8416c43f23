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

// A tutorial group and the ids linking it to its prepared and reward items.
struct TutorialStepInfo {
    int32_t tutorialGroup = 0;
    int32_t prepareItemId = 0;
    int32_t rewardItemId = 0;

    static const FieldTable<TutorialStepInfo>& JsonFields();
};

// An item handed over once when a group is prepared.
struct TutorialStepPreparedata {
    int32_t prepareItemId = 0;
    // The configuration id of the item, or the amount of a currency.
    int32_t value = 0;
    // An ItemType member name.
    std::string type;

    static const FieldTable<TutorialStepPreparedata>& JsonFields();
    // Quantity 1; a kind that names no member is logged and gives Invalid.
    userdata::ItemInfo GetItemInfo() const;
};

// An item granted when a group is completed.
struct TutorialStepRewardInfo {
    int32_t rewardItemId = 0;
    int32_t value = 0;
    // An ItemType member name.
    std::string type;

    static const FieldTable<TutorialStepRewardInfo>& JsonFields();
    // Quantity 1; a kind that names no member is logged and gives Invalid.
    userdata::ItemInfo GetItemInfo() const;
};

// The items of each tutorial group: handed over when it is prepared and
// granted when it is completed.
class TutorialRewardConfig : public IConfig {
public:
    OrderedMap<TutorialStepInfo> group;
    OrderedMap<TutorialStepPreparedata> prepareItems;
    OrderedMap<TutorialStepRewardInfo> rewardItems;

    TutorialRewardConfig();
    ~TutorialRewardConfig() override;

    static const TableType& Type();
    static const FieldTable<TutorialRewardConfig>& JsonFields();

    // Builds each group's lists, leaving out items of an unknown kind; a
    // group given twice throws ConfigDataError.
    void OnMapValue(const std::string& content) override;

    // The group's items (the table's own list), or an empty list.
    const std::vector<userdata::ItemInfo>& GetPrepareItemInfos(int32_t tutorialGroupId) const;
    const std::vector<userdata::ItemInfo>& GetRewardInfo(int32_t tutorialGroupId) const;

private:
    std::map<int32_t, std::vector<userdata::ItemInfo>> prepare_;
    std::map<int32_t, std::vector<userdata::ItemInfo>> reward_;
};

}  // namespace config
