#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace userdata {
struct CompactedDailyLoginData;
struct DailyLoginData;
}  // namespace userdata

// What a daily-login sheet of the hero's record answers and how a claim
// changes it. A sheet holds one gift per day of its 28; its claimed days
// are kept in claim order (an old sheet counted them instead: n meant days
// 1 to n, converted on the first read of the list).
namespace dailylogin {

inline constexpr int32_t kSheetDays = 28;

enum class DailyLoginRewardClaimMode : int32_t { DayByDay = 0, StackUp = 1 };

// Makes the sheet day-by-day when that is the claim mode; else leaves it.
void Init(userdata::DailyLoginData& sheet, DailyLoginRewardClaimMode mode);
// Records the day's claim; a day-by-day sheet also keeps the day and when
// (seconds since the epoch).
void ClaimReward(userdata::DailyLoginData& sheet, int32_t day, int64_t nowInSeconds);
void ClaimBonusReward(userdata::DailyLoginData& sheet, int32_t day);
// The claimed days, the old count converted first.
const std::vector<int32_t>& GetListDayClaimedReward(userdata::DailyLoginData& sheet);
bool IsClaimedReward(userdata::DailyLoginData& sheet, int32_t day);
bool IsClaimedBonusReward(const userdata::DailyLoginData& sheet, int32_t day);
bool IsValidLastClaimDay(const userdata::DailyLoginData& sheet);
// The compacted count, else the listed days (the old count not converted).
int32_t GetTotalDayClaimed(const userdata::DailyLoginData& sheet);
bool IsCompacted(const userdata::DailyLoginData& sheet);
// Stores the compacted form; a set one empties the lists and the gifts.
void SetCompactedData(userdata::DailyLoginData& sheet, std::unique_ptr<userdata::CompactedDailyLoginData> compacted);
// The compacted total of the item type; 0 when not compacted.
int32_t GetCompactedReward(const userdata::DailyLoginData& sheet, std::string_view itemType);
int32_t GetRewardQuantity(const userdata::CompactedDailyLoginData& compacted, std::string_view itemType);
// The claim counts and, per item type name, what all the sheet's gifts were
// worth, claimed or not: the count of the random cards, the amount (kept in
// the configuration id) of everything else. The sheet is not changed.
std::unique_ptr<userdata::CompactedDailyLoginData> CompactData(const userdata::DailyLoginData& sheet);

}  // namespace dailylogin
