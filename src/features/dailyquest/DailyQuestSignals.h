#pragma once

#include "config/liveops/DailyQuestConfig.h"
#include "core/signals/Signal.h"

namespace dailyquest {

struct ClaimDailyQuestSignal : core::Signal<config::QuestItem> {};
struct ClaimMasterQuestSignal : core::Signal<config::MasterQuestItem> {};
// The daily-quest record changed: the screen redraws.
struct UpdateDailyQuestUISignal : core::Signal<> {};

}  // namespace dailyquest
