#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "features/liveevents/EventSources.h"
#include "helpers/DateTime.h"

namespace config {
class FirstAnniversaryEventConfig;
}
namespace platform::inject {
class InjectionBinder;
}
namespace userdata {
struct FirstAnniversaryQuestData;
struct FirstAnniversaryQuestProgress;
}  // namespace userdata

namespace features {

// The switchboard's answers; the defaults are this release's.
struct FirstAnniversarySwitches {
    bool loginEvent = false;
    bool questEvent = false;
    bool loginOver = true;
    bool loginClaimable = false;
};

// The anniversary event's switchboard: whether its login calendar and its
// quest chain run, and the periods of its table. This release's answers are
// constants (both parts off, nothing claimable); the game binds one
// switchboard with them and every entry point asks it. The table is read
// from the sources given at each call.
class FirstAnniversaryEventUtilities {
public:
    using Switches = FirstAnniversarySwitches;
    static constexpr Switches kRelease{};

    explicit FirstAnniversaryEventUtilities(Switches switches = kRelease) : switches(switches) {}

    // The bound switchboard; one with this release's answers when none is.
    static std::shared_ptr<const FirstAnniversaryEventUtilities> Of(const platform::inject::InjectionBinder& binder);
    // Null without the table.
    static std::shared_ptr<const config::FirstAnniversaryEventConfig> Config(const EventSources& sources);

    bool IsEnableLoginEvent() const { return switches.loginEvent; }
    bool IsEnableQuestEvent() const { return switches.questEvent; }
    bool IsLoginOver() const { return switches.loginOver; }
    bool IsLoginClaimable() const { return switches.loginClaimable; }

    // The ends of the table's periods "login" and "quest"; none without the
    // row or when its date does not read.
    static std::optional<helpers::DateTime> GetLoginEndTime(const EventSources& sources) {
        return GetEndTime(sources, "login");
    }
    static std::optional<helpers::DateTime> GetQuestEndTime(const EventSources& sources) {
        return GetEndTime(sources, "quest");
    }
    // The login period's end less now, in seconds (negative once over).
    static std::optional<int64_t> GetLoginRemainTime(const EventSources& sources);
    // The calendar's day, from 1: whole UTC days to now less whole UTC days
    // to the record's creation, plus 1.
    static int32_t DayFromTimeGenerateLoginData(int64_t timeGenerate);

    // Whole UTC days from 1970-01-01 to the time.
    static int64_t UtcDay(int64_t seconds) { return seconds / 86400; }
    // The active quest: the last progress entry, or a fresh first one.
    static userdata::FirstAnniversaryQuestProgress ActiveProgress(const userdata::FirstAnniversaryQuestData& data);

    // The chain's quest of the progress's id is reached (progress at least
    // its requirement); false without that quest.
    static bool CanClaim(const userdata::FirstAnniversaryQuestData& data, const userdata::FirstAnniversaryQuestProgress& progress);
    // The active quest is reached and claimed and the chain has no quest
    // after it.
    static bool HasFinishedAllQuest(const userdata::FirstAnniversaryQuestData& data);

private:
    static std::optional<helpers::DateTime> GetEndTime(const EventSources& sources, std::string_view period);

    Switches switches;
};

// The badge logic of the anniversary quests: the active quest is reached,
// not yet claimed, and the chain is not finished. A record without a chain
// shows no badge. The record is asked for at each check, so a record
// replaced by a load is never read after it is gone.
class AnniversaryQuestNotiy {
public:
    using Record = std::function<const userdata::FirstAnniversaryQuestData*()>;
    explicit AnniversaryQuestNotiy(Record record) : record(std::move(record)) {}
    // The record of the current hero of the binder given at each check.
    static AnniversaryQuestNotiy OfCurrentHero(std::function<const platform::inject::InjectionBinder*()> binder);
    bool IsNotify() const;

private:
    Record record;
};

}  // namespace features
