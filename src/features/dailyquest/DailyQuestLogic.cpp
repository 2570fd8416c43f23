/*
 * Keeps the hero's daily quests in step with the day and with the game's metrics. Construction
 * first makes sure that the record holds a set which is of today and fits the table, then builds
 * the unlock engine on that record's progress entries. Metric updates run through the engine, and
 * what it unlocks is written back as statuses and told to the listeners. A claim marks a status
 * and may bring on the next set. Each new draw must be followed by SetupUnlockableSystem, because
 * the engine is built from the set it replaces.
 */
#include "features/dailyquest/DailyQuestLogic.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/liveops/DailyQuestConfig.h"
#include "core/DLog.h"
#include "features/dailyquest/DailyQuestRecord.h"
#include "features/dailyquest/QuestPool.h"
#include "features/liveops/engine/QuestEngineBuilder.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/Random.h"
#include "userdata/records/QuestRecords.h"

namespace dailyquest {

namespace {

bool IsOfTheDay(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

DailyQuestLogic::DailyQuestLogic(userdata::DailyQuestData& dailyQuestData,
                                 const config::DailyQuestConfig& dailyQuestConfig, platform::engine::Random& random)
    : dailyQuestData(dailyQuestData), dailyQuestConfig(dailyQuestConfig), random(random) {
    const int32_t now = helpers::TimeUtils::CurrentTimeInSecond();
    // The day is tested first, so an outdated set is replaced without an error; only a set of the
    // current day that no longer fits the table is logged.
    if (helpers::TimeUtils::IsThroughNewDay(dailyQuestData.lastRefreshTimeInSeconds, now)) {
        GenerateNewQuestData(now);
    } else if (!FitsTable()) {
        core::DLog::LogError("The daily quests saved no longer fit the daily quest table: a new set is drawn");
        GenerateNewQuestData(now);
    }
    SetupUnlockableSystem();
}

bool DailyQuestLogic::FitsTable() const {
    for (const int32_t questId : dailyQuestData.questIds) {
        // Asked before GetDailyQuest below, so that lookup only meets ids the table has.
        if (!dailyQuestConfig.quests.Contains(std::to_string(questId))) return false;
        if (FindStatus(dailyQuestData, questId) == nullptr) return false;
        for (const int32_t id : dailyQuestConfig.GetDailyQuest(questId).PropertyIds)
            if (FindProgress(dailyQuestData, id) == nullptr) return false;
    }
    // A draw without a master quest stores the id 0. When the table has no master quests, the
    // second test accepts such a record; otherwise each construction would draw a new set.
    return dailyQuestConfig.masterQuests.Contains(std::to_string(dailyQuestData.masterQuestId)) ||
           dailyQuestConfig.masterQuests.Empty();
}

void DailyQuestLogic::GenerateNewQuestData(int32_t now) {
    // Seeded from the draw's second, as the menus' other rolls are, so a run
    // replayed on the same clock draws the same day.
    random.InitState(now);
    // The pool draws from this same generator, so the seeding above has to come first.
    QuestPool pool(dailyQuestConfig, random);
    const GeneratedQuestData generated = pool.Obtain();
    dailyQuestData.lastRefreshTimeInSeconds = now;
    dailyQuestData.questIds.clear();
    for (const config::QuestItem& quest : generated.Quests) dailyQuestData.questIds.push_back(quest.id);
    dailyQuestData.masterQuestId = generated.MasterQuest ? generated.MasterQuest->id : 0;
    // Progress and statuses of the last set go before the new ones are added, so a quest drawn two
    // days running starts again from nothing.
    dailyQuestData.progresses.clear();
    dailyQuestData.questStatuses.Clear();
    for (const config::QuestItem& quest : generated.Quests) {
        for (const config::PropertyItem& item : quest.PropertyItems)
            dailyQuestData.progresses.push_back(unlockable::NotReadyProgress(item.id));
        userdata::DailyQuestStatus status;
        status.questId = quest.id;
        dailyQuestData.questStatuses.Set(std::to_string(quest.id), status);
    }
    dailyQuestData.masterQuestStatus = userdata::DailyQuestStatus{};
    dailyQuestData.masterQuestStatus.questId = dailyQuestData.masterQuestId;
}

// Replaces the whole engine. Properties are defined before the entities that name them by id,
// hence two passes over the quests; quests outside today's list are skipped in both.
void DailyQuestLogic::SetupUnlockableSystem() {
    unlockableSystem = std::make_unique<unlockable::UnlockableSystem>(std::make_shared<unlockable::DefaultLog>());
    const unlockable::QuestEngineBuilder builder(dailyQuestData.progresses);
    const std::vector<config::QuestItem> quests = dailyQuestConfig.ListAllQuests();
    for (const config::QuestItem& quest : quests) {
        if (!IsOfTheDay(dailyQuestData.questIds, quest.id)) continue;
        for (const config::PropertyItem& item : quest.PropertyItems) builder.DefineProperty(*unlockableSystem, item);
    }
    unlockable::QuestEngineBuilder::DefineMetrics(*unlockableSystem, dailyQuestConfig.ListAllMetrics());
    for (const config::QuestItem& quest : quests)
        if (IsOfTheDay(dailyQuestData.questIds, quest.id)) unlockableSystem->defineEntity(quest.id, quest.PropertyIds, false);
    // The result is left unread: quests that the saved progress already fulfils set no status and
    // reach no listener here.
    unlockableSystem->checkEntities();
}

std::vector<unlockable::Entity*> DailyQuestLogic::UpdateMetric(int32_t metricId, int32_t value,
                                                               const std::vector<std::string>& cookies) {
    // These listeners hear every update, even one that comes after the day has ended and moves no
    // quest.
    for (const MetricListener& listener : OnUpdateMetric) listener(metricId, value, cookies);
    // Once the day is over the old set stops progressing; this call draws no new one itself.
    if (helpers::TimeUtils::IsThroughNewDay(dailyQuestData.lastRefreshTimeInSeconds)) return {};
    unlockableSystem->updateMetric(metricId, value, cookies);
    const std::vector<unlockable::Entity*> unlocked = unlockableSystem->checkEntities();
    for (const unlockable::Entity* quest : unlocked) {
        // The status is written before the listeners run, so a listener that reads the record
        // finds the quest unlocked.
        if (userdata::DailyQuestStatus* status = dailyQuestData.questStatuses.Find(std::to_string(quest->Id())))
            status->isUnlock = true;
        core::DLog::Log(fmt::format("Daily quest {0} unlocked: {1}", quest->Id(), quest->IsUnlocked()));
        for (const QuestUnlockedListener& listener : onQuestUnlockedEvent) listener(quest->Id());
    }
    // Counted after the statuses are written: with three quests today, the update that unlocks the
    // third also unlocks the master quest. The isUnlock test lets its listeners hear of it once
    // per set.
    const auto count = static_cast<size_t>(GetListQuestUnlocked(dailyQuestData));
    if (count >= dailyQuestData.questIds.size() && !dailyQuestData.masterQuestStatus.isUnlock) {
        dailyQuestData.masterQuestStatus.isUnlock = true;
        for (const MasterQuestUnlockedListener& listener : onMasterQuestUnlockedEvent) listener();
    }
    // These entities come from the current engine, which the next draw replaces, so callers should
    // not keep the pointers.
    return unlocked;
}

// Draws whatever the day and whatever is still unclaimed.
void DailyQuestLogic::ManualResetQuest() {
    GenerateNewQuestData(helpers::TimeUtils::CurrentTimeInSecond());
    SetupUnlockableSystem();
}

// An unlocked but unclaimed quest holds the new set back: finished yesterday, it stays until it is
// claimed, and the claim then calls this again.
void DailyQuestLogic::GenerateNewQuestsIfTodayIsNewDay() {
    if (helpers::TimeUtils::IsThroughNewDay(dailyQuestData.lastRefreshTimeInSeconds) &&
        !AnyUnlockedQuestNotClaimed(dailyQuestData))
        ManualResetQuest();
}

// Only marks the record and grants nothing; true tells the caller that this call set the mark.
bool DailyQuestLogic::ClaimQuest(int32_t questId) {
    userdata::DailyQuestStatus* status = dailyQuestData.questStatuses.Find(std::to_string(questId));
    if (status == nullptr) {
        core::DLog::LogError(fmt::format("Quest id '{0}' not existed", questId));
        return false;
    }
    if (!status->isUnlock) {
        core::DLog::LogError(fmt::format("Quest id '{0}' not unlocked, cannot be claimed", questId));
        return false;
    }
    if (status->isClaimed) {
        core::DLog::LogError(fmt::format("Quest id '{0}' already claimed", questId));
        return false;
    }
    // The mark must come before the refresh, which would otherwise count this very quest as
    // unclaimed and keep the old set. A new draw clears the statuses, so the pointer is not used
    // after it.
    status->isClaimed = true;
    GenerateNewQuestsIfTodayIsNewDay();
    return true;
}

bool DailyQuestLogic::ClaimMasterQuest() {
    userdata::DailyQuestStatus& status = dailyQuestData.masterQuestStatus;
    if (!status.isUnlock) {
        core::DLog::LogError("Master quest is not unlocked, cannot be claimed");
        return false;
    }
    if (status.isClaimed) {
        core::DLog::LogError("Master quest is already claimed");
        return false;
    }
    status.isClaimed = true;
    // After a new draw the status already describes the next master quest, so it is not read again
    // here.
    GenerateNewQuestsIfTodayIsNewDay();
    return true;
}

// An empty function is dropped here, so UpdateMetric can call each stored listener without testing
// it.
void DailyQuestLogic::ListenToQuestUnlockedEvent(QuestUnlockedListener listener) {
    if (listener) onQuestUnlockedEvent.push_back(std::move(listener));
}

void DailyQuestLogic::ListenToMasterQuestUnlockedEvent(MasterQuestUnlockedListener listener) {
    if (listener) onMasterQuestUnlockedEvent.push_back(std::move(listener));
}

void DailyQuestLogic::AddMetricListener(MetricListener listener) {
    if (listener) OnUpdateMetric.push_back(std::move(listener));
}

}  // namespace dailyquest
