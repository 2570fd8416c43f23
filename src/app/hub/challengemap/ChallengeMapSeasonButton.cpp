/*
 * Runs a seasonal button's countdown: enabling resets the timer and caches the lock, and Update
 * then paces the refreshes that show or hide the time left.
 */
#include "app/hub/challengemap/ChallengeMapSeasonButton.h"

#include "helpers/TimeUtils.h"
#include "platform/ui/Parts.h"

namespace ui {

void ChallengeMapSeasonButton::OnEnable() {
    platform::ui::parts::SetShown(wgUnderProcess, false);
    time = 0.0f;
    isUnlock = IsUnlock();
}

// From time 0, a first frame of 0.016 s gives -0.016, which refreshes and resets time to Delay, 1
// s by default. An unlock made while the button is active is noticed at the next OnEnable.
void ChallengeMapSeasonButton::Update(float deltaTime) {
    if (!isUnlock || time < 0.0f || !HasLoadServerTime()) return;
    time -= deltaTime;
    if (time >= 0.0f) return;
    time = Delay;
    RefreshSeasonStart();
}

void ChallengeMapSeasonButton::RefreshSeasonStart() {
    const int64_t now = GetCurrentTime();
    const int64_t start = GetSeasonStartTime();
    if (now >= start) {
        platform::ui::parts::SetShown(wgUnderProcess, false);
        return;
    }
    platform::ui::parts::SetShown(wgUnderProcess, true);
    // Each time is cut to whole seconds before subtracting: start 5000 and now 1999 give 5 - 1 = 4
    // seconds.
    platform::ui::parts::SetText(lb_time, helpers::TimeUtils::TimeToString(start / 1000 - now / 1000, true));
}

}  // namespace ui
