#include "features/liveevents/xmas/XmasLogin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "features/liveevents/xmas/XmasEventUtilities.h"
#include "features/liveevents/xmas/XmasLoginRecord.h"
#include "features/liveevents/xmas/XmasLoginSignals.h"
#include "helpers/DateTimeText.h"
#include "platform/inject/InjectionBinder.h"
#include "platform/ui/TestDriver.h"
#include "support/config/ManualClockScope.h"
#include "support/ui/ShellWorld.h"
#include "services/rewards/AddRewardParameter.h"
#include "ui/ports/LiveEventsPort.h"
#include "userdata/records/ItemInfo.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

int64_t At(const char* utc) { return helpers::DateTimeText::ParseGeneral(utc).SecondsSince1970(); }

// A claim on the previous claim's UTC date or the next one continues the
// streak; from 00:00 of the date after that it starts again.
TEST(XmasLoginRecordTest, TheStreakCountsConsecutiveCalendarDates) {
    struct Case {
        const char* name;
        int32_t streak;
        const char* lastClaim;  // "" for never
        const char* now;
        int32_t expected;
    };
    const std::vector<Case> cases{
        {"a first claim", 0, "", "2026-12-20T10:00:00", 1},
        {"the next date, late to early", 3, "2026-12-20T23:59:00", "2026-12-21T00:01:00", 4},
        {"the same date", 3, "2026-12-20T01:00:00", "2026-12-20T22:00:00", 4},
        {"the next date's last second", 3, "2026-12-20T00:00:00", "2026-12-21T23:59:59", 4},
        {"00:00 two dates later", 3, "2026-12-20T00:00:00", "2026-12-22T00:00:00", 4},
        {"a second after that", 3, "2026-12-20T23:00:00", "2026-12-22T00:00:01", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        userdata::XmasLoginData data;
        data.continousDayCount = c.streak;
        data.lastClaimDay = 2;
        data.lastTimeClaim = *c.lastClaim ? static_cast<int32_t>(At(c.lastClaim)) : 0;
        features::XmasLoginRecord::ClaimReward(data, 3, At(c.now));
        EXPECT_EQ(data.continousDayCount, c.expected);
        EXPECT_EQ(data.lastClaimDay, 3);
        EXPECT_EQ(data.lastTimeClaim, At(c.now));
    }
}

// The shell's hero with a Christmas record started at level 25 (the
// level-20 sheet), and the switchboard bound with the switches given.
struct XmasWorld {
    test_support::ManualClockScope clock{"2026-06-01T09:00:00"};
    ui_test::ShellWorld world;
    int successes = 0;
    // The items granted: kind, value, quantity.
    std::vector<std::tuple<userdata::ItemType, int32_t, int32_t>> granted;

    explicit XmasWorld(features::XmasEventUtilities::Switches switches) {
        world.Get<app::AddRewardFromItemInfoSignal>().AddListener([this](std::shared_ptr<app::AddRewardParameter> reward) {
            for (const auto& item : reward->ItemInfos) granted.emplace_back(item->type, item->value, item->quantity);
        });
        world.Binder().Unbind<features::XmasEventUtilities>();
        world.Binder().Bind<features::XmasEventUtilities>().ToValue(std::make_shared<features::XmasEventUtilities>(switches));
        userdata::XmasLoginData& data = Record();
        data.timeGenerate = static_cast<int32_t>(At("2026-05-31T00:00:00"));
        data.activatedLv = 25;
        world.Get<features::OnClaimXmasLoginRewardSuccessSignal>().AddListener([this] { ++successes; });
    }
    userdata::XmasLoginData& Record() { return world.Hero().GetXmasLoginData(); }
    void Claim(int32_t day) {
        world.Get<features::ClaimXmasLoginRewardSignal>().Dispatch(day);
        world.Frames(2);
    }
};

features::XmasEventUtilities::Switches Open() {
    features::XmasEventUtilities::Switches open;
    open.loginOver = false;
    open.loginClaimable = true;
    return open;
}

// This release's switches: the calendar is over and nothing is claimed;
// the hub's entry stays hidden.
TEST(XmasLoginClaimTest, TheReleaseSwitchesClaimNothing) {
    XmasWorld xmas(features::XmasEventUtilities::kRelease);
    xmas.Claim(1);
    EXPECT_EQ(xmas.Record().lastClaimDay, 0);
    EXPECT_TRUE(xmas.granted.empty());
    EXPECT_EQ(xmas.successes, 0);
    EXPECT_TRUE(xmas.world.Get<ui::LiveEventsPort>().IsXmasLoginOver());
}

// With the switches forced on: the days in order, each once, from the
// bracket the record was started in; a day without a row is refused.
TEST(XmasLoginClaimTest, WithTheSwitchesOnTheDaysAreClaimedInOrderFromTheRecordsBracket) {
    XmasWorld xmas(Open());
    EXPECT_FALSE(xmas.world.Get<ui::LiveEventsPort>().IsXmasLoginOver());
    xmas.Claim(2);
    EXPECT_EQ(xmas.Record().lastClaimDay, 0) << "not in order";
    xmas.Claim(1);
    EXPECT_EQ(xmas.Record().lastClaimDay, 1);
    EXPECT_EQ(xmas.Record().continousDayCount, 1);
    EXPECT_EQ(xmas.granted, (std::vector<std::tuple<userdata::ItemType, int32_t, int32_t>>{{userdata::ItemType::Soul, 2000, 1}})) << "day 1 of the level-20 sheet";
    xmas.Claim(1);
    EXPECT_EQ(xmas.successes, 1) << "claimed once";

    xmas.Record().lastClaimDay = 7;
    xmas.Claim(8);
    EXPECT_EQ(xmas.Record().lastClaimDay, 7) << "no row for day 8";
    EXPECT_EQ(xmas.successes, 1);
}

// The calendar with the switches on: the title names the record's
// bracket, day 1 is on offer and today's, and its tap claims it.
TEST(XmasLoginPopupTest, TheCalendarShowsTheRecordsBracketAndClaimsByTap) {
    XmasWorld xmas(Open());
    xmas.world.Get<ui::ShowXmasLoginPopupSignal>().Dispatch();
    xmas.world.Opened();
    platform::ui::TestDriver& driver = xmas.world.Driver();
    const std::string panel = "UI_Camera2/XmasLoginPopup/Panel";
    EXPECT_EQ(driver.Text(panel + "/Title"), "Christmas calendar (level 20+)");
    EXPECT_EQ(driver.Text(panel + "/Days/Day1/Name"), "[b]2,000[/b]");
    EXPECT_TRUE(driver.IsShown(panel + "/Days/Day1/CanClaim"));
    EXPECT_TRUE(driver.IsShown(panel + "/Days/Day1/Today"));
    EXPECT_FALSE(driver.IsShown(panel + "/Days/Day2/CanClaim"));
    ASSERT_TRUE(driver.Tap(panel + "/Days/Day1/CanClaim"));
    xmas.world.Frames(3);
    EXPECT_EQ(xmas.Record().lastClaimDay, 1);
    EXPECT_TRUE(driver.IsShown(panel + "/Days/Day1/Claimed"));
    EXPECT_TRUE(driver.IsShown(panel + "/Days/Day2/CanClaim")) << "the next day right away: the calendar counts days, not dates";
    EXPECT_EQ(driver.Text(panel + "/Time"), "The event has ended") << "the table's period is over";
}

}  // namespace GAME_FILE_LOCAL
