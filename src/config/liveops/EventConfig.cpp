/*
 * Maps the event switches, the request quests with their metrics and packs, and the crystal and
 * soul offers with their rewards. OnMapValue parses the quests' rules, passes them to the metrics
 * and then copies the mapped rows into plain lists. Event switches are not copied; GetEventInfo
 * searches their rows on each call. Reward kinds and currencies stay text in the rows and are
 * converted by the accessors.
 */
#include "config/liveops/EventConfig.h"

#include "config/economy/rewards/ItemInfoUtils.h"
#include "config/liveops/RowLists.h"
#include "config/registry/MakeTableType.h"
#include "config/shop/ShopUtils.h"
#include "helpers/EnumNames.h"
#include "helpers/EnumParseUtils.h"
#include "platform/json/Mapper.h"

namespace config {

using row_lists::RowsOf;

// The event code is kept as text, so a row naming a code unknown to the enum still loads;
// GetEventInfo simply never matches it.
const FieldTable<EventInfo>& EventInfo::JsonFields() {
    using S = EventInfo;
    static const auto fields = FieldTable<S>("EventInfo")
                                   .Field("eventCode", &S::eventCode)
                                   .Field("isEnable", &S::isEnable)
                                   .Field("currentId", &S::currentId);
    return fields;
}

const FieldTable<DoravRequestPackInfo>& DoravRequestPackInfo::JsonFields() {
    using S = DoravRequestPackInfo;
    static const auto fields = FieldTable<S>("DoravRequestPackInfo")
                                   .Field("productId", &S::productId)
                                   .Field("goodName", &S::goodName)
                                   .Field("itemType", &S::itemType)
                                   .Field("itemValue", &S::itemValue)
                                   .Field("itemQuantity", &S::itemQuantity)
                                   .Field("buyCount", &S::buyCount)
                                   .Field("currency", &S::currency)
                                   .Field("price", &S::price)
                                   .Field("sku", &S::sku)
                                   .Field("name", &S::name)
                                   .Field("icon", &S::icon)
                                   .Field("sale", &S::sale)
                                   .Field("enable", &S::enable);
    return fields;
}

// Hands over the kind as text together with value and quantity, so an unknown kind gives an
// Invalid item instead of an exception. Code that must notice a bad row can call ItemType, which
// throws.
userdata::ItemInfo DoravRequestPackInfo::GetItemInfo() const { return ParseItemInfo2(itemType, itemValue, itemQuantity); }

userdata::ItemType DoravRequestPackInfo::ItemType() const {
    return helpers::EnumParseUtils::ParseStrict<userdata::ItemType>(itemType);
}

// Converts the row's currency text on each call through the shop's own helper, so packs read
// currency names by the same rule as other users of that helper.
Currency DoravRequestPackInfo::Currency() const { return ShopUtils::GetCurrency(currency); }

const FieldTable<MoreThanCrystalInfo>& MoreThanCrystalInfo::JsonFields() {
    using S = MoreThanCrystalInfo;
    static const auto fields = FieldTable<S>("MoreThanCrystalInfo")
                                   .Field("productId", &S::productId)
                                   .Field("price", &S::price)
                                   .Field("name", &S::name);
    return fields;
}

const FieldTable<MoreThanCrystalReward>& MoreThanCrystalReward::JsonFields() {
    using S = MoreThanCrystalReward;
    static const auto fields = FieldTable<S>("MoreThanCrystalReward")
                                   .Field("productId", &S::productId)
                                   .Field("orderBy", &S::orderBy)
                                   .Field("goodName", &S::goodName)
                                   .Field("itemType", &S::itemType)
                                   .Field("itemValue", &S::itemValue)
                                   .Field("itemQuantity", &S::itemQuantity);
    return fields;
}

// Follows the same lenient path as the request packs: an unknown kind comes back as an Invalid
// item, which the caller has to expect.
userdata::ItemInfo MoreThanCrystalReward::GetItemInfo() const {
    return ParseItemInfo2(itemType, itemValue, itemQuantity);
}

// The strict counterpart of GetItemInfo, which throws on a name that is not an exact member.
userdata::ItemType MoreThanCrystalReward::ItemType() const {
    return helpers::EnumParseUtils::ParseStrict<userdata::ItemType>(itemType);
}

EventConfig::EventConfig() = default;
EventConfig::~EventConfig() = default;

const TableType& EventConfig::Type() {
    static const TableType type = MakeTableType<EventConfig>("EventConfig");
    return type;
}

const FieldTable<EventConfig>& EventConfig::JsonFields() {
    using S = EventConfig;
    static const auto fields = FieldTable<S>("EventConfig")
                                   .Field("events", &S::events)
                                   .Field("doravRequestQuests", &S::doravRequestQuests)
                                   .Field("doravRequestMetrics", &S::doravRequestMetrics)
                                   .Field("doravRequestPacks", &S::doravRequestPacks)
                                   .Field("moreThanCrystalInfos", &S::moreThanCrystalInfos)
                                   .Field("moreThanCrystalRewards", &S::moreThanCrystalRewards)
                                   .Field("moreThanSoulInfos", &S::moreThanSoulInfos)
                                   .Field("moreThanSoulRewards", &S::moreThanSoulRewards);
    return fields;
}

void EventConfig::OnMapValue(const std::string&) {
    for (auto&& [key, quest] : doravRequestQuests) {
        // Has to precede both steps below: the metrics are fed from the parsed rules, and the list
        // receives a copy of the quest, which would lack its rules if taken earlier.
        quest.ParsePropertiesString();
        // Rules reach the metrics alone here; unlike the daily quests, no separate map of rules by
        // id is filled. A quest without rules adds nothing but is still listed.
        for (const auto& rule : quest.PropertyItems) AddRuleToMetrics(doravRequestMetrics, rule);
        requestQuests_.push_back(quest);
    }
    // Copied only after the loop, so the list shows the metrics with the quests' rules already
    // added. Taken before it, the copies would miss them.
    requestMetrics_ = RowsOf(doravRequestMetrics);
    // This list and the four below are plain copies in row order; they depend on neither the
    // quests nor each other, so their sequence is free. Later changes to the mapped rows would not
    // show in them.
    requestPacks_ = RowsOf(doravRequestPacks);
    crystalInfos_ = RowsOf(moreThanCrystalInfos);
    crystalRewards_ = RowsOf(moreThanCrystalRewards);
    soulInfos_ = RowsOf(moreThanSoulInfos);
    soulRewards_ = RowsOf(moreThanSoulRewards);
}

EventInfo EventConfig::GetEventInfo(av::EventCode code) const {
    // Converted once, outside the search, because rows are compared by name and not by enum value.
    const std::string name = helpers::EnumToString(code);
    // The comparison is exact, including case, and the first matching row wins, so a second row
    // with the same code is never returned.
    if (const auto* found = FindFirst(events, [&](const EventInfo& info) { return info.eventCode == name; })) {
        return *found;
    }
    // A code without a row counts as a disabled event with id 0, so callers need no null check.
    // They also cannot tell it from a row that is present, switched off and has currentId 0.
    return EventInfo{name, false, 0};
}

}  // namespace config
