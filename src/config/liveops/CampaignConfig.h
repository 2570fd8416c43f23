#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/liveops/QuestRules.h"
#include "config/registry/IConfig.h"
#include "config/registry/TableMaps.h"
#include "config/registry/TableType.h"
#include "helpers/EnumNames.h"
#include "userdata/records/ItemInfo.h"

namespace config {

// How long a campaign metric's progress lasts; carried, read by nothing.
enum class LifetimeMode : int32_t { SingleDay = 0, EventTime = 1 };

constexpr auto EnumNames(LifetimeMode) {
    return helpers::MakeEnumNames<LifetimeMode>(
        "LifetimeMode", {{LifetimeMode::SingleDay, "SingleDay"}, {LifetimeMode::EventTime, "EventTime"}});
}

// A quest or master quest of the seven-day campaign.
struct CampaignQuestItem {
    int32_t id = 0;
    // The campaign day of a day quest.
    int32_t day = 0;
    int32_t order = 0;
    bool enable = false;
    std::string name;
    std::string icon;
    std::string localizationName;
    std::string localizationDesc;
    // One progress rule (QuestRules.h); absent is refused by the post-load
    // step, and so is a second rule (its id would be given twice).
    std::optional<std::vector<std::string>> properties;
    // Parallel reward arrays: ItemType member names, values, quantities.
    std::optional<std::vector<std::string>> rewardType;
    std::optional<std::vector<int32_t>> rewardValue;
    std::optional<std::vector<int32_t>> rewardQuantity;
    // Display values carried with the row.
    std::vector<float> offset;
    float scale = 0;

    // Built by the post-load step.
    std::vector<int32_t> PropertyIds;
    std::vector<PropertyItem> PropertyItems;
    std::vector<userdata::ItemInfo> RewardItems;

    static const FieldTable<CampaignQuestItem>& JsonFields();

    void ParsePropertiesString();
    // One item per index all three arrays have; an absent array throws
    // core::NullReferenceError, an unknown kind core::FormatError.
    void ParseRewards();
};

// A metric of the campaign, with how long its progress lasts.
struct CampaignMetricItem : MetricItem {
    // A LifetimeMode member.
    LifetimeMode lifetime = LifetimeMode::SingleDay;

    static const FieldTable<CampaignMetricItem>& JsonFields();
};

// The campaign's constants, under the key "0".
struct CampaignConstants {
    int32_t durationByDay = 0;

    static const FieldTable<CampaignConstants>& JsonFields();
};

// The seven-day campaign: quests by day, master quests, metrics, constants.
class CampaignConfig : public IConfig {
public:
    OrderedMap<CampaignConstants> constants;
    OrderedMap<CampaignQuestItem> masterQuests;
    OrderedMap<CampaignQuestItem> quests;
    OrderedMap<CampaignMetricItem> metrics;

    CampaignConfig();
    ~CampaignConfig() override;

    static const TableType& Type();
    static const FieldTable<CampaignConfig>& JsonFields();

    // Maps every quest, then every master quest (MapQuestData); indexes the
    // day quests by day and all quests by metric. A rule id given twice
    // throws ConfigDataError.
    void OnMapValue(const std::string& content) override;

    // The quest lists point into the table's rows (their reward items are
    // not copyable).
    std::vector<const CampaignQuestItem*> GetDayQuests() const;
    // New lists sorted by order (stable).
    std::vector<const CampaignQuestItem*> GetQuestsByDay(int32_t day) const;
    std::vector<const CampaignQuestItem*> GetMasterQuests() const;
    // The master quests, then the quests, in text order.
    std::vector<const CampaignQuestItem*> GetAllQuests() const;
    std::vector<CampaignMetricItem> GetAllMetrics() const;
    std::vector<PropertyItem> GetAllProperties() const;
    // A missing id throws MissingKeyError.
    const PropertyItem& GetPropertyItem(int32_t propertyId) const;
    // The quests with a rule in the metric's group; the table's own list,
    // or an empty one.
    const std::vector<const CampaignQuestItem*>& GetQuestWithMetric(int32_t metricId) const;
    // The greatest day of the day quests, 0 without any.
    int32_t GetLastestDay() const { return latestDay_; }
    // The row "0"; missing, it throws MissingKeyError.
    const CampaignConstants& GetConstants() const;

    // Parses the quest's rules and rewards and adds its rules to
    // `properties` and the metrics of their groups.
    void MapQuestData(CampaignQuestItem& questItem);

    static bool Comparer(const CampaignQuestItem& a, const CampaignQuestItem& b) { return a.order < b.order; }

private:
    OrderedMap<PropertyItem> properties_;
    std::map<int32_t, std::vector<const CampaignQuestItem*>> byDay_;
    std::map<int32_t, std::vector<const CampaignQuestItem*>> byMetric_;
    int32_t latestDay_ = 0;
};

}  // namespace config
