/*
 * Answers whether the war event runs, which record and milestones belong to it, and whether its
 * popup already showed today. The answers build on each other: the window comes from the remote
 * text or the table, availability adds the feature unlock and the current time, and the claim test
 * adds the balance and the claimed marks. The popup's last showing is kept in the preferences,
 * apart from the hero's record.
 */
#include "features/liveevents/EventWarUtils.h"

#include <fmt/format.h>

#include <cmath>
#include <exception>

#include "config/liveops/EventTimeInfo.h"
#include "config/liveops/EventWarConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "features/liveevents/DemonInvasionUtils.h"
#include "helpers/PlayerPrefsX.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "ui/ports/AnalyticsPort.h"
#include "ui/ports/FeatureUnlocksPort.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EventRecords.h"

namespace features {

namespace {

// Floored so that two moments compare by date and not by elapsed hours: 23:59 and 00:01 two
// minutes later are one day apart.
int64_t WholeUtcDay(int64_t seconds) {
    return static_cast<int64_t>(std::floor(helpers::TimeUtils::GetTotalDay(helpers::TimeUtils::ParseToDateTime(seconds))));
}

}  // namespace

userdata::EventWarData* EventWarUtils::GetEventData(const platform::inject::InjectionBinder& binder) {
    userdata::MainCharacterData* hero = DemonInvasionUtils::Hero(binder);
    if (hero == nullptr) return nullptr;
    if (userdata::EventWarData* current = hero->GetEventWarData()) return current;
    const std::string eventId = EventWarUtils::Of(binder).GetCurrentEventId();
    if (userdata::EventWarData* found = hero->GetEventWarDatas().Find(eventId)) return found;
    core::DLog::Log(fmt::format("The hero had no record of the war event '{0}': a new one is made", eventId));
    hero->AddNewEventWarData(userdata::EventWarData(eventId));
    // Looked up again because the record passed to the add is a temporary: callers need a pointer
    // to the one the hero keeps.
    return hero->GetEventWarDatas().Find(eventId);
}

std::shared_ptr<const config::EventWarConfig> EventWarUtils::GetConfig() const {
    return sources.configs ? sources.configs->GetConfig<config::EventWarConfig>() : nullptr;
}

std::optional<EventWindow> EventWarUtils::GetEventWindow() const {
    if (sources.remote)
        if (auto remote = ParseEventWindow(sources.remote->GetString(kWindowKey))) return remote;
    const auto table = GetConfig();
    const config::EventTimeInfo* row = table ? table->GetTimeInfo() : nullptr;
    if (row == nullptr) return std::nullopt;
    // Reading the row's times may throw; caught here, a bad row means no window and so an event
    // that is off, instead of an exception in every caller.
    try {
        return EventWindow{row->GetStartTime(), row->GetEndTime()};
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The war event's window cannot be read: {0}", failure.what()));
        return std::nullopt;
    }
}

std::optional<helpers::DateTime> EventWarUtils::GetEventEndTime() const {
    const auto window = GetEventWindow();
    return window ? std::optional<helpers::DateTime>(window->end) : std::nullopt;
}

bool EventWarUtils::IsEventAvailable() const {
    // A missing unlocks port counts as locked.
    if (!sources.unlocks || !sources.unlocks->IsUnlockFeature(helpers::FeatureName::EventWar)) return false;
    const auto window = GetEventWindow();
    return window && window->Contains(helpers::TimeUtils::CurrentTime());
}

std::string EventWarUtils::GetCurrentEventId() const {
    const auto table = GetConfig();
    const auto* row = table ? table->GetTimeInfo() : nullptr;
    return row ? row->id : std::string();
}

bool EventWarUtils::HasClaimableReward(const userdata::EventWarData& data) const {
    if (!IsEventAvailable()) return false;
    const auto table = GetConfig();
    if (!table) return false;
    // The threshold is inclusive: with a balance of 300, an unclaimed milestone at 300 counts and
    // one at 301 does not.
    for (const auto& reward : table->GetListWarRewards())
        if (reward.token <= data.Token() && !data.rewardData.IsClaimedReward(reward.id)) return true;
    return false;
}

bool EventWarUtils::HasClaimableReward(const platform::inject::InjectionBinder& binder) {
    const EventWarUtils war = Of(binder);
    // Tested before the record is fetched, because GetEventData may add a record to the hero and a
    // mere badge test must not do so while the event is off.
    if (!war.IsEventAvailable()) return false;
    const userdata::EventWarData* data = GetEventData(binder);
    return data != nullptr && war.HasClaimableReward(*data);
}

int64_t EventWarUtils::GetLastTimeShowPopup(int64_t now) {
    // The default of one day back makes an absent preference read as yesterday, so
    // TodayHasShowPopup says no until the first showing is saved.
    return helpers::PlayerPrefsX::GetInt(helpers::PlayerPrefsX::LAST_TIME_SHOW_EVENT_WAR,
                                         static_cast<int>(now - kSecondsPerDay));
}

void EventWarUtils::SaveCurrentTimeShowPopup(int64_t now) {
    helpers::PlayerPrefsX::SetInt(helpers::PlayerPrefsX::LAST_TIME_SHOW_EVENT_WAR, static_cast<int>(now));
}

// Shown at 23:00 and asked at 01:00, the dates differ by 1 and the popup may show again after two
// hours. A saved time later than now gives a negative difference and counts as shown.
bool EventWarUtils::TodayHasShowPopup(int64_t now) { return WholeUtcDay(now) - WholeUtcDay(GetLastTimeShowPopup(now)) < 1; }

}  // namespace features
