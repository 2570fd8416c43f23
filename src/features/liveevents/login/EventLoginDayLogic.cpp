/*
 * Answers a calendar day's state by asking data() for the record on each call, so the answers
 * follow a claim; a null record gives false.
 */
#include "features/liveevents/login/EventLoginDayLogic.h"

namespace features {

bool EventLoginDayLogic::CanClaim() {
    const userdata::EventLoginData* record = data();
    return record != nullptr && utils.IsClaimable(*record, dayReward.day);
}

bool EventLoginDayLogic::HasClaimed() {
    const userdata::EventLoginData* record = data();
    return record != nullptr && utils.IsClaimedReward(*record, dayReward.day);
}

bool EventLoginDayLogic::IsTodayReward() {
    const userdata::EventLoginData* record = data();
    return record != nullptr && utils.IsTodayReward(*record, dayReward.day);
}

void EventLoginDayLogic::Claim() {
    // Passes the day on without asking CanClaim; with no callback set it does nothing.
    if (claim) claim(dayReward.day);
}

}  // namespace features
