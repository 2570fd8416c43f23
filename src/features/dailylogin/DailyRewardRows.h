#pragma once

#include <cstdint>

namespace userdata {
struct FreeEquipmentData;
}

namespace dailylogin {

// The three video rows of the day: each opens again once a new UTC day has
// begun since its last claim, and the rows are offered strictly in order.
inline constexpr int32_t kVideoRowCount = 3;

// The last claim time of row 1, 2 or 3; null for another index.
const int32_t* LastClaimOfRow(const userdata::FreeEquipmentData& times, int32_t row);
bool IsRowOpenToday(const userdata::FreeEquipmentData& times, int32_t row, int64_t now);
// The row offered now: the first open one, 0 when all three are claimed today.
int32_t AvailableRow(const userdata::FreeEquipmentData& times, int64_t now);

}  // namespace dailylogin
