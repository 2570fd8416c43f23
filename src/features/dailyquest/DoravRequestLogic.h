#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/liveops/engine/UnlockableSystem.h"

namespace config {
class EventConfig;
struct QuestItem;
struct MetricItem;
}  // namespace config
namespace userdata {
struct DoravRequestEventData;
}

namespace dailyquest {

// What the request event's record does: coins earned and spent, packs
// bought.
struct DoravRequestRecord {
    static constexpr const char* UNDERSCORE = "_";

    // One quest completed and its coins paid; a payout of 50 or more stays
    // out of the lifetime free-coin total.
    static void ClaimEventCoin(userdata::DoravRequestEventData& data, int32_t amount);
    // The balance never goes below 0; the spending counts in full.
    static void SpendEventCoin(userdata::DoravRequestEventData& data, int32_t amount);
    static void PurchasePack(userdata::DoravRequestEventData& data, int32_t productId);
    static int32_t GetPurchasedCount(const userdata::DoravRequestEventData& data, int32_t productId);
    static int32_t GetTotalExchangeTime(const userdata::DoravRequestEventData& data);
    // The packs' ids in purchase order joined by "_".
    static std::string GetTotalGiftId(const userdata::DoravRequestEventData& data);
    static bool IsClaimed(const userdata::DoravRequestEventData& data, int32_t questId);
};

// The request event's daily quests on the rule engine: every request quest
// is given every day, counts the daily quests' metrics and pays its coins
// the moment it is complete. A record of another edition, or of an earlier
// day, or one that no longer fits the table, starts a new day of quests
// when the logic is built.
class DoravRequestLogic {
public:
    static constexpr int32_t EVENT_ID = 1;

    struct Services {
        // Requests the debounced save; may be empty.
        std::function<void()> save;
        // Told of the previous day's counters before a new day and of each
        // quest's payout; may be empty.
        std::function<void()> sendPreviousCoins;
        std::function<void(int32_t questId, int32_t coins)> sendComplete;
    };

    // The table and the record must outlive the logic.
    DoravRequestLogic(const config::EventConfig& eventConfig, userdata::DoravRequestEventData& eventData,
                      Services services);

    // Engine failures reach the caller.
    void UpdateMetric(int32_t metricId, int32_t value, const std::vector<std::string>& cookies);
    static bool IsThroughNewDay(int64_t lastTime);

private:
    // Every request quest of the table has its status and its counters (a
    // record of an older table is started again).
    bool FitsTable() const;
    void GenerateNewDay();
    void SetupUnlockableSystem();

    const config::EventConfig& eventConfig;
    userdata::DoravRequestEventData& eventData;
    Services services;
    std::unique_ptr<unlockable::UnlockableSystem> unlockableSystem;
};

}  // namespace dailyquest
