#include "core/routines/TimelineEvent.h"

namespace core {

void TimelineEvent::OnElapsed(float seconds) {
    elapsed_ += seconds;
    if (occurred_ || elapsed_ < timeToOccur_) return;
    // Marked first, so an action that feeds time in again does not run twice.
    occurred_ = true;
    if (action_) action_();
}

}  // namespace core
