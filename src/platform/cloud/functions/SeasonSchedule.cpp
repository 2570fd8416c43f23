/*
 * Turns an instant into the season running or coming, by dividing the time since the first start
 * into periods of season plus gap.
 */
#include "platform/cloud/functions/SeasonSchedule.h"

namespace platform::cloud::functions {

SeasonSchedule::Moment SeasonSchedule::At(int64_t nowMs) const {
    const int64_t period = seasonMs + gapMs;
    Moment moment;
    if (nowMs < firstStartMs) {
        moment.inGap = true;
    } else {
        const int64_t since = nowMs - firstStartMs;
        const auto running = static_cast<int32_t>(since / period);
        // With the default lengths, 28 days after the first start falls in the gap: running is 0,
        // seasonId 1.
        moment.inGap = since % period >= seasonMs;
        moment.seasonId = moment.inGap ? running + 1 : running;
    }
    moment.previousSeasonId = moment.seasonId - 1;
    moment.startMs = StartOf(moment.seasonId);
    moment.endMs = moment.startMs + seasonMs;
    moment.previousStartMs = moment.previousSeasonId >= 0 ? StartOf(moment.previousSeasonId) : 0;
    return moment;
}

}  // namespace platform::cloud::functions
