#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "config/liveops/EventRows.h"
#include "features/liveevents/EventSources.h"
#include "features/liveevents/EventWindow.h"
#include "userdata/records/EventRecords.h"

namespace config {
class EventLoginConfig;
struct EventLoginReward;
}

namespace features {

// The login event's rules: one reward a calendar date, in day order, while
// the war event's window is open and the feature is unlocked. A record is
// of the window it was made for (its `timeGenerate` holds the window's start
// in seconds); a record of another window reads as a fresh one, so a new
// edition of the event starts at day 1.
class EventLoginUltis {
public:
    explicit EventLoginUltis(EventSources sources) : sources(std::move(sources)) {}
    static EventLoginUltis Of(const platform::inject::InjectionBinder& binder) {
        return EventLoginUltis(EventSources::Of(binder));
    }

    // Null without the table.
    std::shared_ptr<const config::EventLoginConfig> GetConfig() const;
    std::optional<EventWindow> GetWindow() const;
    int32_t GetRewardCount() const;
    // The table's days as calendar cards, by day.
    std::vector<config::LoginRewardInfo> GetRewards() const;

    // The record as this edition reads it.
    userdata::EventLoginData GetData(const userdata::EventLoginData& stored) const;
    // Makes the stored record this edition's (fresh for another window).
    void AdoptEdition(userdata::EventLoginData& stored) const;

    bool IsEventAvailable() const;
    bool IsValidTimeToClaim(const userdata::EventLoginData& stored) const;
    bool IsClaimable(const userdata::EventLoginData& stored, int32_t day) const;
    bool IsClaimedReward(const userdata::EventLoginData& stored, int32_t day) const;
    bool IsTodayReward(const userdata::EventLoginData& stored, int32_t day) const;

    // A table row as a calendar card.
    static config::LoginRewardInfo ToLoginRewardInfo(const config::EventLoginReward& reward);

private:
    std::optional<int32_t> EditionStart() const;

    EventSources sources;
};

}  // namespace features
