#pragma once

#include "core/signals/Signal.h"

namespace userdata {
class MainCharacterData;
}

namespace features {

// The Christmas online gifts: arming the hero's countdown, the tap on the
// current gift, and a gift claimed.
struct ValidateXmasOnlineTimeSignal : core::Signal<userdata::MainCharacterData*> {};
struct CheckClaimXmasOnlineSignal : core::Signal<> {};
struct OnClaimXmasOnlineRewardSuccessSignal : core::Signal<> {};

}  // namespace features
