#include "features/liveevents/xmas/XmasOnline.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "features/liveevents/xmas/XmasEventUtilities.h"
#include "features/liveevents/xmas/XmasOnlineSignals.h"
#include "helpers/DateTimeText.h"
#include "platform/ui/TestDriver.h"
#include "support/platform/TempFolder.h"
#include "support/features/liveevents/XmasEventWorld.h"
#include "ui/ports/LiveEventsPort.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/records/SeasonalEventRecords.h"

namespace GAME_FILE_LOCAL {

using Granted = test_support::XmasEventWorld::Granted;

int32_t At(const char* utc) { return static_cast<int32_t>(helpers::DateTimeText::ParseGeneral(utc).SecondsSince1970()); }
int32_t DayOf(const char* utc) { return At(utc) / 86400; }

features::XmasEventUtilities::Switches OnlineOn() {
    features::XmasEventUtilities::Switches on;
    on.onlineOver = false;
    on.onlineClaimable = true;
    return on;
}

// A countdown is armed below 2^31 seconds; the default (the largest float)
// is not one.
TEST(XmasOnlineRecordTest, ACountdownIsArmedBelowTwoToTheThirtyOne) {
    struct Case {
        float timeToClaim;
        bool armed;
    };
    const std::vector<Case> cases{{std::numeric_limits<float>::max(), false},
                                  {2147483648.0f, false},
                                  {2147483520.0f, true},
                                  {300.0f, true},
                                  {0.0f, true},
                                  {-0.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeToClaim);
        userdata::XmasOnlineData record;
        record.SetTimeToClaim(c.timeToClaim);
        EXPECT_EQ(record.IsValidNextTime(), c.armed);
    }
    EXPECT_FALSE(userdata::XmasOnlineData().IsValidNextTime()) << "a fresh record";
}

// Gifts count per UTC day of the claim: a day without an entry has none, a
// claim on a new day starts its entry at 1.
TEST(XmasOnlineRecordTest, ClaimsCountPerUtcDay) {
    userdata::XmasOnlineData record;
    EXPECT_EQ(record.GetClaimedCount(DayOf("2026-12-21T00:00:00")), 0);
    record.ClaimReward(At("2026-12-21T23:59:59"));
    record.ClaimReward(At("2026-12-21T10:00:00"));
    record.ClaimReward(At("2026-12-22T00:00:00"));
    EXPECT_EQ(record.GetClaimedCount(DayOf("2026-12-21T12:00:00")), 2);
    EXPECT_EQ(record.GetClaimedCount(DayOf("2026-12-22T12:00:00")), 1);
    EXPECT_EQ(record.GetLastDay(), DayOf("2026-12-22T00:00:00"));
    EXPECT_EQ(record.lastTimeClaim, At("2026-12-22T00:00:00"));
    ASSERT_NE(record.progress.Find(std::to_string(DayOf("2026-12-22T00:00:00"))), nullptr) << "keyed by the day in decimal";
}

// The wait reads in whole seconds: below 1 the gift is ready; the label
// shows only the minutes and seconds parts.
TEST(XmasOnlineCountdownTest, TheWaitReadsInWholeSecondsAndShowsMinutesAndSecondsParts) {
    struct Case {
        float timeToClaim;
        int32_t seconds;
        const char* text;  // "" when ready
    };
    const std::vector<Case> cases{{5400.0f, 5400, "30m 0s"}, {61.9f, 61, "1m 1s"}, {1.0f, 1, "0m 1s"},
                                  {0.9f, 0, ""},          {-4.0f, -4, ""}};
    const test_support::XmasEventWorld xmas(features::XmasEventUtilities::kRelease);  // the texts
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeToClaim);
        userdata::XmasOnlineData record;
        record.SetTimeToClaim(c.timeToClaim);
        EXPECT_EQ(features::XmasOnlineSecondsLeft(record), c.seconds);
        if (*c.text) {
            EXPECT_EQ(features::XmasOnlineTimeText(c.seconds), c.text);
        }
    }
}

// Validation arms the wait of today's next gift (the shipped gifts wait 5,
// 15, 30 and 60 minutes); with today's gifts all claimed it leaves the
// countdown alone.
TEST(XmasOnlineValidationTest, ArmsTheNextGiftsWaitOfToday) {
    struct Case {
        int32_t claimedToday, claimedYesterday;
        float expected;
    };
    const float unarmed = std::numeric_limits<float>::max();
    const std::vector<Case> cases{{0, 0, 300.0f}, {0, 4, 300.0f}, {2, 0, 1800.0f}, {3, 0, 3600.0f}, {4, 0, unarmed}};
    test_support::XmasEventWorld xmas(features::XmasEventUtilities::kRelease);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimedToday);
        userdata::XmasOnlineData record;
        record.activatedLv = 25;
        if (c.claimedToday) record.progress.Set(std::to_string(DayOf("2026-12-21T00:00:00")), c.claimedToday);
        if (c.claimedYesterday) record.progress.Set(std::to_string(DayOf("2026-12-20T00:00:00")), c.claimedYesterday);
        xmas.world.Hero().SetXmasOnlineData(record);
        xmas.world.Get<features::ValidateXmasOnlineTimeSignal>().Dispatch(&xmas.world.Hero());
        EXPECT_EQ(xmas.world.Hero().GetXmasOnlineData().GetTimeToClaim(), c.expected);
    }
}

// This release: the online part is over and the tap only answers with a
// tooltip, even with the countdown run out.
TEST(XmasOnlineClaimTest, TheReleaseSwitchesClaimNothing) {
    test_support::XmasEventWorld xmas(features::XmasEventUtilities::kRelease);
    EXPECT_TRUE(xmas.world.Get<ui::LiveEventsPort>().IsXmasOnlineOver());
    xmas.world.Hero().GetXmasOnlineData().SetTimeToClaim(0.0f);
    xmas.world.Get<features::CheckClaimXmasOnlineSignal>().Dispatch();
    EXPECT_TRUE(xmas.granted.empty());
    EXPECT_EQ(xmas.tooltips, (std::vector<std::string>{"This gift is not ready yet"}));
    EXPECT_EQ(xmas.world.Hero().GetXmasOnlineData().GetClaimedCount(features::XmasEventUtilities::GetCurrentOnlineDay()), 0);
}

// With the switches forced on: a ready gift is recorded, granted and the
// next one's wait armed; one not ready, or a day with every gift claimed,
// is answered with its tooltip and changes nothing.
TEST(XmasOnlineClaimTest, WithTheSwitchesOnReadyGiftsAreClaimedInOrder) {
    test_support::XmasEventWorld xmas(OnlineOn());
    EXPECT_FALSE(xmas.world.Get<ui::LiveEventsPort>().IsXmasOnlineOver());
    int successes = 0;
    xmas.world.Get<features::OnClaimXmasOnlineRewardSuccessSignal>().AddListener([&successes] { ++successes; });
    userdata::XmasOnlineData& record = xmas.world.Hero().GetXmasOnlineData();
    record.activatedLv = 25;
    auto tap = [&xmas] {
        xmas.world.Get<features::CheckClaimXmasOnlineSignal>().Dispatch();
        xmas.world.Frames(2);
    };
    record.SetTimeToClaim(1.5f);
    tap();
    EXPECT_EQ(xmas.tooltips, (std::vector<std::string>{"This gift is not ready yet"}));
    record.SetTimeToClaim(0.9f);
    tap();
    EXPECT_EQ(xmas.granted, (Granted{{userdata::ItemType::Soul, 500, 1}})) << "the first gift's souls";
    EXPECT_EQ(record.GetClaimedCount(features::XmasEventUtilities::GetCurrentOnlineDay()), 1);
    EXPECT_EQ(record.lastTimeClaim, At("2026-12-21T09:00:00"));
    EXPECT_EQ(record.GetTimeToClaim(), 900.0f) << "the second gift waits 15 minutes";
    EXPECT_EQ(successes, 1);
    for (int gift = 2; gift <= 4; ++gift) {
        record.SetTimeToClaim(0.0f);
        tap();
    }
    EXPECT_EQ(xmas.granted.size(), 4u);
    EXPECT_FALSE(record.IsValidNextTime()) << "nothing left to wait for today";
    record.SetTimeToClaim(0.0f);
    tap();
    EXPECT_EQ(xmas.granted.size(), 4u);
    EXPECT_EQ(xmas.tooltips.back(), "Today's gifts are all claimed: come back tomorrow");
    EXPECT_EQ(xmas.Events("Feature.OnlineGift").size(), 4u);
    EXPECT_EQ(test_support::EngineParamText(*xmas.sink, "Feature.OnlineGift", "mile"), "4") << "the last gift's order";

    xmas.clock.Set("2026-12-22T00:00:01");
    EXPECT_EQ(features::XmasEventUtilities::GetTodayClaimedCount(record), 0) << "a new day starts again";
}

// The gifts screen with the switches on: the record's bracket in the
// title, the first gift ticked, the current one ready and tappable, the
// later ones masked; its tap claims it. Drawn over the screen.
TEST(XmasOnlinePopupTest, TheGiftsShowTheDayAndTheCurrentGiftClaimsByTap) {
    test_support::XmasEventWorld xmas(OnlineOn());
    userdata::XmasOnlineData& record = xmas.world.Hero().GetXmasOnlineData();
    record.activatedLv = 25;
    record.ClaimReward(At("2026-12-21T08:00:00"));
    record.SetTimeToClaim(0.0f);
    xmas.world.Get<ui::ShowXmasOnlinePopupSignal>().Dispatch();
    xmas.world.Opened();
    platform::ui::TestDriver& driver = xmas.world.Driver();
    const std::string panel = "UI_Camera2/XmasOnlinePopup/Panel";
    EXPECT_EQ(driver.Text(panel + "/Title"), "Winter gifts (level 1+)");
    EXPECT_TRUE(driver.IsShown(panel + "/Gifts/Gift1/Tick"));
    EXPECT_TRUE(driver.IsShown(panel + "/Gifts/Gift1/Mask"));
    EXPECT_FALSE(driver.IsShown(panel + "/Gifts/Gift2/Mask"));
    EXPECT_EQ(driver.Text(panel + "/Gifts/Gift2/Wait/Time"), "Ready!");
    EXPECT_TRUE(driver.IsShown(panel + "/Gifts/Gift3/Mask"));
    EXPECT_FALSE(driver.IsShown(panel + "/Gifts/Gift3/Wait"));
    test_support::TempFolder folder;
    xmas.world.SavePng(folder.Path() / "xmas-online.png");
    EXPECT_FALSE(xmas.world.DrawsMissingSprite(200, 120, 1080, 600));
    ASSERT_TRUE(driver.Tap(panel + "/Gifts/Gift2/Box"));
    xmas.world.Frames(3);
    EXPECT_EQ(xmas.granted, (Granted{{userdata::ItemType::Soul, 1000, 1}}));
    EXPECT_TRUE(driver.IsShown(panel + "/Gifts/Gift2/Tick"));
    EXPECT_EQ(driver.Text(panel + "/Gifts/Gift3/Wait/Time"), "30m 0s");
    EXPECT_FALSE(driver.Tap(panel + "/Gifts/Gift4/Box")) << "only the current gift takes taps";
}

}  // namespace GAME_FILE_LOCAL
