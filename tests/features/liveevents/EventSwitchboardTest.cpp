#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/liveevents/EventUtilities.h"
#include "features/liveevents/anniversary/FirstAnniversaryEventUtilities.h"
#include "helpers/DateTimeText.h"
#include "platform/inject/InjectionBinder.h"
#include "support/config/ManualClockScope.h"
#include "support/ui/ShellWorld.h"
#include "ui/ports/LiveEventsPort.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/SeasonalEventRecords.h"

namespace GAME_FILE_LOCAL {

using Switches = features::FirstAnniversaryEventUtilities::Switches;

int32_t Seconds(const char* utc) {
    return static_cast<int32_t>(helpers::DateTimeText::ParseGeneral(utc).SecondsSince1970());
}

// The shell over the shipped tables, on the clock given, with the
// anniversary switchboard bound with the switches given and, when asked, a
// hero who has unlocked the war and login events (whose shipped window runs
// from 2026-05-25 to 2026-06-15).
struct SwitchboardWorld {
    test_support::ManualClockScope clock;
    ui_test::ShellWorld world;

    SwitchboardWorld(const char* now, Switches switches, bool unlocked) : clock(now) {
        world.Binder().Unbind<features::FirstAnniversaryEventUtilities>();
        world.Binder().Bind<features::FirstAnniversaryEventUtilities>().ToValue(
            std::make_shared<features::FirstAnniversaryEventUtilities>(switches));
        if (unlocked) world.Hero().SetExp(100000000);
    }
    const platform::inject::InjectionBinder& Binder() { return world.Binder(); }
};

Switches LoginOn() {
    Switches on;
    on.loginEvent = true;
    return on;
}
Switches QuestOn() {
    Switches on;
    on.questEvent = true;
    return on;
}

// The hub's event button stands for the anniversary login, the anniversary
// quests or the shop's double-value event (its shipped window: Monday to
// Friday of the weeks from 2026-05-25 to 2026-06-15); the retired Christmas
// parts never run; the war and login events follow their window and the
// hero's unlock.
TEST(EventSwitchboardTest, EachEntryFollowsItsEvent) {
    struct Case {
        const char* name;
        const char* now;
        Switches switches;
        bool unlocked;
        bool anniversaryLogin, anniversaryQuest, doubleValue, isUnlocked, eventWar, eventLogin;
    };
    const std::vector<Case> cases{
        {"this release on a Monday of the double-value weeks", "2026-06-01T09:00:00", Switches{}, false,
         false, false, true, true, false, false},
        {"this release on a Saturday", "2026-06-06T09:00:00", Switches{}, false, false, false, false, false, false, false},
        {"an unlocked hero on a Saturday after the war window", "2026-06-27T09:00:00", Switches{}, true,
         false, false, false, false, false, false},
        {"the anniversary login forced on, a Saturday", "2026-06-06T09:00:00", LoginOn(), false,
         true, false, false, true, false, false},
        {"the anniversary quests forced on, a Saturday", "2026-06-06T09:00:00", QuestOn(), false,
         false, true, false, true, false, false},
        {"an unlocked hero in the war window, a Saturday", "2026-06-06T09:00:00", Switches{}, true,
         false, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwitchboardWorld world(c.now, c.switches, c.unlocked);
        const auto& binder = world.Binder();
        EXPECT_EQ(features::EventUtilities::AnniversaryLogin(binder), c.anniversaryLogin);
        EXPECT_EQ(features::EventUtilities::AnniversaryQuest(binder), c.anniversaryQuest);
        EXPECT_EQ(features::EventUtilities::DoublePackageValueEvent(binder), c.doubleValue);
        EXPECT_EQ(features::EventUtilities::IsUnlocked(binder), c.isUnlocked);
        EXPECT_EQ(features::EventUtilities::EventWar(binder), c.eventWar);
        EXPECT_EQ(features::EventUtilities::EventLogin(binder), c.eventLogin);
        EXPECT_FALSE(features::EventUtilities::XmasLogin());
        EXPECT_FALSE(features::EventUtilities::XmasWar());
        EXPECT_FALSE(features::EventUtilities::DemonInvasion(binder)) << "no invasion version in the remote values";

        ui::LiveEventsPort& hub = world.world.Get<ui::LiveEventsPort>();
        EXPECT_EQ(hub.IsAnniversaryLoginEventOn(), c.anniversaryLogin);
        EXPECT_EQ(hub.IsAnniversaryQuestEventOn(), c.anniversaryQuest);
        EXPECT_EQ(hub.IsDoublePackageValueEventOn(), c.doubleValue);
    }
}

// This release's switchboard, bound by the game: both anniversary parts
// off, the calendar over and nothing of it claimable.
TEST(EventSwitchboardTest, TheGameBindsThisReleasesAnniversaryAnswers) {
    test_support::ManualClockScope clock("2026-06-01T09:00:00");
    ui_test::ShellWorld world;
    const auto switchboard = features::FirstAnniversaryEventUtilities::Of(world.Binder());
    EXPECT_FALSE(switchboard->IsEnableLoginEvent());
    EXPECT_FALSE(switchboard->IsEnableQuestEvent());
    EXPECT_TRUE(switchboard->IsLoginOver());
    EXPECT_FALSE(switchboard->IsLoginClaimable());
}

// The calendar's day counts UTC dates from the record's creation, whatever
// the hours.
TEST(FirstAnniversaryEventUtilitiesTest, TheCalendarDayCountsUtcDatesFromTheRecordsCreation) {
    struct Case {
        const char* created;
        const char* now;
        int32_t day;
    };
    const std::vector<Case> cases{
        {"2026-06-01T00:00:00", "2026-06-01T23:59:59", 1},
        {"2026-06-01T08:00:00", "2026-06-01T09:00:00", 1},
        {"2026-05-31T23:59:59", "2026-06-01T00:00:00", 2},
        {"2026-05-31T00:00:00", "2026-06-01T23:00:00", 2},
        {"2026-05-25T12:00:00", "2026-06-01T09:00:00", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.created) + " to " + c.now);
        test_support::ManualClockScope clock(c.now);
        EXPECT_EQ(features::FirstAnniversaryEventUtilities::DayFromTimeGenerateLoginData(Seconds(c.created)), c.day);
    }
}

// The quest badge: the active quest (the last progress entry, quest 1 when
// there is none) reached and not claimed, the chain not finished.
TEST(FirstAnniversaryEventUtilitiesTest, TheQuestBadgeShowsAReachedQuestNotYetClaimed) {
    const auto chain = [](std::vector<userdata::FirstAnniversaryQuestProgress> progresses) {
        userdata::FirstAnniversaryQuestData data;
        data.questInfos = {{1, "KILL_MONSTER", 10, 100}, {2, "PLAY_TOWER", 2, 200}};
        data.progresses = std::move(progresses);
        return data;
    };
    struct Case {
        const char* name;
        userdata::FirstAnniversaryQuestData data;
        bool canClaim, finished, badge;
    };
    const std::vector<Case> cases{
        {"no chain", userdata::FirstAnniversaryQuestData{}, false, false, false},
        {"a chain not started", chain({}), false, false, false},
        {"short of the requirement", chain({{1, 9, false}}), false, false, false},
        {"at the requirement", chain({{1, 10, false}}), true, false, true},
        {"past it, claimed, a quest after it", chain({{1, 12, true}}), true, false, false},
        {"the next quest active", chain({{1, 12, true}, {2, 0, false}}), false, false, false},
        {"the last quest reached", chain({{1, 12, true}, {2, 2, false}}), true, false, true},
        {"the last quest claimed", chain({{1, 12, true}, {2, 3, true}}), true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const userdata::FirstAnniversaryQuestProgress active =
            c.data.progresses.empty() ? userdata::FirstAnniversaryQuestProgress{} : c.data.progresses.back();
        EXPECT_EQ(features::FirstAnniversaryEventUtilities::CanClaim(c.data, active), c.canClaim);
        EXPECT_EQ(features::FirstAnniversaryEventUtilities::HasFinishedAllQuest(c.data), c.finished);
        EXPECT_EQ(features::AnniversaryQuestNotiy([&c] { return &c.data; }).IsNotify(), c.badge);
    }
    EXPECT_FALSE(features::AnniversaryQuestNotiy([] { return nullptr; }).IsNotify()) << "no hero";
}

}  // namespace GAME_FILE_LOCAL
