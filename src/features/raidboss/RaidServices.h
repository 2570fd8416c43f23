#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/arena/api/ArenaDatabase.h"
#include "userdata/RewardReason.h"
#include "userdata/records/ItemInfo.h"

namespace config {
class RaidBossConfig;
}
namespace dungeon {
class RaidMetric;
}
namespace userdata {
class MainCharacterData;
}

namespace features {

class RaidCurrentSeasonDataManager;
class RaidLeaderboardCacheData;
namespace raid {
class HttpEndPoints;
}

// What the raid's commands work on, bound once by the application: the
// raid table, the current hero, the raid's cloud and database, its run-time
// state and the few shell services the commands call. A source may answer
// null (no table, no hero yet); the commands then log and stop.
struct RaidServices {
    std::function<std::shared_ptr<const config::RaidBossConfig>()> table;
    std::function<userdata::MainCharacterData*()> hero;
    std::function<std::shared_ptr<const raid::HttpEndPoints>()> endPoints;
    DatabaseSource database;
    std::function<std::shared_ptr<RaidCurrentSeasonDataManager>()> season;
    std::function<std::shared_ptr<RaidLeaderboardCacheData>()> leaderboards;
    // Starts the timed upload of the current hero's raid snapshot.
    std::function<void()> startSnapshotUploads;
    // The version a join sends.
    std::function<std::string()> clientVersion;
    // A local save of the account.
    std::function<void()> save;
    // The waiting indicator of the arena's and the raid's requests.
    std::function<void()> showWaiting;
    std::function<void()> hideWaiting;
    std::function<bool()> isChallengeMapShown;
    // Grants the items with their popup.
    std::function<void(std::vector<userdata::ItemInfo>, userdata::RewardReason)> grant;
    // Blocks input, lets half a second of game time pass, unblocks and
    // runs the action; stopped by a scene change.
    std::function<void(std::function<void()>)> afterInputBlock;
    // The raid's analytics events; null sends none.
    std::function<std::shared_ptr<dungeon::RaidMetric>()> metric;

    // The current season's code; 1 while no season is held.
    int32_t SeasonalCode() const;
};

}  // namespace features
