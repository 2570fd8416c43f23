/*
 * Checks the date rules behind the daily login sheet, its stored claim data and the video rows,
 * without any UI or commands. The time is passed in as plain seconds, for the sheet rules together
 * with the claim mode, so one sheet can be read at different moments and under either mode. Days
 * are counted by UTC date and not by elapsed hours, and many cases sit a few seconds either side
 * of midnight to prove it. The sheet tests cover the conversion of an older claim count and the
 * compaction that replaces lists with totals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Errors.h"
#include "features/dailylogin/DailyLoginSheet.h"
#include "features/dailylogin/DailyLoginUtils.h"
#include "features/dailylogin/DailyRewardRows.h"
#include "helpers/PlayerPrefsX.h"
#include "support/platform/MemoryPreferenceStore.h"
#include "userdata/records/EventRecords.h"
#include "userdata/records/ShopRecords.h"

namespace dailylogin {
namespace GAME_FILE_LOCAL {

constexpr int64_t kDay = DailyLoginUtils::kSecondsPerDay;
// 2026-06-01T00:00:00Z.
constexpr int64_t kJune1 = 1780272000;

DailyLoginClock At(DailyLoginRewardClaimMode mode, int64_t now) { return DailyLoginClock{mode, now}; }
DailyLoginClock DayByDayAt(int64_t now) { return At(DailyLoginRewardClaimMode::DayByDay, now); }
DailyLoginClock StackUpAt(int64_t now) { return At(DailyLoginRewardClaimMode::StackUp, now); }

// Init sets lastClaimDay according to the mode: 0 for day by day, -1 for stacking up. The start is
// stored as 32-bit seconds, which the 2026 dates used here fit.
userdata::DailyLoginData SheetStartedAt(int64_t start, DailyLoginRewardClaimMode mode) {
    userdata::DailyLoginData sheet;
    sheet.timeGenerate = static_cast<int32_t>(start);
    Init(sheet, mode);
    for (int32_t day = 1; day <= kSheetDays; ++day) sheet.rewards.push_back({day, "Soul", 100 * day, 1});
    return sheet;
}

TEST(DailyLoginClaimModeTest, IsReadByItsExactName) {
    EXPECT_EQ(DailyLoginUtils::ParseClaimMode("DayByDay"), DailyLoginRewardClaimMode::DayByDay);
    EXPECT_EQ(DailyLoginUtils::ParseClaimMode("StackUp"), DailyLoginRewardClaimMode::StackUp);
    // Near misses must throw and not fall back to a mode: wrong case, a number and an added space
    // are all refused.
    for (const char* text : {"stackup", "", "2", "Stack Up"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(DailyLoginUtils::ParseClaimMode(text), core::FormatError);
    }
    // With no config to read, the mode falls back to day by day instead of throwing.
    EXPECT_EQ(DailyLoginUtils::GetClaimMode(nullptr), DailyLoginRewardClaimMode::DayByDay);
}

// Day by day: one claim per later date, in order, nothing lost on missed
// days; the clock moved back refuses until it passes the last claim.
TEST(DailyLoginDayByDayTest, OneDayOpensOnEachLaterDate) {
    userdata::DailyLoginData sheet = SheetStartedAt(kJune1 + 9 * 3600, DailyLoginRewardClaimMode::DayByDay);
    ASSERT_EQ(sheet.lastClaimDay, 0);
    // This is 23:59:00 on 1 June, one minute before the date changes, so the cases below can cross
    // midnight with small steps.
    const int64_t lateOnDay1 = kJune1 + kDay - 60;
    EXPECT_TRUE(DailyLoginUtils::IsClaimable(DayByDayAt(lateOnDay1), sheet, 1));
    EXPECT_FALSE(DailyLoginUtils::IsClaimable(DayByDayAt(lateOnDay1), sheet, 2));
    ClaimReward(sheet, 1, lateOnDay1);
    EXPECT_EQ(sheet.lastClaimDay, 1);
    EXPECT_EQ(sheet.lastTimeClaim, lateOnDay1);

    struct Case {
        const char* what;
        int64_t now;
        bool day2Claimable;
        int32_t currentDay;
        int32_t highlighted;
    };
    // Counted from the claim at 23:59:00, the cases fall at 23:59:30 the same day, 00:01:00 on 2
    // June, midnight starting 8 June, and 23:59:00 on 31 May.
    const Case cases[] = {
        {"later the same date", lateOnDay1 + 30, false, 1, 1},
        {"two minutes later, past midnight", lateOnDay1 + 120, true, 2, 2},
        {"a week later: the next day, not the seventh", kJune1 + 7 * kDay, true, 2, 2},
        {"the clock moved back a day", lateOnDay1 - kDay, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DailyLoginClock clock = DayByDayAt(c.now);
        EXPECT_EQ(DailyLoginUtils::IsClaimable(clock, sheet, 2), c.day2Claimable);
        // Day 3 stays shut in every case, even a week later, because day 2 has to be claimed
        // first.
        EXPECT_FALSE(DailyLoginUtils::IsClaimable(clock, sheet, 3));
        // The current day stays on the last claimed day until a later date begins, then moves on
        // by one, however many dates were missed.
        EXPECT_EQ(DailyLoginUtils::GetCurrentDay(clock, sheet), c.currentDay);
        for (int32_t day = 1; day <= 3; ++day)
            EXPECT_EQ(DailyLoginUtils::IsTodayReward(clock, sheet, day), day == c.highlighted) << "day " << day;
    }
}

// Stacking up: every day from the start to today at once, in any order;
// the highlight stops at 28.
TEST(DailyLoginStackUpTest, MissedDaysStackUp) {
    // It is 01:00 on 5 June and the sheet started at 20:00 on 1 June. Only 77 hours have passed, a
    // little over three days, but the dates 1 to 5 June count as five, so today is day 5.
    const int64_t now = kJune1 + 4 * kDay + 3600;
    userdata::DailyLoginData sheet = SheetStartedAt(kJune1 + 20 * 3600, DailyLoginRewardClaimMode::StackUp);
    ASSERT_EQ(sheet.lastClaimDay, -1);
    const DailyLoginClock clock = StackUpAt(now);
    EXPECT_EQ(DailyLoginUtils::DayFromTimeGenerateNewDailyLoginData(clock, sheet), 5);
    for (int32_t day = 1; day <= 6; ++day) {
        EXPECT_EQ(DailyLoginUtils::IsClaimable(clock, sheet, day), day <= 5) << "day " << day;
        EXPECT_EQ(DailyLoginUtils::IsTodayReward(clock, sheet, day), day == 5) << "day " << day;
    }
    EXPECT_TRUE(DailyLoginUtils::TodayCanClaimReward(clock, sheet));
    // Day 3 is claimed out of order while day 5, today's, stays open, so the next check for today
    // must still say yes.
    ClaimReward(sheet, 3, now);
    EXPECT_EQ(sheet.lastTimeClaim, 0) << "a stack-up claim keeps no time";
    EXPECT_TRUE(DailyLoginUtils::TodayCanClaimReward(clock, sheet));
    ClaimReward(sheet, 5, now);
    // Only today's gift counts for this question: days 1, 2 and 4 are still unclaimed, yet the
    // answer is no.
    EXPECT_FALSE(DailyLoginUtils::TodayCanClaimReward(clock, sheet));
    EXPECT_TRUE(DailyLoginUtils::IsClaimable(clock, sheet, 1)) << "older days stay open";

    // By date this is day 41, past the end of the sheet, so the highlight is held on 28 and does
    // not move to 29.
    const DailyLoginClock late = StackUpAt(kJune1 + 40 * kDay);
    EXPECT_TRUE(DailyLoginUtils::IsTodayReward(late, sheet, 28));
    EXPECT_FALSE(DailyLoginUtils::IsTodayReward(late, sheet, 29));
}

// A day-by-day sheet read while the remote mode says stack-up is a stack-up
// sheet that keeps its fields.
TEST(DailyLoginModeSwitchTest, ADayByDaySheetUnderStackUpStacks) {
    userdata::DailyLoginData sheet = SheetStartedAt(kJune1, DailyLoginRewardClaimMode::DayByDay);
    const int64_t now = kJune1 + 2 * kDay;
    // The same sheet at the same moment gives two answers. Day by day, nothing has been claimed,
    // so only day 1 can be open; stacking up, 3 June is the third date, so day 3 is open.
    EXPECT_FALSE(DailyLoginUtils::IsClaimable(DayByDayAt(now), sheet, 3));
    EXPECT_TRUE(DailyLoginUtils::IsClaimable(StackUpAt(now), sheet, 3));
    EXPECT_FALSE(DailyLoginUtils::IsDayByDayMode(StackUpAt(now), sheet));
    // A sheet begun under stack-up would hold -1 here. Reading under the other mode must not
    // rewrite the field.
    EXPECT_EQ(sheet.lastClaimDay, 0);
}

TEST(DailyLoginSheetTest, TheOldCountReadsAsClaimedDaysOnce) {
    userdata::DailyLoginData sheet;
    sheet.receivedGiftCount = 3;
    sheet.dayClaimReward = {7};
    EXPECT_EQ(GetTotalDayClaimed(sheet), 1) << "the count alone is not converted by the total";
    // This query changes the sheet: it turns the old count of 3 into claimed days 1, 2 and 3 and
    // sets the count to zero, which is what keeps a later read from adding them again.
    EXPECT_TRUE(IsClaimedReward(sheet, 2));
    EXPECT_EQ(sheet.receivedGiftCount, 0);
    // The converted days are added behind the existing 7, so the list is in order of entry and not
    // sorted.
    EXPECT_EQ(GetListDayClaimedReward(sheet), (std::vector<int32_t>{7, 1, 2, 3}));
    EXPECT_EQ(GetListDayClaimedReward(sheet).size(), 4u) << "converted once";
}

// Compaction sums every gift, claimed or not: random cards by their count,
// everything else by the amount in the id; the lists and gifts go.
TEST(DailyLoginSheetTest, CompactionKeepsTheCountsAndTheTotals) {
    userdata::DailyLoginData sheet;
    // The id and the count differ in most entries, so a total shows which one was summed.
    // RandomEquipment with id 10 and count 2 gives 2, while CraftingMaterial with id 2 and count 5
    // also gives 2, but from its id.
    sheet.rewards = {{1, "Soul", 1000, 1},          {2, "Soul", 500, 1},     {3, "RandomEquipment", 10, 2},
                     {4, "RandomRune", 1, 3},        {5, "RandomPet", 7, 1},  {6, "CraftingMaterial", 2, 5},
                     {7, "Crystal", 50, 1}};
    sheet.dayClaimReward = {1, 2};
    sheet.dayClaimBonusReward = {2};
    auto compacted = CompactData(sheet);
    EXPECT_EQ(sheet.rewards.size(), 7u) << "compacting alone changes nothing";
    EXPECT_EQ(compacted->claimCount, 2);
    EXPECT_EQ(compacted->claimBonusCount, 1);
    const std::pair<const char*, int32_t> totals[] = {{"Soul", 1500},     {"RandomEquipment", 2}, {"RandomRune", 3},
                                                      {"RandomPet", 1},   {"CraftingMaterial", 2}, {"Crystal", 50},
                                                      {"VideoTicket", 0}};
    // A type that was not on the sheet, such as VideoTicket, reads as zero.
    for (const auto& [type, total] : totals) EXPECT_EQ(GetRewardQuantity(*compacted, type), total) << type;
    // The sheet takes over the totals here, and this is the step that empties the gift and claim
    // lists.
    SetCompactedData(sheet, std::move(compacted));
    EXPECT_TRUE(IsCompacted(sheet));
    EXPECT_TRUE(sheet.rewards.empty());
    EXPECT_TRUE(sheet.dayClaimReward.empty());
    EXPECT_TRUE(sheet.dayClaimBonusReward.empty());
    // The list of claimed days is now empty, so the 2 comes from the count saved in the compacted
    // data.
    EXPECT_EQ(GetTotalDayClaimed(sheet), 2);
    EXPECT_EQ(GetCompactedReward(sheet, "Soul"), 1500);
}

TEST(DailyLoginPopupShownTest, TheCalendarOpensByItselfOncePerUtcDay) {
    test_support::MemoryPreferenceStore preferences;
    helpers::PlayerPrefsX::SetStore(&preferences);
    EXPECT_FALSE(DailyLoginUtils::TodayHasShowPopup(kJune1 + 100)) << "never shown";
    // Shown at 23:59:50 on 1 June. It still counts as shown at 23:59:59 and no longer does at
    // midnight, only ten seconds after the showing.
    DailyLoginUtils::SaveCurrentTimeShowDailyLoginPopup(kJune1 + kDay - 10);
    EXPECT_TRUE(DailyLoginUtils::TodayHasShowPopup(kJune1 + kDay - 1));
    EXPECT_FALSE(DailyLoginUtils::TodayHasShowPopup(kJune1 + kDay));
    // The store is a local object, so the global pointer to it is cleared before it goes out of
    // scope; otherwise later tests would use a dead store.
    helpers::PlayerPrefsX::SetStore(nullptr);
}

// The video rows open again on each new UTC day and go in order.
TEST(DailyRewardRowsTest, RowsOpenInOrderOncePerDay) {
    const int64_t now = kJune1 + 23 * 3600;
    userdata::FreeEquipmentData times;
    EXPECT_EQ(AvailableRow(times, now), 1) << "a fresh hero";
    times.firstAdsLastTimeClaim = static_cast<int32_t>(now - 60);
    EXPECT_EQ(AvailableRow(times, now), 2);
    times.secondAdsLastTimeClaim = static_cast<int32_t>(now - 30);
    times.thirdAdsLastTimeClaim = static_cast<int32_t>(now - 10);
    // Zero means that no row is left today. Rows are numbered from 1, so it cannot be mistaken for
    // one.
    EXPECT_EQ(AvailableRow(times, now), 0);
    EXPECT_EQ(AvailableRow(times, kJune1 + kDay), 1) << "midnight opens them all again";
    EXPECT_FALSE(IsRowOpenToday(times, 4, now));
    // Row 0 is asked for after midnight, when the three real rows are open again, so the refusal
    // comes from the row number and not from a claim time.
    EXPECT_FALSE(IsRowOpenToday(times, 0, kJune1 + kDay));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace dailylogin
