#pragma once

#include <cstdint>

#include "core/signals/Signal.h"
#include "userdata/records/SeasonalEventRecords.h"

namespace features {

// The anniversary calendar's claim (the day) and its success.
struct ClaimFirstAnniversaryLoginRewardSignal : core::Signal<int32_t> {};
struct OnClaimFirstAnniversaryLoginRewardSuccessSignal : core::Signal<> {};

// The claim of a quest of the chain (normally the active one on screen).
struct ClaimFirstAnniversaryQuestRewardSignal : core::Signal<userdata::QuestInfo> {};
// Asks the quest screen to redraw: the chain or its progress changed.
struct UpdateFirstAnniversaryQuestpopupSignal : core::Signal<> {};

}  // namespace features
