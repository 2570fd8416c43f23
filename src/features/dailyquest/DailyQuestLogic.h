#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/liveops/engine/UnlockableSystem.h"

namespace config {
class DailyQuestConfig;
}
namespace platform::engine {
class Random;
}
namespace userdata {
struct DailyQuestData;
}

namespace dailyquest {

// The hero's daily quests for one login: the day's quests on the rule
// engine, counted from the metric updates the game sends. Built at every
// login; a login on a later UTC day than the record's last draw, or a record
// that no longer fits the table, draws a new day of quests first. After
// midnight the old quests stay (and stay claimable) but nothing is counted
// for them until the next login; the request event's forwarding still gets
// every update. Main thread only; the record and the table must outlive the
// logic.
class DailyQuestLogic {
public:
    using MetricListener = std::function<void(int32_t metricId, int32_t value, const std::vector<std::string>& cookies)>;
    using QuestUnlockedListener = std::function<void(int32_t questId)>;
    using MasterQuestUnlockedListener = std::function<void()>;

    // `random` draws the day's quests (the menus' generator in the game),
    // seeded with the draw's time in seconds.
    DailyQuestLogic(userdata::DailyQuestData& dailyQuestData, const config::DailyQuestConfig& dailyQuestConfig,
                    platform::engine::Random& random);

    // Forwards to every metric listener first, then counts the day's quests
    // (unless the day has passed), unlocks what is complete and answers it.
    // Engine failures (an unknown metric, a refused negative amount) reach
    // the caller.
    std::vector<unlockable::Entity*> UpdateMetric(int32_t metricId, int32_t value,
                                                  const std::vector<std::string>& cookies);
    // A new day of quests at once (the paid reroll).
    void ManualResetQuest();
    // A new day of quests when a day has begun since the last draw and no
    // unlocked quest waits for its claim.
    void GenerateNewQuestsIfTodayIsNewDay();

    // Claims through the logic: false and an error log when the quest is
    // unknown, locked or already claimed.
    bool ClaimQuest(int32_t questId);
    bool ClaimMasterQuest();

    void ListenToQuestUnlockedEvent(QuestUnlockedListener listener);
    void ListenToMasterQuestUnlockedEvent(MasterQuestUnlockedListener listener);
    // Called with every update before the day's quests count it.
    void AddMetricListener(MetricListener listener);

    const userdata::DailyQuestData& Data() const { return dailyQuestData; }
    userdata::DailyQuestData& Data() { return dailyQuestData; }
    const config::DailyQuestConfig& Config() const { return dailyQuestConfig; }

private:
    // Every quest of the day is in the table and has its status and its
    // counters.
    bool FitsTable() const;
    void GenerateNewQuestData(int32_t now);
    void SetupUnlockableSystem();

    userdata::DailyQuestData& dailyQuestData;
    const config::DailyQuestConfig& dailyQuestConfig;
    platform::engine::Random& random;
    std::unique_ptr<unlockable::UnlockableSystem> unlockableSystem;
    std::vector<QuestUnlockedListener> onQuestUnlockedEvent;
    std::vector<MasterQuestUnlockedListener> onMasterQuestUnlockedEvent;
    std::vector<MetricListener> OnUpdateMetric;
};

}  // namespace dailyquest
