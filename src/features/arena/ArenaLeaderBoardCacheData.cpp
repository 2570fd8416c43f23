/*
 * Holds the boards and duel records that the arena's tabs show. The boards are replaced whole by
 * the Update methods, while every change to the records is written through SaveRecords at once, so
 * memory and file move together. Records are filed under the id that UserId returns at the time of
 * the call. OnSimTime counts simulation time to decide when to check, and real time to decide
 * whether a refresh is due.
 */
#include "features/arena/ArenaLeaderBoardCacheData.h"

#include "features/arena/ArenaRecordFile.h"
#include "features/arena/ArenaSignals.h"
#include "platform/engine/loop/TimeSource.h"
#include "userdata/MainCharacterData.h"

namespace features {

namespace {

// The range constructor converts each UserAndRank into a row and keeps the order of the list.
std::vector<ArenaLeaderboardRowData> RowsOf(const std::vector<UserAndRank>& entries) {
    return {entries.begin(), entries.end()};
}

}  // namespace

ArenaLeaderBoardCacheData::ArenaLeaderBoardCacheData(const platform::engine::TimeSource& clock,
                                                     std::shared_ptr<GetArenaLeaderBoardDataSignal> signal, RecordSetup records)
    : clock(clock), getArenaLeaderBoardDataSignal(std::move(signal)), recordSetup(std::move(records)) {
    // Without a file the records start empty and SaveRecords does nothing.
    if (recordSetup.file) recordCacheData = recordSetup.file->Load();
}

ArenaLeaderBoardCacheData::~ArenaLeaderBoardCacheData() = default;

void ArenaLeaderBoardCacheData::SaveRecords() const {
    if (recordSetup.file) recordSetup.file->Save(recordCacheData);
}

std::string ArenaLeaderBoardCacheData::UserId() const { return recordSetup.userId ? recordSetup.userId() : std::string(); }

void ArenaLeaderBoardCacheData::AddRecord(bool isWin, const ArenaOpponentInfo& arenaOpponentInfo,
                                          std::optional<ArenaReplayData> arenaReplayData) {
    // Either an id or a hero is enough to record the duel; it is dropped only when both are
    // missing.
    if (arenaOpponentInfo.opponentId.empty() && !arenaOpponentInfo.MainCharacterData) return;
    int64_t power = 0;
    // The power callback takes precedence over the power stored in the hero, and an opponent known
    // only by its id is recorded with 0.
    if (arenaOpponentInfo.MainCharacterData)
        power = recordSetup.power ? recordSetup.power(*arenaOpponentInfo.MainCharacterData) : arenaOpponentInfo.MainCharacterData->power;
    ArenaLeaderboardRowData row = ArenaLeaderboardRowData::Record(arenaOpponentInfo, power);
    row.isWin = isWin;
    row.ArenaReplayData = std::move(arenaReplayData);
    recordCacheData.AddRecord(UserId(), std::move(row));
    SaveRecords();
}

void ArenaLeaderBoardCacheData::SetOpponentInfo(const ArenaOpponentInfo& arenaOpponentInfo, const std::string& duelId) {
    recordCacheData.AddOpponentInfo(UserId(), LastArenaOpponentInfo{arenaOpponentInfo, duelId});
    SaveRecords();
}

const LastArenaOpponentInfo* ArenaLeaderBoardCacheData::GetLastOpponentInfo() const {
    return recordCacheData.GetLastArenaOpponentInfo(UserId());
}

void ArenaLeaderBoardCacheData::RemoveLastOpponent() {
    // The file is rewritten only if there was an opponent to remove.
    if (recordCacheData.RemoveOpponentInfo(UserId())) SaveRecords();
}

void ArenaLeaderBoardCacheData::ResetRecord(const std::string& userId) {
    recordCacheData.ResetRecord(userId);
    SaveRecords();
}

float ArenaLeaderBoardCacheData::RealTime() const { return static_cast<float>(clock.RealtimeSinceStartup()); }

std::vector<ArenaLeaderboardRowData> ArenaLeaderBoardCacheData::GetRowDatas(ArenaPreparationTabType tabType) const {
    switch (tabType) {
        case ArenaPreparationTabType::LEAGUE:
            return currentLeague;
        case ArenaPreparationTabType::LEADER:
            return currentLeaderboard;
        case ArenaPreparationTabType::PREVIOUS:
            return previousLeaderboard;
        case ArenaPreparationTabType::RECORD:
            return recordCacheData.GetRecord(UserId());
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
    // Starting from a delay of 1 second, steps of 400 ms leave 0.6, 0.2 and then -0.2, so the
    // third step gets past this line.
    if (time >= 0.0f) return;
    time = delay;
    // The cast drops the fraction, so 0.9 seconds left counts as 0 and the refresh is asked for
    // then.
    const int64_t secondsLeft = static_cast<int64_t>(timeRefreshLeaderBoard - RealTime());
    if (secondsLeft > 0) return;
    if (getArenaLeaderBoardDataSignal) getArenaLeaderBoardDataSignal->Dispatch();
    // The interval restarts at the request and not at the answer, or the request would be repeated
    // at each check until the boards arrive. UpdateCurrentLeague restarts it again when they do.
    timeRefreshLeaderBoard = RealTime() + intervalRefreshLeaderBoard;
}

}  // namespace features
