/*
 * Builds leaderboard and duel rows and keeps them in two maps keyed by hero id, one for finished
 * duels and one for the running duel's opponent. The maps are independent: dropping records to
 * make room leaves the running duels alone, while ResetRecord clears both for one hero.
 */
#include "features/arena/RecordCacheData.h"

#include <utility>

#include "userdata/MainCharacterData.h"

namespace features {

ArenaLeaderboardRowData::ArenaLeaderboardRowData(const UserAndRank& entry)
    : userId(entry.userId),
      rank(entry.rank),
      displayName(entry.displayName),
      level(entry.level),
      power(entry.power),
      stars(entry.stars),
      characterId(entry.groupId != 0 ? entry.groupId : 1),
      countryCode(entry.countryCode) {}

// The win flag, replay and country code keep their defaults. Without a hero snapshot the name
// stays empty, the level 0 and the group 1.
ArenaLeaderboardRowData ArenaLeaderboardRowData::Record(const ArenaOpponentInfo& opponent, int64_t power) {
    ArenaLeaderboardRowData row;
    row.userId = opponent.opponentId;
    row.rank = opponent.rank;
    row.power = power;
    row.stars = static_cast<int32_t>(opponent.UserSeasonProgress.s);
    if (const auto& hero = opponent.MainCharacterData) {
        row.displayName = hero->displayName;
        row.level = hero->level;
        row.characterId = hero->groupId;
    }
    return row;
}

void RecordCacheData::AddRecord(const std::string& id, ArenaLeaderboardRowData row) {
    auto found = recordDict.find(id);
    if (found == recordDict.end()) {
        // Room is made only for a new id, and a hero whose records were reset still counts, since
        // its key remains.
        if (recordDict.size() >= kMaxHeroes) recordDict.clear();
        found = recordDict.emplace(id, std::vector<ArenaLeaderboardRowData>{}).first;
    }
    std::vector<ArenaLeaderboardRowData>& records = found->second;
    records.insert(records.begin(), std::move(row));
    // The newest row went in at the front, so a sixth row pushes out the last, oldest one.
    if (records.size() > kMaxRecordsPerHero) records.resize(kMaxRecordsPerHero);
}

void RecordCacheData::ResetRecord(const std::string& id) {
    if (const auto found = recordDict.find(id); found != recordDict.end()) found->second.clear();
    if (const auto found = lastOpponentInfos.find(id); found != lastOpponentInfos.end()) found->second.reset();
}

std::vector<ArenaLeaderboardRowData> RecordCacheData::GetRecord(const std::string& id) const {
    const auto found = recordDict.find(id);
    return found != recordDict.end() ? found->second : std::vector<ArenaLeaderboardRowData>{};
}

// Replaces an opponent already held for this id.
void RecordCacheData::AddOpponentInfo(const std::string& id, LastArenaOpponentInfo info) {
    lastOpponentInfos.insert_or_assign(id, std::move(info));
}

bool RecordCacheData::RemoveOpponentInfo(const std::string& id) {
    const auto found = lastOpponentInfos.find(id);
    // The key outlives a removal with an empty value, so both cases mean no running duel, and a
    // second removal answers false.
    if (found == lastOpponentInfos.end() || !found->second) return false;
    found->second.reset();
    return true;
}

// The pointer leads into the map: it ends when this hero's entry is reset, and adding other heroes
// does not disturb it.
const LastArenaOpponentInfo* RecordCacheData::GetLastArenaOpponentInfo(const std::string& id) const {
    const auto found = lastOpponentInfos.find(id);
    return found != lastOpponentInfos.end() && found->second ? &*found->second : nullptr;
}

}  // namespace features
