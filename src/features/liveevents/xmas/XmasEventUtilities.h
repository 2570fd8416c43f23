#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "features/liveevents/EventSources.h"
#include "helpers/DateTime.h"

namespace config {
class XmasEventConfig;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
class MainCharacterData;
struct XmasOnlineData;
}  // namespace userdata

namespace features {

// The switchboard's answers; the defaults are this release's.
struct XmasSwitches {
    bool loginOver = true;
    bool onlineOver = true;
    bool warOver = true;
    bool loginClaimable = false;
    bool onlineClaimable = false;
    bool warClaimable = false;
    bool onlineValidToday = false;
};

// The Christmas event's switchboard: whether each of its three parts is over
// or can be claimed, and the periods of its table. The answers of this
// release are constants (every part over, nothing claimable); the game binds
// one switchboard with them, and every entry point asks it. The table is
// read from the sources given at each call.
class XmasEventUtilities {
public:
    using Switches = XmasSwitches;
    static constexpr Switches kRelease{};

    explicit XmasEventUtilities(Switches switches = kRelease) : switches(switches) {}

    // Null without the table.
    static std::shared_ptr<const config::XmasEventConfig> Config(const EventSources& sources);

    bool IsLoginOver() const { return switches.loginOver; }
    bool IsOnlineOver() const { return switches.onlineOver; }
    bool IsWarOver() const { return switches.warOver; }
    bool IsLoginClaimable() const { return switches.loginClaimable; }
    bool IsOnlineClaimable() const { return switches.onlineClaimable; }
    bool IsWarClaimable() const { return switches.warClaimable; }
    bool IsOnlineValidToday() const { return switches.onlineValidToday; }

    // The table's period ("login", "online", "war"); none without the row
    // or when its dates do not read.
    static std::optional<helpers::DateTime> GetStartTime(const EventSources& sources, std::string_view period);
    static std::optional<helpers::DateTime> GetEndTime(const EventSources& sources, std::string_view period);
    static std::optional<helpers::DateTime> GetLoginStartTime(const EventSources& sources) {
        return GetStartTime(sources, "login");
    }
    static std::optional<helpers::DateTime> GetLoginEndTime(const EventSources& sources) {
        return GetEndTime(sources, "login");
    }
    // The period's end less now, in seconds (negative once over); none
    // without the period.
    static std::optional<int64_t> GetLoginRemainTime(const EventSources& sources);

    // The binder's current hero, or null.
    static userdata::MainCharacterData* Hero(const platform::inject::InjectionBinder* binder);

    // The online gifts' day: whole UTC days since 1970.
    static int32_t GetCurrentOnlineDay();
    static int32_t GetTodayClaimedCount(const userdata::XmasOnlineData& record);
    // Today's gifts are all claimed: as many as the level-1 sheet holds (and
    // so also without the table).
    static bool IsClaimedAllRewardsToday(const EventSources& sources, const userdata::XmasOnlineData& record);

private:
    Switches switches;
};

}  // namespace features
