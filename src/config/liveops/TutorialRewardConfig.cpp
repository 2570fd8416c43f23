/*
 * Turns three raw JSON dictionaries into two indexes from tutorial group id to item list, one for
 * preparing and one for rewards. The field tables name the JSON keys that fill the raw rows;
 * OnMapValue then joins the rows by id and needs them filled first. The getters only look up the
 * finished indexes, so before OnMapValue has run they give empty lists.
 */
#include "config/liveops/TutorialRewardConfig.h"

#include <fmt/format.h>

#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/MakeTableType.h"

namespace config {
namespace {

const std::vector<userdata::ItemInfo>& GroupItems(const std::map<int32_t, std::vector<userdata::ItemInfo>>& index,
                                                  int32_t tutorialGroupId) {
    // Static, because the function returns a reference: an empty vector local to the call would be
    // gone before the caller could read it.
    static const std::vector<userdata::ItemInfo> none;
    const auto found = index.find(tutorialGroupId);
    // Both branches are const lvalues of one type, so the conditional yields a reference and
    // copies no list.
    return found == index.end() ? none : found->second;
}

}  // namespace

const FieldTable<TutorialStepInfo>& TutorialStepInfo::JsonFields() {
    using S = TutorialStepInfo;
    static const auto fields = FieldTable<S>("TutorialStepInfo")
                                   .Field("tutorialGroup", &S::tutorialGroup)
                                   .Field("prepareItemId", &S::prepareItemId)
                                   .Field("rewardItemId", &S::rewardItemId);
    return fields;
}

const FieldTable<TutorialStepPreparedata>& TutorialStepPreparedata::JsonFields() {
    using S = TutorialStepPreparedata;
    static const auto fields = FieldTable<S>("TutorialStepPreparedata")
                                   .Field("prepareItemId", &S::prepareItemId)
                                   .Field("value", &S::value)
                                   .Field("type", &S::type);
    return fields;
}

// The row's number goes in as the value and the quantity stays 1: a currency row of 500 passes 500
// as its value, not as a count of 500.
userdata::ItemInfo TutorialStepPreparedata::GetItemInfo() const { return ParseItemInfo2(type, value, 1); }

const FieldTable<TutorialStepRewardInfo>& TutorialStepRewardInfo::JsonFields() {
    using S = TutorialStepRewardInfo;
    static const auto fields = FieldTable<S>("TutorialStepRewardInfo")
                                   .Field("rewardItemId", &S::rewardItemId)
                                   .Field("value", &S::value)
                                   .Field("type", &S::type);
    return fields;
}

userdata::ItemInfo TutorialStepRewardInfo::GetItemInfo() const { return ParseItemInfo2(type, value, 1); }

TutorialRewardConfig::TutorialRewardConfig() = default;
TutorialRewardConfig::~TutorialRewardConfig() = default;

const TableType& TutorialRewardConfig::Type() {
    static const TableType type = MakeTableType<TutorialRewardConfig>("TutorialRewardConfig");
    return type;
}

// Only the raw dictionaries are mapped; prepare_ and reward_ have no JSON key and come from
// OnMapValue.
const FieldTable<TutorialRewardConfig>& TutorialRewardConfig::JsonFields() {
    using S = TutorialRewardConfig;
    static const auto fields = FieldTable<S>("TutorialRewardConfig")
                                   .Field("group", &S::group)
                                   .Field("prepareItems", &S::prepareItems)
                                   .Field("rewardItems", &S::rewardItems);
    return fields;
}

// Joins by id: a step with group 4, prepareItemId 7 and rewardItemId 9 collects the prepareItems
// rows of id 7 and the rewardItems rows of id 9 under key 4. The indexes are not cleared first, so
// a group left from an earlier call counts as a duplicate.
void TutorialRewardConfig::OnMapValue(const std::string&) {
    for (const auto& [key, step] : group) {
        if (prepare_.contains(step.tutorialGroup)) {
            throw ConfigDataError(
                fmt::format("An item with the same key has already been added. Key: {0}", step.tutorialGroup));
        }
        // Indexing creates both entries even when no item matches, which is what lets the test
        // above catch a repeated group that has no items.
        auto& prepared = prepare_[step.tutorialGroup];
        auto& rewarded = reward_[step.tutorialGroup];
        for (const auto& [itemKey, item] : prepareItems) {
            if (item.prepareItemId != step.prepareItemId) continue;
            auto info = item.GetItemInfo();
            if (info.type != userdata::ItemType::Invalid) prepared.push_back(std::move(info));
        }
        for (const auto& [itemKey, item] : rewardItems) {
            if (item.rewardItemId != step.rewardItemId) continue;
            auto info = item.GetItemInfo();
            if (info.type != userdata::ItemType::Invalid) rewarded.push_back(std::move(info));
        }
    }
}

// An unknown group and a group without items look the same to the caller: both give an empty list.
const std::vector<userdata::ItemInfo>& TutorialRewardConfig::GetPrepareItemInfos(int32_t tutorialGroupId) const {
    return GroupItems(prepare_, tutorialGroupId);
}

const std::vector<userdata::ItemInfo>& TutorialRewardConfig::GetRewardInfo(int32_t tutorialGroupId) const {
    return GroupItems(reward_, tutorialGroupId);
}

}  // namespace config
