/*
 * Answers questions about an event's remote window: whether it is open now, and when it starts and
 * ends. The value is read and parsed again on each call, so nothing here is cached.
 */
#include "features/liveevents/EventUtilities.h"

#include <optional>

#include "features/liveevents/EventWindow.h"
#include "helpers/TimeUtils.h"
#include "ui/ports/AnalyticsPort.h"

namespace features {

namespace {

// Without the remote port the result is empty, just as for a value that does not parse.
std::optional<EventWindow> RemoteEventWindow(const EventSources& sources, const std::string& key) {
    return sources.remote ? ParseEventWindow(sources.remote->GetString(key)) : std::nullopt;
}

}  // namespace

bool EventUtilities::IsEventAvailable(const EventSources& sources, const std::string& key) {
    const std::optional<EventWindow> window = RemoteEventWindow(sources, key);
    return window && window->Contains(helpers::TimeUtils::CurrentTime());
}

// The largest date as a start means that an event without a window never counts as begun.
helpers::DateTime EventUtilities::GetRemoteStartTime(const EventSources& sources, const std::string& key) {
    const std::optional<EventWindow> window = RemoteEventWindow(sources, key);
    return window ? window->start : helpers::DateTime::MaxValue();
}

helpers::DateTime EventUtilities::GetRemoteEndTime(const EventSources& sources, const std::string& key) {
    const std::optional<EventWindow> window = RemoteEventWindow(sources, key);
    return window ? window->end : helpers::DateTime::MaxValue();
}

}  // namespace features
