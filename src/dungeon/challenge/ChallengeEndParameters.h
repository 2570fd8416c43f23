#pragma once

#include <memory>
#include <vector>

#include "userdata/records/ItemInfo.h"

namespace dungeon {

struct DungeonWinParameter;

// The results of a daily-challenge run as the battle hands them on: the
// rewards the run earned and the win result its result popup shows.
struct ChallengeEndParameters {
    std::vector<userdata::ItemInfo> rewards;
    std::shared_ptr<DungeonWinParameter> winParameter;
};

// The same with the demon invasion's share; the daily-challenge feature
// defines its fields.
struct ChallengeEndParametersWithDemonInvasion;

}  // namespace dungeon
