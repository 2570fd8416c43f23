#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/liveops/QuestRules.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "userdata/records/ItemInfo.h"

namespace config {

// A daily quest.
struct QuestItem {
    int32_t id = 0;
    std::string localizationName;
    std::string localizationDescription;
    // Its progress rules (QuestRules.h); absent is refused by the post-load
    // step, empty is allowed.
    std::optional<std::vector<std::string>> properties;
    // An ItemType member name.
    std::string rewardType;
    // May be drawn at random.
    bool enable = false;
    // Given every day, ahead of the random draw.
    bool notRandom = false;
    int32_t order = 0;
    int32_t rewardValue = 0;

    // Built by ParsePropertiesString, one element per properties string.
    std::vector<int32_t> PropertyIds;
    std::vector<PropertyItem> PropertyItems;
    std::string icon = "icon_dailyQuest";

    static const FieldTable<QuestItem>& JsonFields();

    // Throws as ParsePropertiesStrings does.
    void ParsePropertiesString();
    // The exact ItemType member; another name throws core::FormatError.
    userdata::ItemType RewardType() const;
    // Quantity 1.
    userdata::ItemInfo GetReward() const;
};

// A master quest: the frame of a day's set of quests, time-based when it has
// a window of "d/M/yyyy" dates.
struct MasterQuestItem {
    int32_t id = 0;
    int32_t questCount = 0;
    std::string rewardType;
    int32_t rewardValue = 0;
    std::string from;
    std::string to;
    std::string icon = "icon_masterQuest";

    static const FieldTable<MasterQuestItem>& JsonFields();

    int32_t QuestCount() const { return questCount; }
    userdata::ItemType RewardType() const;
    userdata::ItemInfo GetReward() const;
    bool IsTimeBased() const { return !from.empty(); }
    // From the start of the `from` day up to the first instant of the `to`
    // day, against the UTC clock; false when a date does not read (logged).
    bool IsTimeValid() const;
};

// The daily quests, the master quests and the metrics of their rules.
class DailyQuestConfig : public IConfig {
public:
    OrderedMap<QuestItem> quests;
    OrderedMap<MasterQuestItem> masterQuests;
    // The rules: rows of the text stay unless a quest's rule replaces them.
    OrderedMap<PropertyItem> properties;
    OrderedMap<MetricItem> metrics;

    DailyQuestConfig();
    ~DailyQuestConfig() override;

    static const TableType& Type();
    static const FieldTable<DailyQuestConfig>& JsonFields();

    // Parses every quest's rules into `properties` (a quest keeps the rule of
    // its last string) and the metrics of their groups; picks the time-based
    // master quests and those whose window holds now.
    void OnMapValue(const std::string& content) override;

    std::vector<QuestItem> ListAllQuests() const;
    std::vector<PropertyItem> ListAllProperties() const;
    std::vector<MetricItem> ListAllMetrics() const;
    std::vector<MasterQuestItem> ListAllMasterQuests() const;
    const std::vector<MasterQuestItem>& ListAllTimeBasedMasterQuests() const { return timeBased_; }
    // Judged when the table was built.
    const std::vector<MasterQuestItem>& ListAllValidTimeBasedMasterQuests() const { return validTimeBased_; }
    // The quests of the ids found, in the ids' order.
    std::vector<QuestItem> GetAllDailyQuest(const std::vector<int32_t>& questId) const;
    // A missing id throws MissingKeyError.
    const QuestItem& GetDailyQuest(int32_t questId) const;
    const MasterQuestItem& GetMasterQuestItem(int32_t masterQuestId) const;
    const PropertyItem& GetDailyQuestPropertyItem(int32_t propertyId) const;

    static bool Comparer(const QuestItem& a, const QuestItem& b) { return a.order < b.order; }

private:
    std::vector<MasterQuestItem> timeBased_;
    std::vector<MasterQuestItem> validTimeBased_;
};

}  // namespace config
