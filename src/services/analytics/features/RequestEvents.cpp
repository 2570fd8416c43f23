/*
 * Sends the spend-more and request events of one hero. Each send builds a fresh base bag of hero
 * values, adds counts taken from the event's own record, and hands the bag to the sender under a
 * metric name. Nothing is kept between sends, so an event shows the record as it stands at the
 * call: a claim or purchase is counted only if the caller has already recorded it.
 */
#include "services/analytics/features/RequestEvents.h"

#include <algorithm>

#include "config/dungeon/DungeonConfig.h"
#include "config/economy/WorldMapUtils.h"
#include "config/heroes/CharacterName.h"
#include "services/analytics/BaseData.h"
#include "services/analytics/EventData.h"
#include "services/analytics/MetricNames.h"
#include "services/analytics/MetricValues.h"
#include "services/analytics/Sender.h"
#include "userdata/MainCharacterData.h"

namespace services {

namespace {

// The number of rewards a spend-more record claimed, and their values' sum.
template <class Record>
int32_t ClaimCount(const Record& record) {
    return static_cast<int32_t>(record.rewardClaimed.Count());
}

// Adds up the values and ignores the thresholds they are keyed by: claims of 5 at 100 and 20 at
// 300 give 25, and no claims give 0.
template <class Record>
int32_t ClaimedValue(const Record& record) {
    int32_t total = 0;
    for (const auto& [threshold, value] : record.rewardClaimed) total += value;
    return total;
}

// The value is a parameter because the events differ in it: a shown tab passes the sum of the
// claimed rewards, a single claim its own price.
template <class Record>
void SendSpendMore(Sender& sender, NewCustomEventData bag, const Record& record, int32_t value, NewMetricName name) {
    bag.AddDaily(record.dailyCount).AddExchangeTimes(ClaimCount(record)).AddExchangeValue(value);
    sender.Send(name, bag);
}

// The record's getters are not const; they are only read here.
userdata::MainCharacterData& Readable(const userdata::MainCharacterData& hero) {
    // The cast only makes the non-const getters callable; writing through the result would be
    // undefined behaviour if the hero object itself were const.
    return const_cast<userdata::MainCharacterData&>(hero);
}

}  // namespace

int32_t FeatureCustomEventData::Level() const { return BaseData::OfRunningGame(*hero).Level(); }

NewCustomEventData FeatureCustomEventData::GetNewCustomEventData() const {
    NewCustomEventData bag(config::CharacterNameMethods::ParseFromIntValue(hero->groupId));
    bag.AddLevel(Level());
    const userdata::WorldMapData* worldMap = Readable(*hero).GetWorldMapData();
    // Ranking nodes needs both the world map and the dungeon table; if either is missing, the
    // search is skipped and no node is found.
    const userdata::NodeProgress* highest =
        worldMap && dungeons ? config::WorldMapUtils::GetHighestPlayableNode(*worldMap, *dungeons) : nullptr;
    // -1 stands for no node. A null table can arrive only together with -1, because without the
    // table the search above does not run.
    bag.AddHighestNode(metric_values::NodeValue(highest ? highest->nodeId : -1, dungeons.get()).Value());
    bag.AddPlayingTime(static_cast<int32_t>(hero->GetTotalTimePlayed()));
    bag.AddCurrentGold(hero->GetSoul());
    bag.AddCurrentCrystal(hero->GetCrystal());
    return bag;
}

const userdata::MoreThanCrystalEventData& MoreThanCrystalEvent::Record() const {
    return Readable(*hero).GetMoreThanCrystalEventData();
}

void MoreThanCrystalEvent::SendMoreThanCrystalsAwareness(Sender& sender) const {
    SendSpendMore(sender, GetNewCustomEventData(), Record(), ClaimedValue(Record()),
                  NewMetricName::feature_morethancrystals_awareness);
}

// Only the value belongs to this one claim; the count covers the whole record. A third claim
// priced 20, once recorded, sends 3 and 20.
void MoreThanCrystalEvent::SendMoreThanCrystalsExchange(Sender& sender, int32_t value) const {
    SendSpendMore(sender, GetNewCustomEventData(), Record(), value, NewMetricName::feature_morethancrystals_exchange);
}

const userdata::MoreThanSoulEventData& MoreThanSoulEvent::Record() const {
    return Readable(*hero).GetMoreThanSoulEventData();
}

void MoreThanSoulEvent::SendMoreThanSoulsAwareness(Sender& sender) const {
    SendSpendMore(sender, GetNewCustomEventData(), Record(), ClaimedValue(Record()),
                  NewMetricName::feature_morethansouls_awareness);
}

void MoreThanSoulEvent::SendMoreThanSoulsExchange(Sender& sender, int32_t value) const {
    SendSpendMore(sender, GetNewCustomEventData(), Record(), value, NewMetricName::feature_morethansouls_exchange);
}

const userdata::DoravRequestEventData& DoravRequestEvent::Record() const {
    return Readable(*hero).GetDoravRequestEventData();
}

// A pack bought twice is listed twice in packsData, so buying packs 4, 7 and 4 counts as 3.
int32_t DoravRequestEvent::TotalExchangeTimes() const { return static_cast<int32_t>(Record().packsData.size()); }

// Of packs 4, 7 and 4, id 4 gives 2 and an id not bought gives 0.
int32_t DoravRequestEvent::ExchangeTimes(int32_t giftId) const {
    return static_cast<int32_t>(std::count(Record().packsData.begin(), Record().packsData.end(), giftId));
}

std::string DoravRequestEvent::TotalGiftId() const {
    std::string joined;
    // The text is empty only before the first id, so separators fall between ids alone: 4, 7 and 4
    // give "4_7_4".
    for (const int32_t id : Record().packsData) joined += (joined.empty() ? "" : "_") + std::to_string(id);
    return joined;
}

void DoravRequestEvent::SendDoravRequestAwareness(Sender& sender) const {
    const userdata::DoravRequestEventData& record = Record();
    NewCustomEventData bag = GetNewCustomEventData();
    bag.AddItemViewCount(record.viewCount)
        .AddCurrentCoins(record.eventCoin)
        .AddTotalFreeCoins(record.totalEventCoin)
        .AddTotalExchangeTimes(TotalExchangeTimes())
        .AddDaily(record.dailyCount);
    sender.Send(NewMetricName::feature_quinnrequest_awareness, bag);
}

// The quest's coins come from the caller but the balance and totals from the record, so they
// include this quest only if it was credited before the call.
void DoravRequestEvent::SendDoravRequestComplete(Sender& sender, int32_t questId, int32_t coinValue) const {
    const userdata::DoravRequestEventData& record = Record();
    NewCustomEventData bag = GetNewCustomEventData();
    bag.AddDaily(record.dailyCount).AddCoinsValue(coinValue);
    bag.AddQuestId(questId);
    bag.AddTotalDailyQuest(record.totalDailyQuest)
        .AddTotalQuest(record.totalQuest)
        .AddCurrentCoins(record.eventCoin)
        .AddTotalFreeCoins(record.totalEventCoin);
    sender.Send(NewMetricName::feature_quinnrequest_complete, bag);
}

void DoravRequestEvent::SendDoravRequestExchange(Sender& sender, int32_t giftId, int32_t coinValue) const {
    const userdata::DoravRequestEventData& record = Record();
    NewCustomEventData bag = GetNewCustomEventData();
    bag.AddDaily(record.dailyCount)
        .AddCurrentCoins(record.eventCoin)
        .AddCoinsValue(coinValue)
        .AddGiftId(giftId)
        .AddExchangeTimes(ExchangeTimes(giftId))
        .AddTotalExchangeTimes(TotalExchangeTimes())
        .AddTotalFreeCoins(record.totalEventCoin);
    sender.Send(NewMetricName::feature_quinnrequest_exchange, bag);
}

// The previous-day figures are copied from the record, not worked out here, so they must be filled
// in before this call. The pack count and ids still come from packsData, which must not be cleared
// earlier if they are to be reported.
void DoravRequestEvent::SendDoravRequestPreviousCoins(Sender& sender) const {
    const userdata::DoravRequestEventData& record = Record();
    NewCustomEventData bag = GetNewCustomEventData();
    bag.AddDaily(record.dailyCount)
        .AddCurrentCoins(record.eventCoin)
        .AddTotalFreeCoins(record.totalEventCoin)
        .AddTotalExchangeTimes(TotalExchangeTimes())
        .AddTotalGiftId(TotalGiftId())
        .AddPreviousEarnCoins(record.previousEarnCoins)
        .AddPreviousSpendCoins(record.previousSpendCoins)
        .AddPreviousExchangeTimes(record.previousExchangeTimes);
    sender.Send(NewMetricName::feature_quinnrequest_previous_coins, bag);
}

}  // namespace services
