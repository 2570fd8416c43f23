/*
 * Works out which video row is open from the three saved claim times and the given clock, storing
 * nothing, so each call answers for its own moment.
 */
#include "features/dailylogin/DailyRewardRows.h"

#include "helpers/TimeUtils.h"
#include "userdata/records/ShopRecords.h"

namespace dailylogin {

const int32_t* LastClaimOfRow(const userdata::FreeEquipmentData& times, int32_t row) {
    switch (row) {
        case 1: return &times.firstAdsLastTimeClaim;
        case 2: return &times.secondAdsLastTimeClaim;
        case 3: return &times.thirdAdsLastTimeClaim;
        default: return nullptr;
    }
}

bool IsRowOpenToday(const userdata::FreeEquipmentData& times, int32_t row, int64_t now) {
    const int32_t* last = LastClaimOfRow(times, row);
    return last != nullptr && helpers::TimeUtils::IsThroughNewDay(*last, now);
}

int32_t AvailableRow(const userdata::FreeEquipmentData& times, int64_t now) {
    // With row 1 claimed today and rows 2 and 3 last claimed yesterday, the loop stops at 2.
    for (int32_t row = 1; row <= kVideoRowCount; ++row)
        if (IsRowOpenToday(times, row, now)) return row;
    return 0;
}

}  // namespace dailylogin
