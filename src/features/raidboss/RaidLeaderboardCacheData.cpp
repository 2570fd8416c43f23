/*
 * Keeps the last received rows per difficulty and decides when to ask for new ones. Storing a
 * board makes its difficulty the current one and sets a deadline on the real-time clock, which the
 * simulation tick later compares with that clock before dispatching the request signal. The
 * received and requested flags are separate from the rows, so storing a board does not set them.
 */
#include "features/raidboss/RaidLeaderboardCacheData.h"

#include <algorithm>

#include "features/raidboss/RaidBossSignals.h"
#include "platform/engine/loop/TimeSource.h"

namespace features {

RaidLeaderboardRowData::RaidLeaderboardRowData(const raid::UserInfo& entry)
    : userId(entry.userId),
      battleCount(entry.battleCount),
      bossKill(entry.bossKill),
      totalPlayTime(entry.totalPlayTime),
      displayName(entry.displayName),
      level(entry.level),
      power(entry.power),
      groupId(entry.groupId >= 1 && entry.groupId <= 4 ? entry.groupId : 1),
      rank(entry.rank),
      countryCode(entry.countryCode) {}

RaidLeaderboardCacheData::RaidLeaderboardCacheData(const platform::engine::TimeSource& clock,
                                                   std::shared_ptr<GetRaidLeaderboardDataSignal> signal)
    : clock(clock), getRaidLeaderboardDataSignal(std::move(signal)) {}

float RaidLeaderboardCacheData::RealTime() const { return static_cast<float>(clock.RealtimeSinceStartup()); }

bool RaidLeaderboardCacheData::HasGetLeaderboardDataFromServer(RaidDifficulty difficulty) const {
    // Looks up without inserting; a stored false counts the same as no entry.
    const auto found = hasGetData.find(difficulty);
    return found != hasGetData.end() && found->second;
}

bool RaidLeaderboardCacheData::HasRequestedLeaderboard(RaidDifficulty difficulty) const {
    return std::find(hasRequested.begin(), hasRequested.end(), difficulty) != hasRequested.end();
}

void RaidLeaderboardCacheData::ResetLeaderboard() {
    leagueData.clear();
    hasGetData.clear();
    hasRequested.clear();
}

std::vector<RaidLeaderboardRowData> RaidLeaderboardCacheData::GetRowDatas(RaidDifficulty tabType) const {
    const auto found = leagueData.find(tabType);
    return found != leagueData.end() ? found->second : std::vector<RaidLeaderboardRowData>{};
}

void RaidLeaderboardCacheData::UpdateLeaderboard(RaidDifficulty difficulty, const std::vector<raid::UserInfo>& userInfos) {
    leagueData[difficulty] = std::vector<RaidLeaderboardRowData>(userInfos.begin(), userInfos.end());
    curDifficulty = difficulty;
    timeRefreshLeaderBoard = RealTime() + intervalRefreshLeaderBoard;
}

void RaidLeaderboardCacheData::OnSimTime(uint32_t dt) {
    if (time < 0.0f) return;
    time -= static_cast<float>(dt) / 1000.0f;
    if (time >= 0.0f) return;
    // The overshoot is dropped, so a very long tick still leads to one check, not several.
    time = delay;
    // Both the clock and the difference are cut to whole seconds, so the request can go out up to
    // a second early: with a deadline of 1900.5, a clock of 1899.9 leaves 1 and waits, while
    // 1900.2 leaves 0 and asks.
    const int64_t secondsLeft = static_cast<int64_t>(timeRefreshLeaderBoard - static_cast<float>(static_cast<int64_t>(RealTime())));
    if (secondsLeft > 0) return;
    if (getRaidLeaderboardDataSignal) getRaidLeaderboardDataSignal->Dispatch(curDifficulty);
    // Moved on without waiting for the answer; otherwise the request would repeat at each check
    // until a board arrived.
    timeRefreshLeaderBoard = RealTime() + intervalRefreshLeaderBoard;
}

}  // namespace features
