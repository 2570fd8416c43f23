#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/TimeObservers.h"
#include "features/arena/RecordCacheData.h"
#include "features/arena/api/ArenaCloudRecords.h"

namespace platform::engine {
class TimeSource;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

struct GetArenaLeaderBoardDataSignal;
class ArenaRecordFile;

// The tabs of the arena's preparation screen.
enum class ArenaPreparationTabType : int32_t { LEAGUE = 0, LEADER = 1, PREVIOUS = 2, RECORD = 3 };

// The arena's leaderboards in memory (the player's league, the current and
// the previous season) and their timed refresh: once a second of
// simulation time it checks whether the interval of real time since the
// last league board has passed and then asks for the boards again. Nothing
// is asked before a first league board arrived. It also keeps the duel
// records of the selected hero, written to their file on every change.
class ArenaLeaderBoardCacheData final : public core::SimTimeObserver {
public:
    // What the duel records need: their file (none keeps them in memory
    // only), the selected hero, and the power of an opponent's hero.
    struct RecordSetup {
        std::shared_ptr<const ArenaRecordFile> file;
        std::function<std::string()> userId;
        std::function<int64_t(const userdata::MainCharacterData&)> power;
    };

    // The clock must outlive the cache; the signal asks for the boards. The
    // records are read from their file here.
    ArenaLeaderBoardCacheData(const platform::engine::TimeSource& clock,
                              std::shared_ptr<GetArenaLeaderBoardDataSignal> getArenaLeaderBoardDataSignal,
                              RecordSetup records = {});
    ~ArenaLeaderBoardCacheData() override;

    // Seconds between timed refreshes.
    void UpdateCooldown(float cooldown) { intervalRefreshLeaderBoard = cooldown; }
    // The tab's rows: the duel records' tab the selected hero's; an unknown
    // one an empty list.
    std::vector<ArenaLeaderboardRowData> GetRowDatas(ArenaPreparationTabType tabType) const;
    bool HasGetArenaLeaderBoardDataFromServer() const { return hasGetData; }
    void SetHasGetArenaLeaderBoardDataFromServer(bool got) { hasGetData = got; }
    // Replaces the league board and restarts the refresh interval.
    void UpdateCurrentLeague(const std::vector<UserAndRank>& userAndRanks);
    void UpdateCurrentSeasonLeaderBoard(const std::vector<UserAndRank>& userAndRanks);
    void UpdatePreviousSeasonLeaderBard(const std::vector<UserAndRank>& userAndRanks);
    // Empties the season boards; the league board stays.
    void ResetLeaderBoard();

    // A finished duel against the opponent, in front of the hero's records;
    // nothing without an opponent.
    void AddRecord(bool isWin, const ArenaOpponentInfo& arenaOpponentInfo, std::optional<ArenaReplayData> arenaReplayData);
    // The duel that starts, until its result is recorded.
    void SetOpponentInfo(const ArenaOpponentInfo& arenaOpponentInfo, const std::string& duelId);
    const LastArenaOpponentInfo* GetLastOpponentInfo() const;
    void RemoveLastOpponent();
    // Empties the hero's records and forgets its running duel.
    void ResetRecord(const std::string& userId);
    // The selected hero's arena character id.
    std::string UserId() const;
    const RecordCacheData& Records() const { return recordCacheData; }

    void OnSimTime(uint32_t dt) override;

    float TimeRefreshLeaderBoard() const { return timeRefreshLeaderBoard; }

private:
    float RealTime() const;
    void SaveRecords() const;

    const platform::engine::TimeSource& clock;
    std::shared_ptr<GetArenaLeaderBoardDataSignal> getArenaLeaderBoardDataSignal;
    bool hasGetData = false;
    std::vector<ArenaLeaderboardRowData> currentLeague;
    std::vector<ArenaLeaderboardRowData> currentLeaderboard;
    std::vector<ArenaLeaderboardRowData> previousLeaderboard;
    RecordSetup recordSetup;
    RecordCacheData recordCacheData;
    float timeRefreshLeaderBoard = 999999.0f;
    float intervalRefreshLeaderBoard = 1800.0f;
    float time = 0.0f;
    float delay = 1.0f;
};

}  // namespace features
