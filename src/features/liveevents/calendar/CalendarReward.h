#pragma once

#include <string>

#include "config/liveops/EventRows.h"
#include "userdata/RewardReason.h"

namespace app {
struct AddRewardFromItemInfoSignal;
}

namespace features {

// Grants a seasonal calendar's day row with the reward popup, equipment as
// a random equipment card, under the source text and reason given. Nothing
// without the signal.
void GrantCalendarDay(app::AddRewardFromItemInfoSignal* addReward, const config::LoginRewardInfo& row,
                      const std::string& source, userdata::RewardReason reason);

}  // namespace features
