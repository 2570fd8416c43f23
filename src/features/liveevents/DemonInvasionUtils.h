#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/liveops/EventRows.h"
#include "features/liveevents/EventSources.h"
#include "features/liveevents/EventWindow.h"
#include "helpers/DateTime.h"

namespace config {
class EventDemonInvasionConfig;
}
namespace userdata {
class MainCharacterData;
struct DemonInvasionData;
}  // namespace userdata

namespace features {

// The demon invasion's windows, whether it runs now, its event days, its
// badge rule and its table's rows. Both windows come from remote values
// alone, and only for the content they name: while the "|"-separated
// "di_version_id" lists the tables' version, the event window is
// "di_event_time" and the challenge window "di_challenge_time"; otherwise
// the window is missing and the invasion does not run. Every read asks its
// sources again.
class DemonInvasionUtils {
public:
    static constexpr const char* kVersionKey = "di_version_id";
    static constexpr const char* kEventWindowKey = "di_event_time";
    static constexpr const char* kChallengeWindowKey = "di_challenge_time";
    static constexpr const char* kEventIdKey = "di_event_id";
    static constexpr int64_t kEventDaySeconds = 24 * 60 * 60;

    explicit DemonInvasionUtils(EventSources sources) : sources(std::move(sources)) {}
    static DemonInvasionUtils Of(const platform::inject::InjectionBinder& binder) {
        return DemonInvasionUtils(EventSources::Of(binder));
    }

    // The current hero's record, made for the current event id when the hero
    // has none; null without a hero.
    static userdata::DemonInvasionData* GetData(const platform::inject::InjectionBinder& binder);
    static userdata::MainCharacterData* Hero(const platform::inject::InjectionBinder& binder);

    std::shared_ptr<const config::EventDemonInvasionConfig> GetConfig() const;
    std::optional<EventWindow> GetEventWindow() const;
    std::optional<EventWindow> GetChallengeWindow() const;
    // A missing window starts at the smallest date and ends at the largest.
    helpers::DateTime GetEventStartTime() const;
    helpers::DateTime GetEventEndTime() const;
    helpers::DateTime GetChallengeStartTime() const;
    helpers::DateTime GetChallengeEndTime() const;
    // The invasion's feature unlocked and now inside the event window.
    bool IsEventAvailable() const;
    // The same inside the challenge window.
    bool IsChallengeAvailable() const;
    // The remote "di_event_id", else the id of the table's "challenge" row;
    // empty with neither.
    std::string GetCurrentEventId() const;
    // Whole 24-hour periods since the event window's start, plus 1; 0
    // without a window.
    int32_t GetDayReceivedGift() const;
    // The login calendar's badge: while the event runs, some day up to
    // today lacks its free claim, or, with the pass, its pass claim. Day
    // numbers only: a day without a gift row counts too.
    bool IsValidTimeToClaim(const userdata::DemonInvasionData& data) const;

    // The rows, ordered as the table says; none without the table.
    std::vector<config::DemonInvasionRank> GetRanks() const;
    std::vector<config::DemonInvasionReward> GetRewards() const;
    std::vector<config::DemonInvasionLoginGift> GetDailyGifts() const;
    std::optional<config::DemonInvasionLoginGift> GetGift(int32_t day) const;
    std::optional<config::DemonInvasionReward> GetReward(int32_t id) const;
    // The rank's name, "N/A" for an id no rank has.
    std::string GetNameRank(int32_t id) const;

private:
    std::optional<EventWindow> RemoteWindow(const char* key) const;
    bool IsAvailable(const std::optional<EventWindow>& window) const;

    EventSources sources;
};

}  // namespace features
