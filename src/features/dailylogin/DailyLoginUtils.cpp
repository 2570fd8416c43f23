/*
 * Answers which day of a sheet is current, claimable or highlighted, given a clock that holds the
 * claim mode and the time. Each question first asks IsDayByDayMode, except TodayCanClaimReward:
 * day-by-day sheets advance one day per claim, the others one day per UTC day since the sheet was
 * made. All day comparisons go through DayIndexOf, so midnight UTC counts and not 24 elapsed
 * hours. The last two functions remember in the player preferences when the popup was shown.
 */
#include "features/dailylogin/DailyLoginUtils.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "core/Errors.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "platform/cloud/RemoteConfig.h"
#include "userdata/records/EventRecords.h"

namespace dailylogin {

DailyLoginRewardClaimMode DailyLoginUtils::ParseClaimMode(std::string_view text) {
    if (text == "DayByDay") return DailyLoginRewardClaimMode::DayByDay;
    if (text == "StackUp") return DailyLoginRewardClaimMode::StackUp;
    // The match is exact, so "daybyday" throws too, and the error passes through GetClaimMode and
    // Now to their callers.
    throw core::FormatError(fmt::format("Requested value '{0}' was not found in DailyLoginRewardClaimMode", text));
}

DailyLoginRewardClaimMode DailyLoginUtils::GetClaimMode(const platform::cloud::RemoteConfig* remote) {
    if (remote == nullptr) return DailyLoginRewardClaimMode::DayByDay;
    return ParseClaimMode(remote->GetValue(std::string(kClaimModeKey)).StringValue());
}

DailyLoginClock DailyLoginUtils::Now(const platform::cloud::RemoteConfig* remote) {
    return DailyLoginClock{GetClaimMode(remote), helpers::TimeUtils::CurrentTimeInSecond()};
}

int64_t DailyLoginUtils::DayIndexOf(int64_t seconds) {
    const int64_t day = seconds / kSecondsPerDay;
    // Division truncates toward zero, so times before the epoch need one day less: second -1 gives
    // 0 from the division and day -1 here.
    return seconds < 0 && seconds % kSecondsPerDay != 0 ? day - 1 : day;
}

bool DailyLoginUtils::IsDayByDayMode(const DailyLoginClock& clock, const userdata::DailyLoginData& data) {
    // A sheet with a negative last claim day follows the calendar even when the configured mode is
    // day-by-day.
    return clock.mode == DailyLoginRewardClaimMode::DayByDay && data.lastClaimDay >= 0;
}

int32_t DailyLoginUtils::DayFromTimeGenerateNewDailyLoginData(const DailyLoginClock& clock,
                                                               const userdata::DailyLoginData& data) {
    // The day the sheet was made is day 1. A sheet made at 23:59 UTC is on day 2 a minute later.
    // The result is not capped at 28, so callers that need a sheet day must do that.
    const int64_t days = DayIndexOf(clock.now) - DayIndexOf(data.timeGenerate) + 1;
    return static_cast<int32_t>(std::clamp<int64_t>(days, INT32_MIN, INT32_MAX));
}

bool DailyLoginUtils::IsValidTimeToClaim(const DailyLoginClock& clock, const userdata::DailyLoginData& data) {
    // Zero stands for no claim recorded yet.
    if (data.lastTimeClaim == 0) return true;
    return clock.now > data.lastTimeClaim && DayIndexOf(clock.now) > DayIndexOf(data.lastTimeClaim);
}

int32_t DailyLoginUtils::GetCurrentDay(const DailyLoginClock& clock, const userdata::DailyLoginData& data) {
    if (!IsDayByDayMode(clock, data)) return DayFromTimeGenerateNewDailyLoginData(clock, data);
    // Missed days are not skipped: after claiming day 4 it stays 4 until midnight UTC, then is 5
    // however long the player waits. After day 28 it becomes 29.
    return IsValidTimeToClaim(clock, data) ? data.lastClaimDay + 1 : data.lastClaimDay;
}

bool DailyLoginUtils::IsClaimable(const DailyLoginClock& clock, const userdata::DailyLoginData& data, int32_t day) {
    // Tells only that the day has been reached; whether it was already claimed is for the caller
    // to check.
    if (!IsDayByDayMode(clock, data)) return DayFromTimeGenerateNewDailyLoginData(clock, data) >= day;
    return day == data.lastClaimDay + 1 && IsValidTimeToClaim(clock, data);
}

bool DailyLoginUtils::IsTodayReward(const DailyLoginClock& clock, const userdata::DailyLoginData& data, int32_t day) {
    if (!IsDayByDayMode(clock, data)) return day == std::min(DayFromTimeGenerateNewDailyLoginData(clock, data), kSheetDays);
    // Keeps the highlight on the day just claimed until the next UTC day, then moves it to the
    // next day. Only one of the two conditions can hold for a given day.
    return IsClaimable(clock, data, day) || (day == data.lastClaimDay && !IsValidTimeToClaim(clock, data));
}

// The sheet is mutable because IsClaimedReward may convert an old claim count.
bool DailyLoginUtils::TodayCanClaimReward(const DailyLoginClock& clock, userdata::DailyLoginData& data) {
    const int32_t today = std::min(DayFromTimeGenerateNewDailyLoginData(clock, data), kSheetDays);
    return !IsClaimedReward(data, today) && IsValidTimeToClaim(clock, data);
}

bool DailyLoginUtils::TodayHasShowPopup(int64_t now) {
    // The default lies one day before `now`, so a popup never shown gives a difference of 1 and
    // counts as not shown today.
    const int32_t shown = helpers::PlayerPrefsX::GetInt(kLastTimeShowPopupKey, static_cast<int32_t>(now - kSecondsPerDay));
    return DayIndexOf(now) - DayIndexOf(shown) < 1;
}

// Writes the key that TodayHasShowPopup reads, so that it answers true until the next UTC day.
void DailyLoginUtils::SaveCurrentTimeShowDailyLoginPopup(int64_t now) {
    helpers::PlayerPrefsX::SetInt(kLastTimeShowPopupKey, static_cast<int32_t>(now));
}

}  // namespace dailylogin
