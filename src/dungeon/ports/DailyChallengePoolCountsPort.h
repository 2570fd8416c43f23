#pragma once

#include <cstdint>

namespace dungeon {

// How many copies of a monster the daily challenge's pools start with. The
// challenge modes implement it.
class DailyChallengePoolCounts {
public:
    virtual ~DailyChallengePoolCounts() = default;

    // The initial count of the challenge pool of that monster; 1 when no
    // pool names it.
    virtual int32_t GetInitCount(int32_t groupId, int32_t subId) = 0;
};

}  // namespace dungeon
