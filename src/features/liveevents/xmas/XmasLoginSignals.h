#pragma once

#include <cstdint>

#include "core/signals/Signal.h"

namespace features {

// The Christmas calendar's claim (the day) and its success.
struct ClaimXmasLoginRewardSignal : core::Signal<int32_t> {};
struct OnClaimXmasLoginRewardSuccessSignal : core::Signal<> {};

}  // namespace features
