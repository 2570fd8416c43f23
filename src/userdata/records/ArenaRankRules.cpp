/*
 * Turns a season's star count into a tier and division, and a rank into an id or a place in the
 * order. RankOf builds on LadderPositionOf, and its result feeds RankIdOf and CompareTo, which
 * work independently of each other.
 */
#include "userdata/records/ArenaRankRules.h"

#include "userdata/records/UserSeasonProgress.h"

namespace userdata {
namespace {

constexpr int64_t kStarsPerTier = 25;
constexpr int64_t kStarsPerDivision = 5;

// The value behind the rank order: the higher, the better the rank.
int64_t OrderValue(const RankData& rank) {
    // Lower division and MMR numbers are better, so they are subtracted. Tier outweighs division,
    // and division outweighs an MMR rank below 1000000. The constant at the end is the same for
    // both ranks and cancels out in CompareTo.
    return static_cast<int64_t>(rank.ArenaTier) * 10000000 - static_cast<int64_t>(rank.Division) * 1000000 - rank.rank +
           5100000;
}

}  // namespace

LadderPosition LadderPositionOf(int64_t rawStars) {
    const int64_t inTier = rawStars % kStarsPerTier;
    const int64_t divisionStep = inTier / kStarsPerDivision;
    // A multiple of five is the last star of a division, not the start of the next. So 25 stars
    // are tier 0, division 1, star 5; 26 are tier 1, division 5, star 1; 30 still fill that
    // division with star 5.
    const bool full = inTier % kStarsPerDivision == 0;
    LadderPosition position;
    position.tier = rawStars / kStarsPerTier - (full && divisionStep == 0 ? 1 : 0);
    if (!full) position.division = static_cast<int32_t>(5 - divisionStep);
    else if (divisionStep > 0) position.division = static_cast<int32_t>(5 - (divisionStep - 1));
    else position.division = 1;
    position.star = full ? 5 : static_cast<int32_t>(inTier % kStarsPerDivision);
    return position;
}

RankData RankOf(const UserSeasonProgress& progress, int32_t mmrRank) {
    const LadderPosition position = LadderPositionOf(progress.s);
    RankData rank;
    rank.ArenaTier = static_cast<ArenaTier>(position.tier);
    rank.Division = static_cast<ArenaDivision>(position.division);
    rank.rank = mmrRank;
    return rank;
}

int32_t RankIdOf(const RankData& rank) {
    const int32_t tier = static_cast<int32_t>(rank.ArenaTier);
    if (rank.ArenaTier == ArenaTier::CHAMPION) {
        if (rank.rank >= 1 && rank.rank <= 3) return 49 - rank.rank;
        return 45;
    }
    const int32_t division = static_cast<int32_t>(rank.Division);
    if (division < 1 || division > 5) return tier * 10;
    // Gold (2) in division 3 gives 23.
    return tier * 10 + (6 - division);
}

int RankDataExtends::CompareTo(const RankData& first, const RankData& second) {
    const int64_t a = OrderValue(first);
    const int64_t b = OrderValue(second);
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace userdata
