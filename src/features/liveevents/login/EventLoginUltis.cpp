/*
 * Decides which login reward a hero may take, from the reward table, the war event's window, the
 * feature unlock and the hero's record. The checks build on one another: availability gates the
 * date check, which gates the claimable day, which gates today's mark. They read the record
 * through GetData, which adopts the current edition on a copy; only a direct call to AdoptEdition
 * changes the caller's record.
 */
#include "features/liveevents/login/EventLoginUltis.h"

#include <algorithm>

#include "config/liveops/EventLoginConfig.h"
#include "config/registry/ConfigManager.h"
#include "features/liveevents/EventWarUtils.h"
#include "helpers/FeatureName.h"
#include "helpers/TimeUtils.h"
#include "ui/ports/FeatureUnlocksPort.h"

namespace features {

std::shared_ptr<const config::EventLoginConfig> EventLoginUltis::GetConfig() const {
    return sources.configs ? sources.configs->GetConfig<config::EventLoginConfig>() : nullptr;
}

std::optional<EventWindow> EventLoginUltis::GetWindow() const { return EventWarUtils(sources).GetEventWindow(); }

int32_t EventLoginUltis::GetRewardCount() const {
    const auto table = GetConfig();
    return table ? table->GetLoginRewardCount() : 0;
}

std::vector<config::LoginRewardInfo> EventLoginUltis::GetRewards() const {
    std::vector<config::LoginRewardInfo> cards;
    if (const auto table = GetConfig())
        for (const config::EventLoginReward& reward : table->GetListRewards()) cards.push_back(ToLoginRewardInfo(reward));
    return cards;
}

config::LoginRewardInfo EventLoginUltis::ToLoginRewardInfo(const config::EventLoginReward& reward) {
    return config::LoginRewardInfo{reward.day, reward.rewardType, reward.value, reward.quantity, reward.highlight};
}

// Clamped to what 32 bits hold: a start before 1970 becomes 0, one beyond INT32_MAX becomes
// INT32_MAX.
std::optional<int32_t> EventLoginUltis::EditionStart() const {
    const auto window = GetWindow();
    if (!window) return std::nullopt;
    return static_cast<int32_t>(std::clamp<int64_t>(window->start.SecondsSince1970(), 0, INT32_MAX));
}

userdata::EventLoginData EventLoginUltis::GetData(const userdata::EventLoginData& stored) const {
    userdata::EventLoginData data = stored;
    AdoptEdition(data);
    return data;
}

// With no window, or with the stamp already equal to the start, the record stays untouched. A
// record stamped 1000 is wiped when the window starts at 2000, while one stamped 0 keeps its
// progress and only takes the stamp.
void EventLoginUltis::AdoptEdition(userdata::EventLoginData& stored) const {
    const std::optional<int32_t> start = EditionStart();
    if (!start || stored.timeGenerate == *start) return;
    // A record from before editions were kept carries on where it is.
    if (stored.timeGenerate != 0) stored = userdata::EventLoginData{};
    stored.timeGenerate = *start;
}

bool EventLoginUltis::IsEventAvailable() const {
    if (!sources.unlocks || !sources.unlocks->IsUnlockFeature(helpers::FeatureName::EventLogin)) return false;
    const auto window = GetWindow();
    return window && window->Contains(helpers::TimeUtils::CurrentTime());
}

// Compares calendar dates, not 24 hours: after a claim at 23:59 the next is open at 00:00. A last
// claim dated ahead of the clock blocks claims until the date after it.
bool EventLoginUltis::IsValidTimeToClaim(const userdata::EventLoginData& stored) const {
    if (!IsEventAvailable()) return false;
    const userdata::EventLoginData data = GetData(stored);
    const helpers::DateTime now = helpers::TimeUtils::CurrentTime();
    const helpers::DateTime last = helpers::TimeUtils::ParseToDateTime(data.lastTimeClaim);
    return now > last && now.Date() > last.Date();
}

// With day 3 claimed last only day 4 passes, so missed dates delay the cards and do not skip them.
bool EventLoginUltis::IsClaimable(const userdata::EventLoginData& stored, int32_t day) const {
    return day == GetData(stored).lastClaimDay + 1 && IsValidTimeToClaim(stored);
}

bool EventLoginUltis::IsClaimedReward(const userdata::EventLoginData& stored, int32_t day) const {
    return GetData(stored).lastClaimDay >= day;
}

// Before the claim this is the next card; once the record holds day 4 with today's date, day 4
// keeps the mark until the date changes or the event closes.
bool EventLoginUltis::IsTodayReward(const userdata::EventLoginData& stored, int32_t day) const {
    if (IsClaimable(stored, day)) return true;
    return day == GetData(stored).lastClaimDay && !IsValidTimeToClaim(stored) && IsEventAvailable();
}

}  // namespace features
