#pragma once

#include <string>

#include "features/liveevents/EventSources.h"
#include "helpers/DateTime.h"

namespace features {

// The live events' remote windows: a remote value "start|end" (blanks
// removed) that reads as exactly two dates, compared with the game clock,
// both ends included. A key without such a value gives no window.
class EventUtilities {
public:
    // Inside the key's window now; false without a window. No feature gate.
    static bool IsEventAvailable(const EventSources& sources, const std::string& key);
    // The window's bounds; the largest date without a window, so a countdown
    // to it never ends.
    static helpers::DateTime GetRemoteStartTime(const EventSources& sources, const std::string& key);
    static helpers::DateTime GetRemoteEndTime(const EventSources& sources, const std::string& key);
};

}  // namespace features
