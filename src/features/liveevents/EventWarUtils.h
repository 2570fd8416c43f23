#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "features/liveevents/EventSources.h"
#include "features/liveevents/EventWindow.h"

namespace config {
class EventWarConfig;
}
namespace userdata {
struct EventWarData;
}

namespace features {

// The war event's window, whether it runs now, its current record and its
// milestones. The window is the remote "dc_time" when it reads as one, else
// the war table's "war" row; with neither there is none and the event does
// not run. Every read asks its sources again.
class EventWarUtils {
public:
    static constexpr const char* kWindowKey = "dc_time";
    static constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

    explicit EventWarUtils(EventSources sources) : sources(std::move(sources)) {}
    static EventWarUtils Of(const platform::inject::InjectionBinder& binder) {
        return EventWarUtils(EventSources::Of(binder));
    }

    // The current hero's record of the current event id, else the record of
    // earlier versions; when the hero has neither (the window opened after
    // the login's validation), a record for the current id is made and
    // logged. Null without a hero.
    static userdata::EventWarData* GetEventData(const platform::inject::InjectionBinder& binder);

    std::shared_ptr<const config::EventWarConfig> GetConfig() const;
    std::optional<EventWindow> GetEventWindow() const;
    std::optional<helpers::DateTime> GetEventEndTime() const;
    // The war event's feature unlocked and now inside its window.
    bool IsEventAvailable() const;
    // The war row's id; empty without the table.
    std::string GetCurrentEventId() const;
    // While the event runs, some milestone within the balance is unclaimed.
    bool HasClaimableReward(const userdata::EventWarData& data) const;
    // The same for the binder's current hero (false while the event is off).
    static bool HasClaimableReward(const platform::inject::InjectionBinder& binder);

    // The once-a-day popup: the preference "lastTimeShowEventWar" (now minus
    // a day when absent), and whether it already showed on now's UTC date.
    static int64_t GetLastTimeShowPopup(int64_t now);
    static void SaveCurrentTimeShowPopup(int64_t now);
    static bool TodayHasShowPopup(int64_t now);

private:
    EventSources sources;
};

}  // namespace features
