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
#include "userdata/records/ItemInfo.h"

namespace config {

// An achievement: its texts, icon, order, reward and progress rules.
struct AchievementItem {
    int32_t id = 0;
    std::string name;
    std::string explaination;
    std::string localizationName;
    std::string localizationDescription;
    // Its progress rules (QuestRules.h); absent is refused by the post-load
    // step, empty is allowed.
    std::optional<std::vector<std::string>> properties;
    // An ItemType member name.
    std::string rewardType;
    std::string icon;
    int32_t order = 0;
    int32_t rewardValue = 0;

    // Built by ParsePropertiesString, one element per properties string.
    std::vector<int32_t> PropertyIds;
    std::vector<PropertyItem> PropertyItems;

    static const FieldTable<AchievementItem>& JsonFields();

    void ParsePropertiesString();
    // The exact ItemType member; another name throws core::FormatError.
    userdata::ItemType RewardType() const;
    // Quantity 1.
    userdata::ItemInfo GetReward() const;
};

// The achievements and the metrics of their rules.
class JsonAchievementConfig : public IConfig {
public:
    OrderedMap<AchievementItem> achievements;
    // The rules: rows of the text stay unless an achievement's rule replaces
    // them.
    OrderedMap<PropertyItem> properties;
    OrderedMap<MetricItem> metrics;

    JsonAchievementConfig();
    ~JsonAchievementConfig() override;

    static const TableType& Type();
    static const FieldTable<JsonAchievementConfig>& JsonFields();

    // Parses every achievement's rules into `properties` and the metrics of
    // their groups; lists the achievements by order (stable) and by metric.
    void OnMapValue(const std::string& content) override;

    std::vector<AchievementItem> ListAllAchievements() const;
    std::vector<PropertyItem> ListAllProperties() const;
    std::vector<MetricItem> ListAllMetrics() const;
    // By `order` (stable); the table's own list, pointing into its rows.
    const std::vector<const AchievementItem*>& GetListAllAchievementItems() const { return ordered_; }
    // The achievements with a rule in the metric's group, once per rule; the
    // table's own list, or an empty one.
    const std::vector<const AchievementItem*>& GetListAchievementWithMetric(int32_t metricId) const;
    // A missing id throws MissingKeyError.
    const AchievementItem& GetAchievementItem(int32_t achievementId) const;
    const PropertyItem& GetAchievementPropertyItem(int32_t propertyId) const;

    static bool Comparer(const AchievementItem& a, const AchievementItem& b) { return a.order < b.order; }

private:
    std::vector<const AchievementItem*> ordered_;
    std::map<int32_t, std::vector<const AchievementItem*>> byMetric_;
};

}  // namespace config
