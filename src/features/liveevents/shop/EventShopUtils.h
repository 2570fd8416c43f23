#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "features/liveevents/EventSources.h"
#include "features/liveevents/EventWindow.h"

namespace config {
class EventShopConfig;
}

namespace features {

// The event token shop's rules: it sells while the war event's window is
// open (the window the login event shares) and its own feature is
// unlocked, whatever the war event's feature says.
class EventShopUtils {
public:
    explicit EventShopUtils(EventSources sources) : sources(std::move(sources)) {}
    static EventShopUtils Of(const platform::inject::InjectionBinder& binder) {
        return EventShopUtils(EventSources::Of(binder));
    }

    // Null without the table.
    std::shared_ptr<const config::EventShopConfig> GetConfig() const;
    // The war event's window; none when it has none.
    std::optional<EventWindow> GetWindow() const;
    bool IsEventAvailable() const;

private:
    EventSources sources;
};

}  // namespace features
