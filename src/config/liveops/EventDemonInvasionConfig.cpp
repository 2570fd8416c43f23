/*
 * Maps the invasion event's JSON to typed rows and answers sorted or looked-up copies of them.
 * OnMapValue has to run after the maps are filled, because the pass getters read the copy it
 * makes. The list getters build a new vector on each call, so changing one leaves the table as it
 * was.
 */
#include "config/liveops/EventDemonInvasionConfig.h"

#include "config/liveops/RowLists.h"
#include "config/registry/MakeTableType.h"
#include "config/shop/ProductFields.h"

namespace config {

const FieldTable<DemonPassProductInfo>& DemonPassProductInfo::JsonFields() {
    static const auto fields = ProductFieldsInCommonOrder<DemonPassProductInfo>("DemonPassProductInfo");
    return fields;
}

EventDemonInvasionConfig::EventDemonInvasionConfig() = default;
EventDemonInvasionConfig::~EventDemonInvasionConfig() = default;

const TableType& EventDemonInvasionConfig::Type() {
    static const TableType type = MakeTableType<EventDemonInvasionConfig>("EventDemonInvasionConfig");
    return type;
}

const FieldTable<EventDemonInvasionConfig>& EventDemonInvasionConfig::JsonFields() {
    using S = EventDemonInvasionConfig;
    static const auto fields = FieldTable<S>("EventDemonInvasionConfig")
                                   .Field("time", &S::time)
                                   .Field("rewards", &S::rewards)
                                   .Field("gifts", &S::gifts)
                                   .Field("ranks", &S::ranks)
                                   .Field("shop", &S::shop);
    return fields;
}

// At runs before the assignment, so when it throws, pass_ keeps the value it had.
void EventDemonInvasionConfig::OnMapValue(const std::string&) { pass_ = At(shop, "1"); }

std::vector<DemonInvasionReward> EventDemonInvasionConfig::GetRewards() const {
    return row_lists::SortedRowsOf(rewards, &DemonInvasionReward::Comparer);
}

std::vector<DemonInvasionLoginGift> EventDemonInvasionConfig::GetGifts() const {
    return row_lists::SortedRowsOf(gifts, &DemonInvasionLoginGift::Comparer);
}

std::vector<DemonInvasionRank> EventDemonInvasionConfig::GetRanks() const { return row_lists::RowsOf(ranks); }

std::string EventDemonInvasionConfig::GetNameRank(int32_t id) const {
    // Matches the row's own id field, not its key in the map.
    const auto* rank = FindFirst(ranks, [&](const DemonInvasionRank& row) { return row.id == id; });
    return rank == nullptr ? "N/A" : rank->name;
}

}  // namespace config
