#include "features/arena/ArenaLeaderBoardCacheData.h"

#include "features/arena/ArenaSignals.h"
#include "platform/engine/loop/TimeSource.h"

namespace features {

namespace {

std::vector<ArenaLeaderboardRowData> RowsOf(const std::vector<UserAndRank>& entries) {
    return {entries.begin(), entries.end()};
}

}  // namespace

ArenaLeaderboardRowData::ArenaLeaderboardRowData(const UserAndRank& entry)
    : userId(entry.userId),
      rank(entry.rank),
      displayName(entry.displayName),
      level(entry.level),
      power(entry.power),
      stars(entry.stars),
      characterId(entry.groupId != 0 ? entry.groupId : 1),
      countryCode(entry.countryCode) {}

ArenaLeaderBoardCacheData::ArenaLeaderBoardCacheData(const platform::engine::TimeSource& clock,
                                                     std::shared_ptr<GetArenaLeaderBoardDataSignal> signal)
    : clock(clock), getArenaLeaderBoardDataSignal(std::move(signal)) {}

float ArenaLeaderBoardCacheData::RealTime() const { return static_cast<float>(clock.RealtimeSinceStartup()); }

std::vector<ArenaLeaderboardRowData> ArenaLeaderBoardCacheData::GetRowDatas(ArenaPreparationTabType tabType) const {
    switch (tabType) {
        case ArenaPreparationTabType::LEAGUE:
            return currentLeague;
        case ArenaPreparationTabType::LEADER:
            return currentLeaderboard;
        case ArenaPreparationTabType::PREVIOUS:
            return previousLeaderboard;
        default:
            return {};
    }
}

void ArenaLeaderBoardCacheData::UpdateCurrentLeague(const std::vector<UserAndRank>& userAndRanks) {
    currentLeague = RowsOf(userAndRanks);
    timeRefreshLeaderBoard = RealTime() + intervalRefreshLeaderBoard;
}

void ArenaLeaderBoardCacheData::UpdateCurrentSeasonLeaderBoard(const std::vector<UserAndRank>& userAndRanks) {
    currentLeaderboard = RowsOf(userAndRanks);
}

void ArenaLeaderBoardCacheData::UpdatePreviousSeasonLeaderBard(const std::vector<UserAndRank>& userAndRanks) {
    previousLeaderboard = RowsOf(userAndRanks);
}

void ArenaLeaderBoardCacheData::ResetLeaderBoard() {
    currentLeaderboard.clear();
    previousLeaderboard.clear();
    hasGetData = false;
}

void ArenaLeaderBoardCacheData::OnSimTime(uint32_t dt) {
    if (time < 0.0f) return;
    time -= static_cast<float>(dt) / 1000.0f;
    if (time >= 0.0f) return;
    time = delay;
    const int64_t secondsLeft = static_cast<int64_t>(timeRefreshLeaderBoard - RealTime());
    if (secondsLeft > 0) return;
    if (getArenaLeaderBoardDataSignal) getArenaLeaderBoardDataSignal->Dispatch();
    timeRefreshLeaderBoard = RealTime() + intervalRefreshLeaderBoard;
}

}  // namespace features
