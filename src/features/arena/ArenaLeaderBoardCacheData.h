#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/TimeObservers.h"
#include "features/arena/api/ArenaCloudRecords.h"

namespace platform::engine {
class TimeSource;
}

namespace features {

struct GetArenaLeaderBoardDataSignal;

// The tabs of the arena's preparation screen.
enum class ArenaPreparationTabType : int32_t { LEAGUE = 0, LEADER = 1, PREVIOUS = 2, RECORD = 3 };

// One row of a leaderboard.
struct ArenaLeaderboardRowData {
    std::string userId;
    int32_t rank = 0;
    std::string displayName;
    int32_t level = 0;
    int64_t power = 0;
    int32_t stars = 0;
    // The hero group, 1 by default.
    int32_t characterId = 1;
    bool isWin = false;
    std::string countryCode;

    ArenaLeaderboardRowData() = default;
    // Copies the entry; a group of 0 stays 1.
    explicit ArenaLeaderboardRowData(const UserAndRank& entry);
};

// The arena's leaderboards in memory (the player's league, the current and
// the previous season) and their timed refresh: once a second of
// simulation time it checks whether the interval of real time since the
// last league board has passed and then asks for the boards again. Nothing
// is asked before a first league board arrived.
class ArenaLeaderBoardCacheData final : public core::SimTimeObserver {
public:
    // The clock must outlive the cache; the signal asks for the boards.
    ArenaLeaderBoardCacheData(const platform::engine::TimeSource& clock,
                              std::shared_ptr<GetArenaLeaderBoardDataSignal> getArenaLeaderBoardDataSignal);

    // Seconds between timed refreshes.
    void UpdateCooldown(float cooldown) { intervalRefreshLeaderBoard = cooldown; }
    // The tab's rows; the duel records' tab and any unknown one answer an
    // empty list.
    std::vector<ArenaLeaderboardRowData> GetRowDatas(ArenaPreparationTabType tabType) const;
    bool HasGetArenaLeaderBoardDataFromServer() const { return hasGetData; }
    void SetHasGetArenaLeaderBoardDataFromServer(bool got) { hasGetData = got; }
    // Replaces the league board and restarts the refresh interval.
    void UpdateCurrentLeague(const std::vector<UserAndRank>& userAndRanks);
    void UpdateCurrentSeasonLeaderBoard(const std::vector<UserAndRank>& userAndRanks);
    void UpdatePreviousSeasonLeaderBard(const std::vector<UserAndRank>& userAndRanks);
    // Empties the season boards; the league board stays.
    void ResetLeaderBoard();

    void OnSimTime(uint32_t dt) override;

    float TimeRefreshLeaderBoard() const { return timeRefreshLeaderBoard; }

private:
    float RealTime() const;

    const platform::engine::TimeSource& clock;
    std::shared_ptr<GetArenaLeaderBoardDataSignal> getArenaLeaderBoardDataSignal;
    bool hasGetData = false;
    std::vector<ArenaLeaderboardRowData> currentLeague;
    std::vector<ArenaLeaderboardRowData> currentLeaderboard;
    std::vector<ArenaLeaderboardRowData> previousLeaderboard;
    float timeRefreshLeaderBoard = 999999.0f;
    float intervalRefreshLeaderBoard = 1800.0f;
    float time = 0.0f;
    float delay = 1.0f;
};

}  // namespace features
