/*
 * Advances the login calendar's record: days are claimed strictly in order, and a claim first
 * updates the streak, then stores its day and time.
 */
#include "features/liveevents/xmas/XmasLoginRecord.h"

#include <algorithm>
#include <limits>

#include "features/liveevents/xmas/XmasEventUtilities.h"
#include "helpers/TimeUtils.h"

namespace features {

void XmasLoginRecord::UpdateContinousDayCount(userdata::XmasLoginData& data, int64_t nowInSeconds) {
    // The streak lives until midnight two days after the last claim's date: after a claim on the
    // 10th, one at 00:00:00 on the 12th still counts, a second later restarts at 1.
    const int64_t limit = helpers::TimeUtils::ParseToDateTime(data.lastTimeClaim).Date().SecondsSince1970() + 2 * 86400;
    if (data.continousDayCount < 1 || nowInSeconds > limit)
        data.continousDayCount = 1;
    else
        ++data.continousDayCount;
}

void XmasLoginRecord::ClaimReward(userdata::XmasLoginData& data, int32_t day, int64_t nowInSeconds) {
    // Runs first because it reads the previous lastTimeClaim, overwritten below.
    UpdateContinousDayCount(data, nowInSeconds);
    data.lastClaimDay = day;
    data.lastTimeClaim = static_cast<int32_t>(std::clamp<int64_t>(nowInSeconds, 0, std::numeric_limits<int32_t>::max()));
}

bool XmasLoginRecord::IsClaimable(const userdata::XmasLoginData& data, int32_t day, const XmasEventUtilities& switchboard) {
    return data.lastClaimDay + 1 == day && switchboard.IsLoginClaimable();
}

}  // namespace features
