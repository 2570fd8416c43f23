/*
 * Reads the Christmas event's periods and daily gift progress from the table and the hero's
 * record. The start and end getters share one helper, which turns a missing table, a missing row
 * or an unreadable date into an empty result, so callers have one case to handle. Nothing is
 * cached between calls.
 */
#include "features/liveevents/xmas/XmasEventUtilities.h"

#include <fmt/format.h>

#include <exception>

#include "config/liveops/XmasEventConfig.h"
#include "config/registry/ConfigManager.h"
#include "core/DLog.h"
#include "dungeon/ports/HeroInventoryPort.h"
#include "helpers/TimeUtils.h"
#include "platform/inject/InjectionBinder.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/SeasonalEventRecords.h"

namespace features {

namespace {

// The caller's read picks which bound of the row is returned, so both bounds share one failure
// path. A missing table or row gives none silently, while a date that throws is also logged.
template <class Read>
std::optional<helpers::DateTime> PeriodBound(const config::XmasEventConfig* table, std::string_view period, Read read) {
    const config::EventTimeInfo* row = table ? table->GetTimeInfo(period) : nullptr;
    if (row == nullptr) return std::nullopt;
    try {
        return read(*row);
    } catch (const std::exception& failure) {
        core::DLog::LogError(fmt::format("The Christmas period '{0}' cannot be read: {1}", period, failure.what()));
        return std::nullopt;
    }
}

}  // namespace

std::shared_ptr<const config::XmasEventConfig> XmasEventUtilities::Config(const EventSources& sources) {
    return sources.configs ? sources.configs->GetConfig<config::XmasEventConfig>() : nullptr;
}

std::optional<helpers::DateTime> XmasEventUtilities::GetStartTime(const EventSources& sources, std::string_view period) {
    // The temporary shared pointer from Config lives until the end of this full expression, so the
    // raw table pointer stays valid throughout the call.
    return PeriodBound(Config(sources).get(), period, [](const config::EventTimeInfo& row) { return row.GetStartTime(); });
}

std::optional<helpers::DateTime> XmasEventUtilities::GetEndTime(const EventSources& sources, std::string_view period) {
    return PeriodBound(Config(sources).get(), period, [](const config::EventTimeInfo& row) { return row.GetEndTime(); });
}

std::optional<int64_t> XmasEventUtilities::GetLoginRemainTime(const EventSources& sources) {
    const auto end = GetLoginEndTime(sources);
    if (!end) return std::nullopt;
    // With the end at second 1000 and now at 1300 the result is -300, which differs from none, the
    // answer without a period.
    return end->SecondsSince1970() - helpers::TimeUtils::CurrentTime().SecondsSince1970();
}

userdata::MainCharacterData* XmasEventUtilities::Hero(const platform::inject::InjectionBinder* binder) {
    const auto heroes = binder ? binder->TryGet<dungeon::HeroInventory>() : nullptr;
    return heroes ? heroes->GetMainCharacterData() : nullptr;
}

// The division drops the part of a day, so the number changes at midnight UTC: second 1700000000
// falls on day 19675.
int32_t XmasEventUtilities::GetCurrentOnlineDay() { return helpers::TimeUtils::CurrentTimeInSecond() / 86400; }

int32_t XmasEventUtilities::GetTodayClaimedCount(const userdata::XmasOnlineData& record) {
    return record.GetClaimedCount(GetCurrentOnlineDay());
}

bool XmasEventUtilities::IsClaimedAllRewardsToday(const EventSources& sources, const userdata::XmasOnlineData& record) {
    const auto table = Config(sources);
    // With 5 gifts on the sheet, a count of 4 gives false and 5 gives true.
    return GetTodayClaimedCount(record) >= (table ? table->GetMaxOnlineRewardCount() : 0);
}

}  // namespace features
