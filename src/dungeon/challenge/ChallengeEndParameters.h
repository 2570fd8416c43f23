#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/enums/ScenarioDifficulty.h"
#include "userdata/records/ItemInfo.h"

namespace dungeon {

struct DungeonWinParameter;

// The results of a daily-challenge run as the battle hands them on: the
// rewards the run earned, the win result its result popup shows, and what
// the challenge books into the hero's progress.
struct ChallengeEndParameters {
    std::vector<userdata::ItemInfo> rewards;
    std::shared_ptr<DungeonWinParameter> winParameter;
    bool isWin = true;
    // The order of the stage the run ended in.
    int32_t roundOrder = 0;
    // The monsters of the dungeon's own spawning that fell.
    int32_t enemiesKilled = 0;
    config::ScenarioDifficulty difficulty = config::ScenarioDifficulty::NORMAL;
};

// The invasion event's share of a run's end: the rank reached and what it
// pays.
struct ChallengeEndParametersWithDemonInvasion {
    int32_t idRank = 0;
    std::vector<userdata::ItemInfo> rewards;
};

}  // namespace dungeon
