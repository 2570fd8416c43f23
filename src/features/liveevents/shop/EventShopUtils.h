#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "features/liveevents/EventSources.h"
#include "helpers/DateTime.h"

namespace config {
class EventShopConfig;
}

namespace features {

// The event token shop's rules: it sells while the war event's window is
// open (both ends included) and the feature `EventShop` is unlocked, apart
// from the war event's own feature.
class EventShopUtils {
public:
    explicit EventShopUtils(EventSources sources) : sources(std::move(sources)) {}
    static EventShopUtils Of(const platform::inject::InjectionBinder& binder) {
        return EventShopUtils(EventSources::Of(binder));
    }

    // Null without the table.
    std::shared_ptr<const config::EventShopConfig> GetConfig() const;
    // None without a war window.
    std::optional<helpers::DateTime> GetStartTime() const;
    std::optional<helpers::DateTime> GetEndTime() const;
    bool IsEventAvailable() const;

private:
    EventSources sources;
};

}  // namespace features
