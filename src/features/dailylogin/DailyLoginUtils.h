#pragma once

#include <cstdint>
#include <string_view>

#include "features/dailylogin/DailyLoginSheet.h"

namespace platform::cloud {
class RemoteConfig;
}

namespace dailylogin {

// The moment the day rules are asked at: the remote claim mode and the
// game's server-corrected clock, in seconds since the epoch.
struct DailyLoginClock {
    DailyLoginRewardClaimMode mode = DailyLoginRewardClaimMode::DayByDay;
    int64_t now = 0;
};

// The day rules of a sheet. Days are whole UTC days since the epoch; day 1
// of a sheet is the day it was started. Day by day, the next day opens on
// any later date than the last claim; stacking up, every day from the
// sheet's start to today can be claimed (days past 28 do not exist).
struct DailyLoginUtils {
    static constexpr std::string_view kClaimModeKey = "daily_claim_mode";
    static constexpr const char* kLastTimeShowPopupKey = "lastTimeShowDailyLogin";
    static constexpr int64_t kSecondsPerDay = 86400;

    // The mode named exactly; any other text throws core::FormatError.
    static DailyLoginRewardClaimMode ParseClaimMode(std::string_view text);
    // The remote mode, read afresh; "DayByDay" without a remote configuration.
    static DailyLoginRewardClaimMode GetClaimMode(const platform::cloud::RemoteConfig* remote);
    // The remote mode and the game clock now.
    static DailyLoginClock Now(const platform::cloud::RemoteConfig* remote);
    // Whole UTC days since the epoch (floored below it).
    static int64_t DayIndexOf(int64_t seconds);

    static bool IsDayByDayMode(const DailyLoginClock& clock, const userdata::DailyLoginData& data);
    static int32_t DayFromTimeGenerateNewDailyLoginData(const DailyLoginClock& clock, const userdata::DailyLoginData& data);
    // Now is later than the last claim and on a later date; always so for a
    // sheet without a claim time.
    static bool IsValidTimeToClaim(const DailyLoginClock& clock, const userdata::DailyLoginData& data);
    static int32_t GetCurrentDay(const DailyLoginClock& clock, const userdata::DailyLoginData& data);
    static bool IsClaimable(const DailyLoginClock& clock, const userdata::DailyLoginData& data, int32_t day);
    // The day the calendar highlights.
    static bool IsTodayReward(const DailyLoginClock& clock, const userdata::DailyLoginData& data, int32_t day);
    // Today's day (at most the 28th) is not claimed yet and a claim may be
    // made now: the hub's login badges.
    static bool TodayCanClaimReward(const DailyLoginClock& clock, userdata::DailyLoginData& data);
    // Whether the calendar opened by itself today ("lastTimeShowDailyLogin";
    // never when absent).
    static bool TodayHasShowPopup(int64_t now);
    static void SaveCurrentTimeShowDailyLoginPopup(int64_t now);
};

}  // namespace dailylogin
