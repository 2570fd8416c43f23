#pragma once

#include <cstdint>

namespace features {

// The event hub's tabs, in tab order; the index is also the panel's. The
// event token shop's tab comes last.
enum class EventPopupType : int32_t { DoravRequest = 0, SpendCrystals = 1, SpendSouls = 2, EventToken = 3 };

inline constexpr const char* kDoravRequestWindowKey = "event_dorav_request_time";
inline constexpr const char* kMoreThanCrystalWindowKey = "event_more_than_crystal_time";
inline constexpr const char* kMoreThanSoulWindowKey = "event_more_than_soul_time";

}  // namespace features
