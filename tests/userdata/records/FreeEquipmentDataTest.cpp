/*
 * Checks the claim times of the free equipment rewards under a clock set by the test. Each claim
 * method stamps its own field with the current time, and TimeUtils::IsThroughNewDay turns that
 * time into whether the reward is free again.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "helpers/TimeUtils.h"
#include "support/config/ManualClockScope.h"
#include "userdata/records/ShopRecords.h"

namespace GAME_FILE_LOCAL {

using helpers::TimeUtils;
using userdata::FreeEquipmentData;

// Each claim with the time it moves; the others must stay.
struct Claim {
    const char* what;
    // Pointers to members let one loop run each claim and read each time; a new reward needs a row
    // in the table to be covered.
    void (FreeEquipmentData::*claim)();
    int32_t FreeEquipmentData::*time;
};
const Claim kClaims[] = {
    {"first ad", &FreeEquipmentData::ClaimFirstAds, &FreeEquipmentData::firstAdsLastTimeClaim},
    {"second ad", &FreeEquipmentData::ClaimSecondAds, &FreeEquipmentData::secondAdsLastTimeClaim},
    {"third ad", &FreeEquipmentData::ClaimThirdAds, &FreeEquipmentData::thirdAdsLastTimeClaim},
    {"weapon", &FreeEquipmentData::ClaimWeapon, &FreeEquipmentData::weaponLastTimeClaim},
    {"armor", &FreeEquipmentData::ClaimArmor, &FreeEquipmentData::armorLastTimeClaim},
    {"accessory", &FreeEquipmentData::ClaimAccessory, &FreeEquipmentData::accessoryLastTimeClaim},
};

TEST(FreeEquipmentDataTest, AClaimMovesOnlyItsOwnTimeToNow) {
    test_support::ManualClockScope clock("2026-06-01T23:59:30");
    for (const Claim& c : kClaims) {
        SCOPED_TRACE(c.what);
        // A new record for each claim, so the fields not claimed must still read 0.
        FreeEquipmentData free;
        (free.*c.claim)();
        for (const Claim& other : kClaims) {
            // Comparing addresses finds the row being claimed. The exact match with the current
            // time needs the clock to stand still between the claim and this check.
            EXPECT_EQ(free.*other.time, &other == &c ? TimeUtils::CurrentTimeInSecond() : 0) << other.what;
        }
    }
}

TEST(FreeEquipmentDataTest, ARewardTakenBeforeMidnightIsFreeAgainJustAfterIt) {
    test_support::ManualClockScope clock("2026-06-01T23:59:30");
    FreeEquipmentData free;
    // Never taken: free at once.
    EXPECT_TRUE(TimeUtils::IsThroughNewDay(free.weaponLastTimeClaim));
    free.ClaimWeapon();
    EXPECT_FALSE(TimeUtils::IsThroughNewDay(free.weaponLastTimeClaim));
    // A minute later, but on the next day: the day counts, not 24 hours.
    clock.Set("2026-06-02T00:00:30");
    EXPECT_TRUE(TimeUtils::IsThroughNewDay(free.weaponLastTimeClaim));
}

}  // namespace GAME_FILE_LOCAL
