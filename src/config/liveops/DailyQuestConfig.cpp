/*
 * Turns the daily quest table into quests with parsed rules, metrics that know those rules, and
 * lists of time-based master quests. The mapped rows come first; OnMapValue then parses each
 * quest's property strings and feeds the results into the shared rule and metric maps. Lookups by
 * id go through the row keys as decimal text, and the List methods return copies, so changing a
 * result leaves the table alone.
 */
#include "config/liveops/DailyQuestConfig.h"

#include <string_view>

#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/liveops/RowLists.h"
#include "config/registry/MakeTableType.h"
#include "helpers/EnumParseUtils.h"
#include "helpers/TimeUtils.h"
#include "platform/json/Mapper.h"

namespace config {
namespace {

using row_lists::RowsOf;

// Matches the name strictly and throws on an unknown one; both row types below get their reward
// kind through it.
userdata::ItemType ExactItemType(std::string_view name) {
    return helpers::EnumParseUtils::ParseStrict<userdata::ItemType>(name);
}

}  // namespace

const FieldTable<QuestItem>& QuestItem::JsonFields() {
    using S = QuestItem;
    static const auto fields = FieldTable<S>("QuestItem")
                                   .Field("id", &S::id)
                                   .Field("localizationName", &S::localizationName)
                                   .Field("localizationDescription", &S::localizationDescription)
                                   .Field("properties", &S::properties)
                                   .Field("rewardType", &S::rewardType)
                                   .Field("enable", &S::enable)
                                   .Field("notRandom", &S::notRandom)
                                   .Field("order", &S::order)
                                   .Field("rewardValue", &S::rewardValue);
    return fields;
}

void QuestItem::ParsePropertiesString() {
    // Parsing into a local first means that a throw leaves both lists as they were. On success the
    // lists are replaced, not extended, so a second call does not double the rules.
    auto rules = ParsePropertiesStrings(id, properties);
    PropertyIds = std::move(rules.PropertyIds);
    PropertyItems = std::move(rules.PropertyItems);
}

userdata::ItemType QuestItem::RewardType() const { return ExactItemType(rewardType); }

// The kind is parsed before the item is built, so a bad name throws here instead of giving an
// Invalid item as the login gifts do.
userdata::ItemInfo QuestItem::GetReward() const { return ParseItemInfo2(RewardType(), rewardValue, 1); }

const FieldTable<MasterQuestItem>& MasterQuestItem::JsonFields() {
    using S = MasterQuestItem;
    static const auto fields = FieldTable<S>("MasterQuestItem")
                                   .Field("id", &S::id)
                                   .Field("questCount", &S::questCount)
                                   .Field("rewardType", &S::rewardType)
                                   .Field("rewardValue", &S::rewardValue)
                                   .Field("from", &S::from)
                                   .Field("to", &S::to);
    return fields;
}

userdata::ItemType MasterQuestItem::RewardType() const { return ExactItemType(rewardType); }

userdata::ItemInfo MasterQuestItem::GetReward() const { return ParseItemInfo2(RewardType(), rewardValue, 1); }

// Both ends are inclusive, and a date stands for the start of its day. A window from the 1st to
// the 5th therefore holds through the whole of the 4th and at midnight opening the 5th, but not a
// second later.
bool MasterQuestItem::IsTimeValid() const {
    helpers::DateTime start;
    helpers::DateTime end;
    if (!helpers::TimeUtils::ParseFromddMMyyyytoDateTime(from, start)) return false;
    if (!helpers::TimeUtils::ParseFromddMMyyyytoDateTime(to, end)) return false;
    const auto now = helpers::TimeUtils::CurrentUtcTime();
    return start <= now && now <= end;
}

DailyQuestConfig::DailyQuestConfig() = default;
DailyQuestConfig::~DailyQuestConfig() = default;

const TableType& DailyQuestConfig::Type() {
    static const TableType type = MakeTableType<DailyQuestConfig>("DailyQuestConfig");
    return type;
}

const FieldTable<DailyQuestConfig>& DailyQuestConfig::JsonFields() {
    using S = DailyQuestConfig;
    static const auto fields = FieldTable<S>("DailyQuestConfig")
                                   .Field("quests", &S::quests)
                                   .Field("masterQuests", &S::masterQuests)
                                   .Field("properties", &S::properties)
                                   .Field("metrics", &S::metrics);
    return fields;
}

// The text itself is not needed, since the work is done on rows that are already mapped. The loop
// takes quests by mutable reference because parsing stores the rules inside each row.
void DailyQuestConfig::OnMapValue(const std::string&) {
    for (auto&& [key, quest] : quests) {
        quest.ParsePropertiesString();
        for (const auto& rule : quest.PropertyItems) {
            // Keyed by the rule's own id, so a later rule with the same id replaces the earlier
            // one, including a row that came with the text. The metrics are still told of each
            // rule, replaced or not.
            properties.Set(std::to_string(rule.id), rule);
            AddRuleToMetrics(metrics, rule);
        }
    }
    for (const auto& [key, master] : masterQuests) {
        if (!master.IsTimeBased()) continue;
        timeBased_.push_back(master);
        // The clock is read during loading, so a window that opens or closes afterwards does not
        // change this list. The entry is a copy, and the master quest stays in the wider
        // time-based list either way.
        if (master.IsTimeValid()) validTimeBased_.push_back(master);
    }
}

std::vector<QuestItem> DailyQuestConfig::ListAllQuests() const { return RowsOf(quests); }
std::vector<PropertyItem> DailyQuestConfig::ListAllProperties() const { return RowsOf(properties); }
std::vector<MetricItem> DailyQuestConfig::ListAllMetrics() const { return RowsOf(metrics); }
std::vector<MasterQuestItem> DailyQuestConfig::ListAllMasterQuests() const { return RowsOf(masterQuests); }

std::vector<QuestItem> DailyQuestConfig::GetAllDailyQuest(const std::vector<int32_t>& questId) const {
    std::vector<QuestItem> found;
    // Ids without a row are skipped, so the result can be shorter than the request; an id listed
    // twice gives the quest twice. Asking for 3, 99, 3 with no row 99 returns quest 3 two times.
    for (const int32_t id : questId) {
        if (const auto* quest = quests.Find(std::to_string(id))) found.push_back(*quest);
    }
    return found;
}

// The row key is what has to match, not the quest's id field: id 7 looks for the key "7". The
// reference points into the table and must not outlive it.
const QuestItem& DailyQuestConfig::GetDailyQuest(int32_t questId) const { return At(quests, std::to_string(questId)); }

const MasterQuestItem& DailyQuestConfig::GetMasterQuestItem(int32_t masterQuestId) const {
    return At(masterQuests, std::to_string(masterQuestId));
}

const PropertyItem& DailyQuestConfig::GetDailyQuestPropertyItem(int32_t propertyId) const {
    return At(properties, std::to_string(propertyId));
}

}  // namespace config
