#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/liveops/EventRows.h"
#include "helpers/DateTime.h"

namespace app {
class MainScenePort;
}
namespace config {
class ConfigManager;
}
namespace platform::inject {
class InjectionBinder;
}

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

// What the daily challenge's screens read of the war event and the demon
// invasion: the feature unlocks and remote windows through the hub's port,
// the fallback windows and the invasion ranks from the event tables. Every
// read answers "not running" while a source is missing.
class EventWindows {
public:
    // The war event's remote window, else the war table's "war" row.
    static constexpr const char* kWarWindowKey = "dc_time";
    // The invasion's remote window, else the invasion table's "event" row.
    static constexpr const char* kInvasionWindowKey = "di_event_time";

    EventWindows(std::shared_ptr<app::MainScenePort> port, std::shared_ptr<config::ConfigManager> configs);
    static EventWindows Of(const platform::inject::InjectionBinder& binder);

    // The war event: its feature unlocked and now inside its window.
    bool IsWarEventAvailable() const;
    // The end of the war event's window; none without a window.
    std::optional<helpers::DateTime> GetWarEventEndTime() const;
    // The invasion: its feature unlocked and now inside its window.
    bool IsDemonInvasionAvailable() const;
    // The invasion's rank rows in table order; none without the table.
    std::vector<config::DemonInvasionRank> GetRanks() const;
    // The rank's name, "N/A" for an id no rank has.
    std::string GetNameRank(int32_t id) const;

private:
    std::optional<EventWindow> WarWindow() const;
    std::optional<EventWindow> InvasionWindow() const;

    std::shared_ptr<app::MainScenePort> port;
    std::shared_ptr<config::ConfigManager> configs;
};

}  // namespace features
