#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/liveops/EventRows.h"
#include "features/liveevents/EventSources.h"
#include "features/liveevents/EventWindow.h"

namespace features {

// The demon invasion's windows, whether it runs now, and its ranks. Both
// windows come from remote values alone, and only for the content they name:
// while the "|"-separated "di_version_id" lists the tables' version, the
// event window is "di_event_time" and the challenge window
// "di_challenge_time"; otherwise the window is missing and the invasion
// does not run. Every read asks its sources again.
class DemonInvasionUtils {
public:
    static constexpr const char* kVersionKey = "di_version_id";
    static constexpr const char* kEventWindowKey = "di_event_time";
    static constexpr const char* kChallengeWindowKey = "di_challenge_time";

    explicit DemonInvasionUtils(EventSources sources) : sources(std::move(sources)) {}
    static DemonInvasionUtils Of(const platform::inject::InjectionBinder& binder) {
        return DemonInvasionUtils(EventSources::Of(binder));
    }

    std::optional<EventWindow> GetEventWindow() const;
    std::optional<EventWindow> GetChallengeWindow() const;
    // The invasion's feature unlocked and now inside the event window.
    bool IsEventAvailable() const;
    // The same inside the challenge window.
    bool IsChallengeAvailable() const;
    // The rank rows in table order; none without the table.
    std::vector<config::DemonInvasionRank> GetRanks() const;
    // The rank's name, "N/A" for an id no rank has.
    std::string GetNameRank(int32_t id) const;

private:
    std::optional<EventWindow> RemoteWindow(const char* key) const;
    bool IsAvailable(const std::optional<EventWindow>& window) const;

    EventSources sources;
};

}  // namespace features
