#pragma once

#include <cstdint>

#include "userdata/records/SeasonalEventRecords.h"

namespace features {

class XmasEventUtilities;

// The Christmas calendar's record: days claimed in order, one at a time,
// and the streak of calendar days with a claim.
struct XmasLoginRecord {
    // The streak first (a claim on the previous claim's UTC date or the
    // next one continues it), then the day and the time.
    static void ClaimReward(userdata::XmasLoginData& data, int32_t day, int64_t nowInSeconds);
    static void UpdateContinousDayCount(userdata::XmasLoginData& data, int64_t nowInSeconds);
    static bool IsClaimedReward(const userdata::XmasLoginData& data, int32_t day) { return data.lastClaimDay >= day; }
    static bool IsClaimable(const userdata::XmasLoginData& data, int32_t day, const XmasEventUtilities& switchboard);
};

}  // namespace features
