#pragma once

#include <cstdint>

#include "userdata/records/ArenaAndRaidRecords.h"

namespace userdata {

struct UserSeasonProgress;

// Where a season's star count stands on the arena ladder: each tier spans 25
// stars in five divisions of five, division 5 the lowest; 0 stars is no tier
// (-1) in division 1 with 5 stars shown. There is no cap: past the champion
// tier the count gives tier 6 and beyond.
struct LadderPosition {
    int64_t tier = -1;
    int32_t division = 1;
    int32_t star = 5;
};
LadderPosition LadderPositionOf(int64_t rawStars);

// The rank of a season's progress with the given MMR rank.
RankData RankOf(const UserSeasonProgress& progress, int32_t mmrRank);

// The rank's number behind promotion rewards: tier x 10 + (6 - division)
// below the champion tier (tier x 10 for a division outside 1..5); for the
// champion tier 48, 47 and 46 for MMR ranks 1 to 3, 45 for any other.
int32_t RankIdOf(const RankData& rank);

// The rank order of the arena's records.
struct RankDataExtends {
    // Below 0 when `first` is the lower rank, 0 when equal, above 0 when higher.
    static int CompareTo(const RankData& first, const RankData& second);
};

}  // namespace userdata
