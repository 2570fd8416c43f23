/*
 * Maps the achievements, expands each one's rule text into property items, and derives from them
 * the property and metric dictionaries, a sorted list and an index from metric to achievements.
 * All of this happens in OnMapValue, which needs the achievements mapped first. The sorted list
 * and the index hold pointers into the achievements dictionary, so they must be rebuilt when its
 * rows change.
 */
#include "config/liveops/JsonAchievementConfig.h"

#include <algorithm>

#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/liveops/QuestMetricIndex.h"
#include "config/liveops/RowLists.h"
#include "config/registry/MakeTableType.h"
#include "helpers/EnumParseUtils.h"
#include "platform/json/Mapper.h"

namespace config {

using row_lists::RowsOf;

const FieldTable<AchievementItem>& AchievementItem::JsonFields() {
    using S = AchievementItem;
    static const auto fields = FieldTable<S>("AchievementItem")
                                   .Field("id", &S::id)
                                   .Field("name", &S::name)
                                   .Field("explaination", &S::explaination)
                                   .Field("localizationName", &S::localizationName)
                                   .Field("localizationDescription", &S::localizationDescription)
                                   .Field("properties", &S::properties)
                                   .Field("rewardType", &S::rewardType)
                                   .Field("icon", &S::icon)
                                   .Field("order", &S::order)
                                   .Field("rewardValue", &S::rewardValue);
    return fields;
}

// Replaces both lists instead of appending, so parsing again leaves no duplicates.
void AchievementItem::ParsePropertiesString() {
    auto rules = ParsePropertiesStrings(id, properties);
    PropertyIds = std::move(rules.PropertyIds);
    PropertyItems = std::move(rules.PropertyItems);
}

userdata::ItemType AchievementItem::RewardType() const {
    return helpers::EnumParseUtils::ParseStrict<userdata::ItemType>(rewardType);
}

// Goes through the strict RewardType(), so an unknown kind throws before an item is made. The
// quantity is fixed at 1; the configured number travels as the value.
userdata::ItemInfo AchievementItem::GetReward() const { return ParseItemInfo2(RewardType(), rewardValue, 1); }

JsonAchievementConfig::JsonAchievementConfig() = default;
JsonAchievementConfig::~JsonAchievementConfig() = default;

const TableType& JsonAchievementConfig::Type() {
    static const TableType type = MakeTableType<JsonAchievementConfig>("JsonAchievementConfig");
    return type;
}

const FieldTable<JsonAchievementConfig>& JsonAchievementConfig::JsonFields() {
    using S = JsonAchievementConfig;
    static const auto fields = FieldTable<S>("JsonAchievementConfig")
                                   .Field("achievements", &S::achievements)
                                   .Field("properties", &S::properties)
                                   .Field("metrics", &S::metrics);
    return fields;
}

void JsonAchievementConfig::OnMapValue(const std::string&) {
    std::vector<const AchievementItem*> inTextOrder;
    for (auto&& [key, achievement] : achievements) {
        // Must come before the loop below, which reads the PropertyItems this call fills.
        achievement.ParsePropertiesString();
        for (const auto& rule : achievement.PropertyItems) {
            // The key is the id as plain decimal text, 12 as "12", the form
            // GetAchievementPropertyItem looks up.
            properties.Set(std::to_string(rule.id), rule);
            AddRuleToMetrics(metrics, rule);
        }
        inTextOrder.push_back(&achievement);
    }
    // A copy is sorted because the metric index below takes the achievements in text order.
    ordered_ = inTextOrder;
    std::stable_sort(ordered_.begin(), ordered_.end(),
                     [](const AchievementItem* a, const AchievementItem* b) { return Comparer(*a, *b); });
    // Needs the finished metrics, so it follows the loop that adds every achievement's rules to
    // them.
    byMetric_ = BuildQuestMetricIndex<AchievementItem>(metrics, inTextOrder);
}

// This and the two lists below copy the rows on each call, so changing a result leaves the config
// as it was.
std::vector<AchievementItem> JsonAchievementConfig::ListAllAchievements() const { return RowsOf(achievements); }
std::vector<PropertyItem> JsonAchievementConfig::ListAllProperties() const { return RowsOf(properties); }
std::vector<MetricItem> JsonAchievementConfig::ListAllMetrics() const { return RowsOf(metrics); }

const std::vector<const AchievementItem*>& JsonAchievementConfig::GetListAchievementWithMetric(
    int32_t metricId) const {
    // One shared empty list, so that an unknown metric can still return a valid reference.
    static const std::vector<const AchievementItem*> none;
    const auto found = byMetric_.find(metricId);
    return found == byMetric_.end() ? none : found->second;
}

// Looks up by dictionary key, not by the row's own id field. The key is the bare number, without
// the leading underscore used for war rewards.
const AchievementItem& JsonAchievementConfig::GetAchievementItem(int32_t achievementId) const {
    return At(achievements, std::to_string(achievementId));
}

const PropertyItem& JsonAchievementConfig::GetAchievementPropertyItem(int32_t propertyId) const {
    return At(properties, std::to_string(propertyId));
}

}  // namespace config
