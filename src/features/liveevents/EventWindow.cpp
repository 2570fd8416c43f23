/*
 * Turns the remote text into a window, or into nothing when its form is off, so that a caller can
 * fall back to another source.
 */
#include "features/liveevents/EventWindow.h"

#include <algorithm>
#include <string>

#include "helpers/DateTimeText.h"

namespace features {

std::optional<EventWindow> ParseEventWindow(std::string_view remoteText) {
    std::string text(remoteText);
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    const std::string::size_type bar = text.find('|');
    if (bar == std::string::npos || text.find('|', bar + 1) != std::string::npos) return std::nullopt;
    const auto start = helpers::DateTimeText::TryParseGeneral(std::string_view(text).substr(0, bar));
    const auto end = helpers::DateTimeText::TryParseGeneral(std::string_view(text).substr(bar + 1));
    if (!start || !end) return std::nullopt;
    // The order of the dates is not checked: a window whose end precedes its start contains no
    // moment.
    return EventWindow{*start, *end};
}

}  // namespace features
