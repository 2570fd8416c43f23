/*
 * Turns the campaign tables into quests that can be looked up by day, by metric and by property
 * id. After the rows are mapped, OnMapValue parses the property and reward texts of day and master
 * quests, then builds the indexes the getters read. Those indexes point at rows inside the
 * config's own tables, so the tables must stay unchanged afterwards. Queries by day or metric
 * before that step find nothing.
 */
#include "config/liveops/CampaignConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/liveops/QuestMetricIndex.h"
#include "config/liveops/RowLists.h"
#include "config/registry/ConfigDataError.h"
#include "config/registry/MakeTableType.h"
#include "core/Errors.h"
#include "helpers/EnumParseUtils.h"
#include "platform/json/Mapper.h"

namespace config {

using row_lists::RowsOf;

const FieldTable<CampaignQuestItem>& CampaignQuestItem::JsonFields() {
    using S = CampaignQuestItem;
    static const auto fields = FieldTable<S>("CampaignQuestItem")
                                   .Field("id", &S::id)
                                   .Field("day", &S::day)
                                   .Field("order", &S::order)
                                   .Field("enable", &S::enable)
                                   .Field("name", &S::name)
                                   .Field("icon", &S::icon)
                                   .Field("localizationName", &S::localizationName)
                                   .Field("localizationDesc", &S::localizationDesc)
                                   .Field("properties", &S::properties)
                                   .Field("rewardType", &S::rewardType)
                                   .Field("rewardValue", &S::rewardValue)
                                   .Field("rewardQuantity", &S::rewardQuantity)
                                   .Field("offset", &S::offset)
                                   .Field("scale", &S::scale);
    return fields;
}

void CampaignQuestItem::ParsePropertiesString() {
    auto rules = ParsePropertiesStrings(id, properties);
    // Both lists are replaced as a whole, so parsing again does not pile up rules.
    PropertyIds = std::move(rules.PropertyIds);
    PropertyItems = std::move(rules.PropertyItems);
}

void CampaignQuestItem::ParseRewards() {
    // The three lists are parallel columns: entry i of each describes reward i. An absent list
    // throws, whereas an empty one is accepted and yields no rewards.
    if (!rewardType || !rewardValue || !rewardQuantity) {
        throw core::NullReferenceError(fmt::format("The rewards of campaign quest {0} are null", id));
    }
    RewardItems.clear();
    // The shortest list decides the count. Three types, three values and two quantities give two
    // rewards, and the third type is ignored.
    const size_t count = std::min({rewardType->size(), rewardValue->size(), rewardQuantity->size()});
    for (size_t i = 0; i < count; ++i) {
        // An unknown type name throws with the rewards before it already stored.
        const auto type = helpers::EnumParseUtils::ParseStrict<userdata::ItemType>((*rewardType)[i]);
        RewardItems.push_back(ParseItemInfo2(type, (*rewardValue)[i], (*rewardQuantity)[i]));
    }
}

const FieldTable<CampaignMetricItem>& CampaignMetricItem::JsonFields() {
    using S = CampaignMetricItem;
    // Extends the base metric's columns with lifetime, so a column added to MetricItem is read
    // here as well.
    static const auto fields =
        FieldTable<S>("MetricItem").Members(MetricItem::JsonFields()).Field("lifetime", &S::lifetime);
    return fields;
}

const FieldTable<CampaignConstants>& CampaignConstants::JsonFields() {
    static const auto fields =
        FieldTable<CampaignConstants>("Constants").Field("durationByDay", &CampaignConstants::durationByDay);
    return fields;
}

CampaignConfig::CampaignConfig() = default;
CampaignConfig::~CampaignConfig() = default;

const TableType& CampaignConfig::Type() {
    static const TableType type = MakeTableType<CampaignConfig>("CampaignConfig");
    return type;
}

const FieldTable<CampaignConfig>& CampaignConfig::JsonFields() {
    using S = CampaignConfig;
    static const auto fields = FieldTable<S>("CampaignConfig")
                                   .Field("constants", &S::constants)
                                   .Field("masterQuests", &S::masterQuests)
                                   .Field("quests", &S::quests)
                                   .Field("metrics", &S::metrics);
    return fields;
}

void CampaignConfig::MapQuestData(CampaignQuestItem& questItem) {
    // Must come before the loop below, which walks the PropertyItems filled here.
    questItem.ParsePropertiesString();
    questItem.ParseRewards();
    for (const auto& rule : questItem.PropertyItems) {
        const std::string key = std::to_string(rule.id);
        // Day and master quests share this one table, so a rule id must be unique across both. If
        // a day quest and a master quest both carry rule 12, the second throws with key 12.
        if (!properties_.TryAdd(key, rule)) {
            throw ConfigDataError(fmt::format("An item with the same key has already been added. Key: {0}", key));
        }
        AddRuleToMetrics(metrics, rule);
    }
}

// Meant to run once per config: properties_ and byDay_ are added to without being cleared, so a
// second run would meet its own rule ids and throw.
void CampaignConfig::OnMapValue(const std::string&) {
    std::vector<const CampaignQuestItem*> questsThenMasters;
    for (auto&& [key, quest] : quests) {
        MapQuestData(quest);
        // Stores the address of the row in the table, not of a copy. Only day quests enter byDay_
        // and raise latestDay_; masters belong to no day list.
        byDay_[quest.day].push_back(&quest);
        latestDay_ = std::max(latestDay_, quest.day);
        questsThenMasters.push_back(&quest);
    }
    for (auto&& [key, master] : masterQuests) {
        MapQuestData(master);
        questsThenMasters.push_back(&master);
    }
    // Has to wait for both loops, since MapQuestData is still adding rules to the metrics until
    // then. Day quests are handed over ahead of masters.
    byMetric_ = BuildQuestMetricIndex<CampaignQuestItem>(metrics, questsThenMasters);
}

namespace {

using QuestList = std::vector<const CampaignQuestItem*>;

QuestList RowPointers(const OrderedMap<CampaignQuestItem>& rows) {
    QuestList list;
    for (const auto& [key, row] : rows) list.push_back(&row);
    return list;
}

// Takes the list by value, so sorting leaves the stored byDay_ lists in table order. The stable
// sort keeps table order between quests that Comparer ranks equal.
QuestList SortedByOrder(QuestList list) {
    std::stable_sort(list.begin(), list.end(), [](const CampaignQuestItem* a, const CampaignQuestItem* b) {
        return CampaignConfig::Comparer(*a, *b);
    });
    return list;
}

}  // namespace

QuestList CampaignConfig::GetDayQuests() const { return RowPointers(quests); }

QuestList CampaignConfig::GetQuestsByDay(int32_t day) const {
    const auto found = byDay_.find(day);
    // A day without quests gives an empty list, not an error.
    return found == byDay_.end() ? QuestList{} : SortedByOrder(found->second);
}

QuestList CampaignConfig::GetMasterQuests() const { return SortedByOrder(RowPointers(masterQuests)); }

// Masters come first, then day quests, each group in table order and unsorted; rows are listed
// whatever their enable value.
QuestList CampaignConfig::GetAllQuests() const {
    auto all = RowPointers(masterQuests);
    const auto dayQuests = RowPointers(quests);
    all.insert(all.end(), dayQuests.begin(), dayQuests.end());
    return all;
}

std::vector<CampaignMetricItem> CampaignConfig::GetAllMetrics() const { return RowsOf(metrics); }
std::vector<PropertyItem> CampaignConfig::GetAllProperties() const { return RowsOf(properties_); }

const PropertyItem& CampaignConfig::GetPropertyItem(int32_t propertyId) const {
    // The key must be built the same way as in MapQuestData, as the plain decimal text of the id.
    return At(properties_, std::to_string(propertyId));
}

const std::vector<const CampaignQuestItem*>& CampaignConfig::GetQuestWithMetric(int32_t metricId) const {
    // A shared empty list lets an unknown metric return a reference that stays valid after the
    // call.
    static const QuestList none;
    const auto found = byMetric_.find(metricId);
    return found == byMetric_.end() ? none : found->second;
}

// The constants arrive as a keyed table, of which the row under "0" is the one used.
const CampaignConstants& CampaignConfig::GetConstants() const { return At(constants, "0"); }

}  // namespace config
