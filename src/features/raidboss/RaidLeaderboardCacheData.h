#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/TimeObservers.h"
#include "features/raidboss/RaidCloudRecords.h"
#include "userdata/records/ArenaAndRaidRecords.h"

namespace platform::engine {
class TimeSource;
}

namespace features {

struct GetRaidLeaderboardDataSignal;

// One leaderboard row; the play time is the server's milliseconds.
struct RaidLeaderboardRowData {
    std::string userId;
    int32_t battleCount = 0;
    int32_t bossKill = 0;
    int64_t totalPlayTime = 0;
    std::string displayName;
    int32_t level = 0;
    int64_t power = 0;
    // The hero group, 1 to 4.
    int32_t groupId = 1;
    int32_t rank = 0;
    std::string countryCode;

    RaidLeaderboardRowData() = default;
    // Copies the entry; a group outside 1 to 4 becomes 1.
    explicit RaidLeaderboardRowData(const raid::UserInfo& entry);
};

// The raid's leaderboards per difficulty as last received, and their timed
// refresh: once a second of simulation time it checks whether the interval
// of real time since the last board has passed and then asks again for the
// difficulty received last. Nothing is asked before a first board arrived.
class RaidLeaderboardCacheData final : public core::SimTimeObserver {
public:
    using RaidDifficulty = userdata::RaidDifficulty;

    // The clock must outlive the cache; the signal asks for a board.
    RaidLeaderboardCacheData(const platform::engine::TimeSource& clock,
                             std::shared_ptr<GetRaidLeaderboardDataSignal> getRaidLeaderboardDataSignal);

    // Seconds between timed refreshes.
    void UpdateCooldown(float cooldown) { intervalRefreshLeaderBoard = cooldown; }
    bool HasGetLeaderboardDataFromServer(RaidDifficulty difficulty) const;
    void SetHasGetLeaderboardDataFromServer(RaidDifficulty difficulty, bool value) { hasGetData[difficulty] = value; }
    bool HasRequestedLeaderboard(RaidDifficulty difficulty) const;
    void SetHasRequestedLeaderboard(RaidDifficulty difficulty) { hasRequested.push_back(difficulty); }
    // Empties the boards and their flags; the refresh times and the last
    // difficulty stay.
    void ResetLeaderboard();
    // The difficulty's rows, or an empty list (not stored) when none came.
    std::vector<RaidLeaderboardRowData> GetRowDatas(RaidDifficulty tabType) const;
    // Replaces the difficulty's rows and restarts the refresh interval.
    void UpdateLeaderboard(RaidDifficulty difficulty, const std::vector<raid::UserInfo>& userInfos);

    void OnSimTime(uint32_t dt) override;

    float TimeRefreshLeaderBoard() const { return timeRefreshLeaderBoard; }
    RaidDifficulty CurrentDifficulty() const { return curDifficulty; }

private:
    float RealTime() const;

    const platform::engine::TimeSource& clock;
    std::shared_ptr<GetRaidLeaderboardDataSignal> getRaidLeaderboardDataSignal;
    std::map<RaidDifficulty, std::vector<RaidLeaderboardRowData>> leagueData;
    std::map<RaidDifficulty, bool> hasGetData;
    std::vector<RaidDifficulty> hasRequested;
    float timeRefreshLeaderBoard = 999999.0f;
    float intervalRefreshLeaderBoard = 1800.0f;
    float time = 0.0f;
    float delay = 1.0f;
    RaidDifficulty curDifficulty = RaidDifficulty::Normal;
};

}  // namespace features
