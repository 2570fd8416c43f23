/*
 * Works out when the invasion runs and what it offers, from remote values, the config tables and
 * the feature unlocks. Both windows go through one version check, and availability, the day number
 * and the badge rule all build on the result. Nothing is cached between calls, so a remote value
 * or table that changes takes effect on the next read, and two reads in a row may differ. A
 * missing source turns into an empty result, a null or a false, which callers must expect.
 */
#include "features/liveevents/DemonInvasionUtils.h"

#include <algorithm>

#include "config/liveops/EventDemonInvasionConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "helpers/SplitText.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "ui/ports/AnalyticsPort.h"
#include "ui/ports/FeatureUnlocksPort.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EventRecords.h"

namespace features {

// Null has two causes: no hero inventory is bound, or the inventory has no current hero.
userdata::MainCharacterData* DemonInvasionUtils::Hero(const platform::inject::InjectionBinder& binder) {
    const auto heroes = binder.TryGet<dungeon::HeroInventory>();
    return heroes ? heroes->GetMainCharacterData() : nullptr;
}

userdata::DemonInvasionData* DemonInvasionUtils::GetData(const platform::inject::InjectionBinder& binder) {
    userdata::MainCharacterData* hero = Hero(binder);
    return hero ? &hero->GetDemonInvasionData() : nullptr;
}

std::shared_ptr<const config::EventDemonInvasionConfig> DemonInvasionUtils::GetConfig() const {
    return sources.configs ? sources.configs->GetConfig<config::EventDemonInvasionConfig>() : nullptr;
}

std::optional<EventWindow> DemonInvasionUtils::RemoteWindow(const char* key) const {
    if (!sources.remote || !sources.configs) return std::nullopt;
    std::string versions = sources.remote->GetString(kVersionKey);
    // Spaces are dropped so that a list such as "1.2 | 1.3" splits into "1.2" and "1.3", which can
    // then be compared exactly.
    versions.erase(std::remove(versions.begin(), versions.end(), ' '), versions.end());
    const std::string version = sources.configs->Version();
    for (const std::string& listed : helpers::SplitText(versions, '|')) {
        // The whole entry must match: "1.2" does not admit tables of version "1.20". When a
        // version matches but the window text does not parse, the result is still no window.
        if (listed != version) continue;
        if (auto window = ParseEventWindow(sources.remote->GetString(key))) return window;
    }
    return std::nullopt;
}

std::optional<EventWindow> DemonInvasionUtils::GetEventWindow() const { return RemoteWindow(kEventWindowKey); }

std::optional<EventWindow> DemonInvasionUtils::GetChallengeWindow() const { return RemoteWindow(kChallengeWindowKey); }

helpers::DateTime DemonInvasionUtils::GetEventStartTime() const {
    const auto window = GetEventWindow();
    return window ? window->start : helpers::DateTime::MinValue();
}

helpers::DateTime DemonInvasionUtils::GetEventEndTime() const {
    const auto window = GetEventWindow();
    return window ? window->end : helpers::DateTime::MaxValue();
}

helpers::DateTime DemonInvasionUtils::GetChallengeStartTime() const {
    const auto window = GetChallengeWindow();
    return window ? window->start : helpers::DateTime::MinValue();
}

helpers::DateTime DemonInvasionUtils::GetChallengeEndTime() const {
    const auto window = GetChallengeWindow();
    return window ? window->end : helpers::DateTime::MaxValue();
}

bool DemonInvasionUtils::IsAvailable(const std::optional<EventWindow>& window) const {
    // The window and the unlock source are tested before they are used; without either one the
    // answer is false.
    return window && sources.unlocks && sources.unlocks->IsUnlockFeature(helpers::FeatureName::DemonInvasion) &&
           window->Contains(helpers::TimeUtils::CurrentTime());
}

bool DemonInvasionUtils::IsEventAvailable() const { return IsAvailable(GetEventWindow()); }

bool DemonInvasionUtils::IsChallengeAvailable() const { return IsAvailable(GetChallengeWindow()); }

std::string DemonInvasionUtils::GetCurrentEventId() const {
    std::string id = sources.remote ? sources.remote->GetString(kEventIdKey) : std::string();
    if (id.empty()) {
        // The local pointer keeps the table alive while the row is read. The table is consulted
        // only when the remote id is empty.
        const auto table = GetConfig();
        const config::DemonInvasionInfo* row = table ? table->GetChallengeTimeInfo() : nullptr;
        if (row != nullptr) id = row->id;
    }
    core::DLog::Log("Current Demon Invasion Id " + id);
    return id;
}

int32_t DemonInvasionUtils::GetDayReceivedGift() const {
    const auto window = GetEventWindow();
    if (!window) return 0;
    // Days count from the window's start time, not from midnight. With a start at 10:00, the next
    // morning at 09:59 is still day 1 and 10:00 begins day 2; 30 hours in, 108000000 ms / 86400000
    // gives 1, so day 2.
    const int64_t elapsedMs =
        helpers::TimeUtils::CurrentTime().MillisecondsSince1970() - window->start.MillisecondsSince1970();
    // Truncated toward zero, as whole days are.
    const int64_t days = elapsedMs / (kEventDaySeconds * 1000);
    // The sum is made in 64 bits and clamped, so a start date very far away cannot wrap the
    // narrower result.
    return static_cast<int32_t>(std::clamp<int64_t>(days + 1, INT32_MIN, INT32_MAX));
}

bool DemonInvasionUtils::IsValidTimeToClaim(const userdata::DemonInvasionData& data) const {
    // The day number alone does not show that the event runs: an hour before the start it is
    // already 1, and it keeps growing after the end.
    if (!IsEventAvailable()) return false;
    const int32_t today = GetDayReceivedGift();
    if (today <= 0) return false;
    // Looks for the first gap on one side. With today at 3 and days 1 and 2 claimed, day 3 is the
    // gap and the answer is true.
    const auto anyUnclaimed = [&](bool demon) {
        for (int32_t day = 1; day <= today; ++day)
            if (!data.dailyGiftData.IsClaimedReward(day, demon)) return true;
        return false;
    };
    if (anyUnclaimed(false)) return true;
    // Unclaimed pass gifts count only for a hero who owns the pass; otherwise the badge would
    // point at gifts that the claim command refuses.
    return data.isUnlockDemonPass && anyUnclaimed(true);
}

std::vector<config::DemonInvasionRank> DemonInvasionUtils::GetRanks() const {
    const auto table = GetConfig();
    // An empty list stands for a missing table, so callers can loop over the result without a
    // check of their own.
    return table ? table->GetRanks() : std::vector<config::DemonInvasionRank>{};
}

std::vector<config::DemonInvasionReward> DemonInvasionUtils::GetRewards() const {
    const auto table = GetConfig();
    return table ? table->GetRewards() : std::vector<config::DemonInvasionReward>{};
}

std::vector<config::DemonInvasionLoginGift> DemonInvasionUtils::GetDailyGifts() const {
    const auto table = GetConfig();
    return table ? table->GetGifts() : std::vector<config::DemonInvasionLoginGift>{};
}

std::optional<config::DemonInvasionLoginGift> DemonInvasionUtils::GetGift(int32_t day) const {
    // The loop walks a returned list that ends with the call, so the match is handed back by
    // value. If two rows share a day, the first one wins.
    for (const auto& gift : GetDailyGifts())
        if (gift.day == day) return gift;
    return std::nullopt;
}

std::optional<config::DemonInvasionReward> DemonInvasionUtils::GetReward(int32_t id) const {
    for (const auto& reward : GetRewards())
        if (reward.id == id) return reward;
    return std::nullopt;
}

std::string DemonInvasionUtils::GetNameRank(int32_t id) const {
    const auto table = GetConfig();
    // A missing table gives the same "N/A" as an unknown rank, so the caller cannot tell the two
    // apart.
    return table ? table->GetNameRank(id) : "N/A";
}

}  // namespace features
