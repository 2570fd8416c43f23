#pragma once

#include <optional>
#include <string>
#include <utility>

#include "features/liveevents/EventSources.h"
#include "features/liveevents/EventWindow.h"

namespace features {

// The war event's window and whether it runs now. The window is the remote
// "dc_time" when it reads as one, else the war table's "war" row; with
// neither there is none and the event does not run. Every read asks its
// sources again.
class EventWarUtils {
public:
    static constexpr const char* kWindowKey = "dc_time";

    explicit EventWarUtils(EventSources sources) : sources(std::move(sources)) {}
    static EventWarUtils Of(const platform::inject::InjectionBinder& binder) {
        return EventWarUtils(EventSources::Of(binder));
    }

    std::optional<EventWindow> GetEventWindow() const;
    std::optional<helpers::DateTime> GetEventEndTime() const;
    // The war event's feature unlocked and now inside its window.
    bool IsEventAvailable() const;
    // The war row's id; empty without the table.
    std::string GetCurrentEventId() const;

private:
    EventSources sources;
};

}  // namespace features
