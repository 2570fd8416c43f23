#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/JsonFwd.h"
#include "platform/json/OrderedMap.h"
#include "userdata/records/WorldMapRecords.h"

// The hero's records of the live events and the daily login.
namespace userdata {

// One gift of a daily-login sheet: for amounts the amount stands in
// `configId` and `quantity` is 1.
struct DailyLoginGift {
    int32_t day = 0;
    std::string rewardType;
    int32_t configId = 0;
    int32_t quantity = 0;

    static const platform::json::FieldTable<DailyLoginGift>& JsonFields();
};

// What a compacted sheet keeps: claim counts and the totals granted per item
// type name.
struct CompactedDailyLoginData {
    int32_t claimCount = 0;
    int32_t claimBonusCount = 0;
    platform::json::OrderedMap<int32_t> rewards;

    static const platform::json::FieldTable<CompactedDailyLoginData>& JsonFields();
};

// One daily-login sheet.
struct DailyLoginData {
    int32_t receivedGiftCount = 0;
    int32_t eventId = 1;
    int32_t timeGenerate = 0;
    std::vector<int32_t> dayClaimBonusReward;
    std::vector<int32_t> dayClaimReward;
    std::vector<DailyLoginGift> rewards;
    std::unique_ptr<CompactedDailyLoginData> compactedData;
    int32_t lastTimeClaim = 0;
    // -1: the sheet is not in day-by-day mode.
    int32_t lastClaimDay = -1;

    static const platform::json::FieldTable<DailyLoginData>& JsonFields();
};

// The largest and the smallest raw amount ever added to a token balance.
struct TokenLogData {
    int32_t maxTokenAdded = 0;
    int32_t minTokenAdded = std::numeric_limits<int32_t>::max();

    // Logs the raw amount of one add.
    void AddToken(int32_t amount);

    static const platform::json::FieldTable<TokenLogData>& JsonFields();
};

struct DemonInvasionTokenData {
    int32_t token = 0;
    TokenLogData tokenLogData;

    static const platform::json::FieldTable<DemonInvasionTokenData>& JsonFields();
};

// Claimed ids of the free side and of the pass side.
struct DemonInvasionRewardData {
    int32_t timeGenerate = 0;
    std::vector<int32_t> claimedRewardsFree;
    std::vector<int32_t> claimedRewardsDemon;

    // The pass side's claims when `demon`, else the free side's.
    bool IsClaimedReward(int32_t id, bool demon) const;
    // Records the claim once.
    void ClaimReward(int32_t id, bool demon);

    static const platform::json::FieldTable<DemonInvasionRewardData>& JsonFields();
};

// The invasion event of one event id; it also holds the hero's daily
// challenge record.
struct DemonInvasionData {
    DemonInvasionData() = default;
    explicit DemonInvasionData(std::string id) : eventId(std::move(id)) {}

    std::string eventId = "_old";
    DailyChalllengeData dailyChallengeData;
    DemonInvasionTokenData tokenData;
    DemonInvasionRewardData rewardData;
    DemonInvasionRewardData dailyGiftData;
    bool isUnlockDemonPass = false;
    int32_t lastTimeInteract = 0;
    // -999: no rank yet.
    int32_t indexRank = -999;

    // The balance grows by the amount's absolute value, so it never falls;
    // the raw amount is logged. The source is not kept.
    void AddToken(int32_t amount, int32_t source);
    void SetUnlockDemonPass();
    // Raises the last interaction to now.
    void OnInteracted();
    int32_t Token() const { return tokenData.token; }
    bool GetUnlockDemonPass() const { return isUnlockDemonPass; }

    static const platform::json::FieldTable<DemonInvasionData>& JsonFields();
};

struct WarTokenData {
    int32_t token = 0;
    TokenLogData tokenLogData;

    static const platform::json::FieldTable<WarTokenData>& JsonFields();
};

struct EventWarRewardData {
    int32_t timeGenerate = 0;
    std::vector<int32_t> claimedRewards;

    bool IsClaimedReward(int32_t id) const;
    // Records the claim once.
    void ClaimReward(int32_t id);

    static const platform::json::FieldTable<EventWarRewardData>& JsonFields();
};

// The war event of one event id.
struct EventWarData {
    EventWarData() = default;
    explicit EventWarData(std::string id) : eventId(std::move(id)) {}

    std::string eventId = "_old";
    DailyChalllengeData dailyChalllengeData;
    WarTokenData tokenData;
    EventWarRewardData rewardData;
    int32_t lastTimeInteract = 0;

    // As the invasion's: the absolute value added, the raw amount logged,
    // the last interaction raised to now.
    void AddToken(int32_t amount, int32_t source);
    int32_t Token() const { return tokenData.token; }

    static const platform::json::FieldTable<EventWarData>& JsonFields();
};

struct EventLoginData {
    int32_t timeGenerate = 0;
    int32_t lastClaimDay = 0;
    int32_t lastTimeClaim = 0;

    static const platform::json::FieldTable<EventLoginData>& JsonFields();
};

// Spend-more events; claimed thresholds are keyed by threshold id in decimal.
struct MoreThanCrystalEventData {
    int32_t lastTime = 0;
    int32_t dailyCount = 0;
    int32_t totalCrystalSpent = 0;
    platform::json::OrderedMap<int32_t> rewardClaimed;
    // The start (seconds since 1970) of the window the record counts for; 0
    // for a record from before windows were kept.
    int32_t eventStartTime = 0;

    static const platform::json::FieldTable<MoreThanCrystalEventData>& JsonFields();
};

struct MoreThanSoulEventData {
    int32_t lastTime = 0;
    int32_t dailyCount = 0;
    int32_t totalSoulSpent = 0;
    platform::json::OrderedMap<int32_t> rewardClaimed;
    // The start (seconds since 1970) of the window the record counts for; 0
    // for a record from before windows were kept.
    int32_t eventStartTime = 0;

    static const platform::json::FieldTable<MoreThanSoulEventData>& JsonFields();
};

}  // namespace userdata
