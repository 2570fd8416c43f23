#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/input/InputData.h"
#include "dungeon/signals/DungeonSignalParameters.h"
#include "features/arena/DuelArenaStaticData.h"

namespace features {

// Everything needed to play a finished duel again: the recorded inputs by
// fighter, both heroes, the standing before and after, and the battle seed.
struct ArenaReplayData {
    std::map<std::string, std::vector<battle::InputData>> inputs;
    std::shared_ptr<const userdata::MainCharacterData> mainCharacterData;
    std::shared_ptr<const userdata::MainCharacterData> opponentData;
    dungeon::ArenaResultData arenaResultData;
    std::shared_ptr<const dungeon::SelectArenaRuneParameter> SelectArenaRuneParameter;
    int32_t randomSeed = 0;
};

// One row of a leaderboard, or one duel of the player's records.
struct ArenaLeaderboardRowData {
    std::string userId;
    int32_t rank = 0;
    std::string displayName;
    int32_t level = 0;
    int64_t power = 0;
    int32_t stars = 0;
    // The hero group, 1 by default.
    int32_t characterId = 1;
    // Duel records only: whether the player won, and the duel's replay.
    bool isWin = false;
    std::optional<features::ArenaReplayData> ArenaReplayData;
    std::string countryCode;

    ArenaLeaderboardRowData() = default;
    // Copies the entry; a group of 0 stays 1.
    explicit ArenaLeaderboardRowData(const UserAndRank& entry);
    // A duel record against the opponent: its id, name, level, group, stars
    // and MMR rank, with the power given (worked out from its stats).
    static ArenaLeaderboardRowData Record(const ArenaOpponentInfo& opponent, int64_t power);
};

// The opponent of a duel still running, with the id the server gave the duel.
struct LastArenaOpponentInfo {
    features::ArenaOpponentInfo ArenaOpponentInfo;
    std::string duelId;
};

// The duel records of up to four heroes of this device, by arena character
// id: the last five duels of each (newest first), and the opponent of a duel
// whose result has not reached the server yet.
class RecordCacheData {
public:
    static constexpr std::size_t kMaxHeroes = 4;
    static constexpr std::size_t kMaxRecordsPerHero = 5;

    // Adds the row in front of the hero's records, dropping its oldest past
    // five; the first row of a fifth hero drops the records of all others.
    void AddRecord(const std::string& id, ArenaLeaderboardRowData row);
    // Empties the hero's records and forgets its running duel, each where held.
    void ResetRecord(const std::string& id);
    // The hero's records; none, and nothing stored, for a hero without them.
    std::vector<ArenaLeaderboardRowData> GetRecord(const std::string& id) const;
    void AddOpponentInfo(const std::string& id, LastArenaOpponentInfo info);
    // Forgets the hero's running duel, where one is held; answers whether one was.
    bool RemoveOpponentInfo(const std::string& id);
    const LastArenaOpponentInfo* GetLastArenaOpponentInfo(const std::string& id) const;

    std::map<std::string, std::vector<ArenaLeaderboardRowData>> recordDict;
    std::map<std::string, std::optional<LastArenaOpponentInfo>> lastOpponentInfos;
};

}  // namespace features
