#pragma once

#include <optional>
#include <string_view>

#include "helpers/DateTime.h"

namespace features {

// A live event's window: from start to end, both included.
struct EventWindow {
    helpers::DateTime start;
    helpers::DateTime end;

    bool Contains(const helpers::DateTime& moment) const { return start <= moment && moment <= end; }
};

// The remote window "start|end" (spaces removed); none unless it splits in
// exactly two readable dates.
std::optional<EventWindow> ParseEventWindow(std::string_view remoteText);

}  // namespace features
