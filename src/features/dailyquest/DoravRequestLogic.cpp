/*
 * Keeps the request event's record and runs its quests on the rule engine. The static record
 * functions do simple bookkeeping on the stored data, and the logic decides when a quest is paid.
 * Building the logic first settles whether the stored day still holds, starting a new one if not,
 * then builds the engine over the record's counters. From then on metric updates go into the
 * engine, and a quest it reports complete is marked claimed, paid and saved within the same call.
 */
#include "features/dailyquest/DoravRequestLogic.h"

#include <algorithm>

#include "config/liveops/EventConfig.h"
#include "features/liveops/engine/QuestEngineBuilder.h"
#include "helpers/TimeUtils.h"
#include "userdata/records/QuestRecords.h"

namespace dailyquest {

// An amount of 49 raises the balance, the day's earnings and the lifetime total; 50 raises only
// the first two. Both quest counts go up by one either way.
void DoravRequestRecord::ClaimEventCoin(userdata::DoravRequestEventData& data, int32_t amount) {
    ++data.totalQuest;
    ++data.totalDailyQuest;
    data.eventCoin += amount;
    data.previousEarnCoins += amount;
    if (amount <= 49) data.totalEventCoin += amount;
}

void DoravRequestRecord::SpendEventCoin(userdata::DoravRequestEventData& data, int32_t amount) {
    // Spending 50 from a balance of 30 leaves 0, while the spend counter below still grows by 50.
    data.eventCoin = std::max(0, data.eventCoin - amount);
    data.previousSpendCoins += amount;
}

void DoravRequestRecord::PurchasePack(userdata::DoravRequestEventData& data, int32_t productId) {
    data.packsData.push_back(productId);
    ++data.previousExchangeTimes;
}

int32_t DoravRequestRecord::GetPurchasedCount(const userdata::DoravRequestEventData& data, int32_t productId) {
    // Each purchase appends its id, so a pack bought twice is in the list twice and counts 2.
    return static_cast<int32_t>(std::count(data.packsData.begin(), data.packsData.end(), productId));
}

int32_t DoravRequestRecord::GetTotalExchangeTime(const userdata::DoravRequestEventData& data) {
    return static_cast<int32_t>(data.packsData.size());
}

std::string DoravRequestRecord::GetTotalGiftId(const userdata::DoravRequestEventData& data) {
    std::string joined;
    for (const int32_t id : data.packsData) joined += std::to_string(id) + UNDERSCORE;
    // Each id brings a trailing separator and the last one is cut here: ids 3, 7, 3 give "3_7_3_",
    // then "3_7_3". No purchases give an empty text.
    if (joined.size() > 1) joined.pop_back();
    return joined;
}

bool DoravRequestRecord::IsClaimed(const userdata::DoravRequestEventData& data, int32_t questId) {
    const userdata::DailyQuestStatus* status = data.questStatuses.Find(std::to_string(questId));
    return status != nullptr && status->isClaimed;
}

DoravRequestLogic::DoravRequestLogic(const config::EventConfig& eventConfig, userdata::DoravRequestEventData& eventData,
                                     Services services)
    : eventConfig(eventConfig), eventData(eventData), services(std::move(services)) {
    // The engine set up below works on the counters GenerateNewDay replaces, so the day has to be
    // settled first.
    if (eventData.eventId != EVENT_ID || IsThroughNewDay(eventData.lastTimeLoginInSeconds) || !FitsTable())
        GenerateNewDay();
    SetupUnlockableSystem();
}

bool DoravRequestLogic::FitsTable() const {
    for (const config::QuestItem& quest : eventConfig.GetDoravRequestQuestInfos()) {
        if (!eventData.questStatuses.Contains(std::to_string(quest.id))) return false;
        for (const int32_t id : quest.PropertyIds) {
            const bool found = std::any_of(eventData.questProgresses.begin(), eventData.questProgresses.end(),
                                           [id](const userdata::Progress& progress) { return progress.propertyId == id; });
            if (!found) return false;
        }
    }
    return true;
}

bool DoravRequestLogic::IsThroughNewDay(int64_t lastTime) { return helpers::TimeUtils::IsThroughNewDay(lastTime); }

void DoravRequestLogic::GenerateNewDay() {
    eventData.eventId = EVENT_ID;
    ++eventData.dailyCount;
    eventData.totalDailyQuest = 0;
    eventData.lastTimeLoginInSeconds = helpers::TimeUtils::CurrentTimeInSecond();
    // Counters and statuses are rebuilt from the table, so the earlier day's progress and claims
    // end here.
    eventData.questProgresses.clear();
    eventData.questStatuses.Clear();
    for (const config::QuestItem& quest : eventConfig.GetDoravRequestQuestInfos()) {
        for (const int32_t id : quest.PropertyIds) eventData.questProgresses.push_back(unlockable::NotReadyProgress(id));
        userdata::DailyQuestStatus status;
        status.questId = quest.id;
        eventData.questStatuses.Set(std::to_string(quest.id), status);
    }
    // Reported before the three counters below are cleared, else the previous day's figures would
    // be lost. The day count and the quest lists are already the new day's at this point.
    if (services.sendPreviousCoins) services.sendPreviousCoins();
    eventData.previousEarnCoins = 0;
    eventData.previousSpendCoins = 0;
    eventData.previousExchangeTimes = 0;
    if (services.save) services.save();
}

void DoravRequestLogic::SetupUnlockableSystem() {
    unlockableSystem = std::make_unique<unlockable::UnlockableSystem>(std::make_shared<unlockable::DefaultLog>());
    const unlockable::QuestEngineBuilder builder(eventData.questProgresses);
    for (const config::QuestItem& quest : eventConfig.GetDoravRequestQuestInfos())
        for (const config::PropertyItem& item : quest.PropertyItems) builder.DefineProperty(*unlockableSystem, item);
    unlockable::QuestEngineBuilder::DefineMetrics(*unlockableSystem, eventConfig.GetDoravRequestMetricItems());
    for (const config::QuestItem& quest : eventConfig.GetDoravRequestQuestInfos())
        unlockableSystem->defineEntity(quest.id, quest.PropertyIds, false);
    // The result is dropped, so building the logic pays no coins.
    unlockableSystem->checkEntities();
}

void DoravRequestLogic::UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies) {
    unlockableSystem->updateMetric(metricId, value, cookies);
    for (const unlockable::Entity* quest : unlockableSystem->checkEntities()) {
        userdata::DailyQuestStatus* status = eventData.questStatuses.Find(std::to_string(quest->Id()));
        // The claimed flag limits each quest to one payout a day, even if the engine reports it
        // again.
        if (status == nullptr || status->isClaimed) continue;
        status->isUnlock = true;
        status->isClaimed = true;
        for (const config::QuestItem& row : eventConfig.GetDoravRequestQuestInfos()) {
            if (row.id != quest->Id()) continue;
            DoravRequestRecord::ClaimEventCoin(eventData, row.rewardValue);
            if (services.sendComplete) services.sendComplete(row.id, row.rewardValue);
            break;
        }
        // Flags and coins have both changed by now, so one save covers the claim and its payout.
        if (services.save) services.save();
    }
}

}  // namespace dailyquest
