/*
 * Reads and changes the claim state held in a daily-login sheet. Claims are appended to day lists,
 * and the queries search those lists. The sign of `lastClaimDay` tells the two kinds of sheet
 * apart: zero or more is day-by-day, negative is not. CompactData sums a sheet up without changing
 * it, and SetCompactedData then stores the sum and drops the details, so they must run in that
 * order.
 */
#include "features/dailylogin/DailyLoginSheet.h"

#include <algorithm>
#include <limits>
#include <string>

#include "helpers/EnumNames.h"
#include "userdata/records/EventRecords.h"
#include "userdata/records/ItemInfo.h"

namespace dailylogin {

namespace {

bool Contains(const std::vector<int32_t>& days, int32_t day) { return std::find(days.begin(), days.end(), day) != days.end(); }

// Random cards count by their quantity; every other gift's worth is the
// amount in its configuration id.
bool CountsByQuantity(std::string_view itemType) {
    const auto type = helpers::EnumValueOf<userdata::ItemType>(itemType);
    return type == userdata::ItemType::RandomEquipment || type == userdata::ItemType::RandomRune ||
           type == userdata::ItemType::RandomPet;
}

// Adds in 64 bits and clamps, so a large total stops at the limit instead of wrapping: 2147483000
// + 1000 gives 2147483647.
int32_t SaturatedSum(int32_t held, int32_t more) {
    const int64_t sum = int64_t{held} + more;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

void Init(userdata::DailyLoginData& sheet, DailyLoginRewardClaimMode mode) {
    // Zero means day-by-day with nothing claimed yet, so the next claimable day is 1.
    if (mode == DailyLoginRewardClaimMode::DayByDay) sheet.lastClaimDay = 0;
}

// Does not check for a repeated day; callers must ask IsClaimedReward first. That call also
// converts an old count, which keeps the order: with a count of 3, claiming day 4 unconverted
// would later give 4, 1, 2, 3.
void ClaimReward(userdata::DailyLoginData& sheet, int32_t day, int64_t nowInSeconds) {
    sheet.dayClaimReward.push_back(day);
    // A sheet that is not day-by-day keeps its last claim day and time untouched, so a claim
    // cannot turn it into one.
    if (sheet.lastClaimDay < 0) return;
    sheet.lastClaimDay = day;
    sheet.lastTimeClaim = static_cast<int32_t>(nowInSeconds);
}

void ClaimBonusReward(userdata::DailyLoginData& sheet, int32_t day) { sheet.dayClaimBonusReward.push_back(day); }

// Takes a mutable sheet because of the conversion: a count of 3 appends days 1, 2 and 3. Zeroing
// the count makes this happen once. The result refers to the sheet's own list, so later claims
// show in it.
const std::vector<int32_t>& GetListDayClaimedReward(userdata::DailyLoginData& sheet) {
    if (sheet.receivedGiftCount != 0) {
        for (int32_t day = 1; day <= sheet.receivedGiftCount; ++day) sheet.dayClaimReward.push_back(day);
        sheet.receivedGiftCount = 0;
    }
    return sheet.dayClaimReward;
}

bool IsClaimedReward(userdata::DailyLoginData& sheet, int32_t day) { return Contains(GetListDayClaimedReward(sheet), day); }

bool IsClaimedBonusReward(const userdata::DailyLoginData& sheet, int32_t day) { return Contains(sheet.dayClaimBonusReward, day); }

bool IsValidLastClaimDay(const userdata::DailyLoginData& sheet) { return sheet.lastClaimDay >= 0; }

int32_t GetTotalDayClaimed(const userdata::DailyLoginData& sheet) {
    // The compacted count must win, because compacting empties the list.
    return sheet.compactedData ? sheet.compactedData->claimCount : static_cast<int32_t>(sheet.dayClaimReward.size());
}

bool IsCompacted(const userdata::DailyLoginData& sheet) { return sheet.compactedData != nullptr; }

void SetCompactedData(userdata::DailyLoginData& sheet, std::unique_ptr<userdata::CompactedDailyLoginData> compacted) {
    sheet.compactedData = std::move(compacted);
    // Storing null only removes the compacted form; the lists and gifts stay as they are.
    if (!sheet.compactedData) return;
    sheet.dayClaimBonusReward.clear();
    sheet.dayClaimReward.clear();
    sheet.rewards.clear();
}

int32_t GetCompactedReward(const userdata::DailyLoginData& sheet, std::string_view itemType) {
    return sheet.compactedData ? GetRewardQuantity(*sheet.compactedData, itemType) : 0;
}

int32_t GetRewardQuantity(const userdata::CompactedDailyLoginData& compacted, std::string_view itemType) {
    const int32_t* total = compacted.rewards.Find(std::string(itemType));
    // A type not stored yet counts as 0, which lets CompactData add the first gift of a type like
    // any other.
    return total ? *total : 0;
}

std::unique_ptr<userdata::CompactedDailyLoginData> CompactData(const userdata::DailyLoginData& sheet) {
    auto compacted = std::make_unique<userdata::CompactedDailyLoginData>();
    compacted->claimBonusCount = static_cast<int32_t>(sheet.dayClaimBonusReward.size());
    compacted->claimCount = GetTotalDayClaimed(sheet);
    for (const userdata::DailyLoginGift& gift : sheet.rewards) {
        // Two random rune gifts of quantity 2 and 3 total 5. For two gifts of another type with
        // configuration ids 100 and 250 the total is 350, and their quantities are ignored.
        const int32_t worth = CountsByQuantity(gift.rewardType) ? gift.quantity : gift.configId;
        compacted->rewards.Set(gift.rewardType, SaturatedSum(GetRewardQuantity(*compacted, gift.rewardType), worth));
    }
    return compacted;
}

}  // namespace dailylogin
