#pragma once

#include <cstdint>

namespace platform::cloud::functions {

// A feature's seasons: back to back from the first start, each of the same
// length and followed by a gap in which the next one is made ready. Times
// are milliseconds on the cloud's clock.
struct SeasonSchedule {
    static constexpr int64_t kDayMs = 24LL * 60 * 60 * 1000;

    int64_t firstStartMs = 0;
    int64_t seasonMs = 28 * kDayMs;
    int64_t gapMs = 60LL * 60 * 1000;

    // The season running at an instant, or the one coming in a gap (and
    // before the first start, season 0). Season ids count from 0; the
    // previous id is -1 while there is none.
    struct Moment {
        int32_t seasonId = 0;
        int32_t previousSeasonId = -1;
        int64_t startMs = 0;
        int64_t endMs = 0;
        int64_t previousStartMs = 0;
        bool inGap = false;
    };
    Moment At(int64_t nowMs) const;
    // The start and end of a season by id.
    int64_t StartOf(int32_t seasonId) const { return firstStartMs + seasonId * (seasonMs + gapMs); }
};

}  // namespace platform::cloud::functions
