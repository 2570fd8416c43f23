#pragma once

#include <array>
#include <cstdint>

namespace features {

// The event hub's tabs, in tab order; the index is also the panel's.
enum class EventPopupType : int32_t { DoravRequest = 0, SpendCrystals = 1, SpendSouls = 2 };

inline constexpr const char* kDoravRequestWindowKey = "event_dorav_request_time";
inline constexpr const char* kMoreThanCrystalWindowKey = "event_more_than_crystal_time";
inline constexpr const char* kMoreThanSoulWindowKey = "event_more_than_soul_time";

// The remote window of each tab, by tab index.
inline constexpr std::array<const char*, 3> kEventPopupWindowKeys = {kDoravRequestWindowKey, kMoreThanCrystalWindowKey,
                                                                     kMoreThanSoulWindowKey};

}  // namespace features
