#pragma once

#include <cstdint>
#include <vector>

#include "config/liveops/DailyLoginConfig.h"
#include "core/signals/Signal.h"

namespace dailylogin {

// The calendar's claims (the day) and their successes.
struct ClaimDailyLoginRewardSignal : core::Signal<int32_t> {};
struct ClaimDailyLoginBonusRewardSignal : core::Signal<int32_t> {};
struct OnClaimDailyLoginRewardSuccessSignal : core::Signal<> {};
struct OnClaimDailyLoginBonusRewardSuccessSignal : core::Signal<> {};

// The video rows' claim (row 1 to 3 and its rewards) and its success.
struct ClaimDailyRewardSignal : core::Signal<int32_t, std::vector<config::DailyRewardInfo>> {};
struct OnClaimDailyRewardSuccessSignal : core::Signal<> {};

}  // namespace dailylogin
