#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/ChallengePopupSignals.h"
#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "features/liveevents/DemonItemPartView.h"
#include "features/liveevents/screens/DemonInvasionLoginPopup.h"
#include "features/liveevents/screens/DemonInvasionMainPopup.h"
#include "features/liveevents/screens/DemonRewardPopup.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/ui/TestDriver.h"
#include "services/liveevents/EventSignals.h"
#include "support/features/LiveEventsWorld.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EventRecords.h"

namespace GAME_FILE_LOCAL {

constexpr const char* kMain = "UI_Camera2/DemonInvasionMainPopup/Panel/";
constexpr const char* kTrack = "UI_Camera2/DemonInvasionRewardPopup/Panel/";
constexpr const char* kLogin = "UI_Camera2/DemonInvasionLoginPopup/Panel/";
constexpr const char* kOpen = "2026-06-01T00:00:00|2026-06-15T00:00:00";
constexpr const char* kOver = "2026-05-01T00:00:00|2026-05-15T00:00:00";

// Day 3 of the invasion (from 2026-06-01) in the shell's world, the popups
// opened by their signals.
class DemonInvasionScreensTest : public testing::Test {
protected:
    void SetUp() override {
        events.OpenInvasion(kOpen);
        World().Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [this](const dungeon::ShowTooltipParameter& tip) { tooltips.push_back(tip.message); });
    }
    ui_test::ShellWorld& World() { return events.world; }
    userdata::DemonInvasionData& Data() { return World().Hero().GetDemonInvasionData(); }
    template <class P>
    P* Popup() {
        const auto bound = World().Binder().TryGet<dungeon::PopupBinding<P>>("");
        return bound ? bound->Get() : nullptr;
    }
    void OpenMain() {
        World().Get<dungeon::ShowMainDemonPopupSignal>().Dispatch(dungeon::ShowPopupNotifyParameter{[] {}, [] {}});
        World().Opened();
    }
    void OpenTrack() {
        World().Get<features::ShowDemonRewardPopupSignal>().Dispatch();
        World().Opened();
    }
    bool Shown(const std::string& path) { return World().Driver().IsShown(path); }
    std::string Text(const std::string& path) { return World().Driver().Text(path); }

    test_support::LiveEventsWorld events{true, "2026-06-03T10:00:00"};
    std::vector<std::string> tooltips;
};

TEST(DemonInvasionRankRowTest, TimesReadMinutesAndSecondsUnpadded) {
    for (const auto& [seconds, text] : std::vector<std::pair<int32_t, std::string>>{{65, "1:5"}, {125, "2:5"}, {600, "10:0"}})
        EXPECT_EQ(features::DemonInvasionChallengesRewardsView::TimeText(seconds), text);
}

// The rank table in table order with the last row's time "N/A"; the entry
// block while the challenge runs.
TEST_F(DemonInvasionScreensTest, TheMainPopupShowsTheRankTableAndTheEntry) {
    OpenMain();
    auto* popup = Popup<features::DemonInvasionMainPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->RankRows().size(), 5u);
    const std::string grid = std::string(kMain) + "Ranks/Grid/";
    EXPECT_EQ(Text(grid + "Rank1/Rank"), "S");
    EXPECT_EQ(Text(grid + "Rank1/Time"), "3:20");
    EXPECT_EQ(Text(grid + "Rank1/Token"), "50");
    EXPECT_EQ(Text(grid + "Rank5/Time"), "N/A");
    EXPECT_TRUE(Shown(std::string(kMain) + "Entry/Start"));
    EXPECT_FALSE(Shown(std::string(kMain) + "EventEnded"));
    EXPECT_EQ(Text(std::string(kMain) + "Event/BestRankRow/BestRank"), "N/A");
    EXPECT_EQ(Text(std::string(kMain) + "Entry/Entries/Value"), "1/1");
}

// Outside the challenge window the entry block is the event-ended one and
// the start is refused.
TEST_F(DemonInvasionScreensTest, OutsideTheChallengeWindowTheEntryEnds) {
    events.Remote({{"di_version_id", events.Version()}, {"di_event_time", kOpen}, {"di_challenge_time", kOver}});
    OpenMain();
    auto* popup = Popup<features::DemonInvasionMainPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(std::string(kMain) + "EventEnded"));
    EXPECT_FALSE(Shown(std::string(kMain) + "Entry"));
    popup->StartChallenge();
    EXPECT_EQ(tooltips, std::vector<std::string>{"Not available"});
}

// The tracked row is the last one the balance reaches; its bar goes and its
// free part uncovers; below the first threshold nothing is tracked.
TEST_F(DemonInvasionScreensTest, TheTrackFollowsTheBalance) {
    struct Case {
        int32_t balance;
        int tracked;
    };
    for (const Case& c : {Case{100, 9}, Case{105, 9}, Case{5, -1}, Case{300, 29}}) {
        SCOPED_TRACE(c.balance);
        Data().tokenData.token = c.balance;
        OpenTrack();
        auto* popup = Popup<features::DemonRewardPopup>();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->Rows().size(), 30u);
        for (std::size_t i = 0; i < popup->Rows().size(); ++i) {
            const std::string row = std::string(kTrack) + "Track/Rows/Row" + std::to_string(i + 1) + "/";
            const bool reached = static_cast<int>(i) <= c.tracked;
            EXPECT_EQ(Shown(row + "Tracker"), static_cast<int>(i) == c.tracked) << i;
            EXPECT_EQ(Shown(row + "Threshold/bar"), !reached) << i;
            EXPECT_EQ(popup->Rows()[i]->Part(false)->IsCovered(), !reached) << i;
            EXPECT_TRUE(popup->Rows()[i]->Part(true)->IsCovered()) << "no pass: " << i;
        }
        popup->Hide();
    }
    EXPECT_EQ(features::DemonRewardPopup::TrackedIndex({}, 10), -1);
}

// A tap on a reached free part claims it and redraws the row.
TEST_F(DemonInvasionScreensTest, ATapOnAReachedPartClaimsIt) {
    Data().tokenData.token = 10;
    OpenTrack();
    ASSERT_TRUE(World().Driver().Tap(std::string(kTrack) + "Track/Rows/Row1/Normal/Box"));
    World().Frames(3);
    EXPECT_EQ(Data().rewardData.claimedRewardsFree, std::vector<int32_t>{1});
    EXPECT_TRUE(Shown(std::string(kTrack) + "Track/Rows/Row1/Normal/Cover/Sprite"));
}

// The pass's unlock slows the game, holds every button and part, plays the
// lock's "action" clip, and after the clip and two seconds gives the normal
// speed back and takes the lock and the pass button away.
TEST_F(DemonInvasionScreensTest, TheUnlockSequenceHoldsTheScreenAndRestoresTheTimeScale) {
    OpenTrack();
    auto* popup = Popup<features::DemonRewardPopup>();
    ASSERT_NE(popup, nullptr);
    auto& time = World().Get<platform::engine::TimeSource>();
    EXPECT_TRUE(Shown(std::string(kTrack) + "Lock"));
    World().Get<features::UnlockDemonPassSignal>().Dispatch();
    EXPECT_TRUE(Data().GetUnlockDemonPass());
    EXPECT_TRUE(popup->IsUnlocking());
    EXPECT_FLOAT_EQ(time.TimeScale(), features::DemonRewardPopup::kUnlockTimeScale);
    EXPECT_FALSE(popup->Rows()[0]->Part(false)->enableBox);
    EXPECT_FALSE(World().Driver().Tap(std::string(kTrack) + "Main")) << "the buttons are held";
    World().Seconds(2.0f);
    EXPECT_TRUE(popup->IsUnlocking()) << "the clip (1.5 s) and 2 s of slowed time are not over";
    World().Seconds(3.0f);
    EXPECT_FALSE(popup->IsUnlocking());
    EXPECT_FLOAT_EQ(time.TimeScale(), 1.0f);
    EXPECT_TRUE(popup->Rows()[0]->Part(false)->enableBox);
    EXPECT_FALSE(Shown(std::string(kTrack) + "Lock"));
    EXPECT_FALSE(Shown(std::string(kTrack) + "Pass"));
}

// Leaving mid-sequence gives the normal speed back at once, and a track
// that is not on screen does not slow the game at all.
TEST_F(DemonInvasionScreensTest, LeavingTheTrackEndsTheSlowMotion) {
    OpenTrack();
    World().Get<features::UnlockDemonPassSignal>().Dispatch();
    Popup<features::DemonRewardPopup>()->Hide();
    EXPECT_FLOAT_EQ(World().Get<platform::engine::TimeSource>().TimeScale(), 1.0f);
    Data().isUnlockDemonPass = false;
    World().Get<features::UnlockDemonPassSignal>().Dispatch();
    EXPECT_FALSE(Popup<features::DemonRewardPopup>()->IsUnlocking());
    EXPECT_FLOAT_EQ(World().Get<platform::engine::TimeSource>().TimeScale(), 1.0f);
}

// Day 3: the first three days' free gifts uncover, later ones stay covered;
// the pass gifts stay covered and locked until the pass is owned.
TEST_F(DemonInvasionScreensTest, TheCalendarUncoversReachedDaysAndThePassSideWithThePass) {
    World().Get<ui::ShowDemonDailyLoginSignal>().Dispatch();
    World().Opened();
    auto* popup = Popup<features::DemonInvasionLoginPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Rows().size(), 7u);
    EXPECT_EQ(Text(std::string(kLogin) + "Days/Grid/Day1/Day"), "Day 1");
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(popup->Rows()[i]->Part(false)->IsCovered(), i >= 3);
        EXPECT_TRUE(popup->Rows()[i]->Part(true)->IsCovered());
        EXPECT_TRUE(Shown(std::string(kLogin) + "Days/Grid/Day" + std::to_string(i + 1) + "/Demon/Lock"));
    }
    Data().isUnlockDemonPass = true;
    ASSERT_TRUE(World().Driver().Tap(std::string(kLogin) + "Days/Grid/Day2/Demon/Box"));
    World().Frames(3);
    EXPECT_EQ(Data().dailyGiftData.claimedRewardsDemon, std::vector<int32_t>{2});
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(popup->Rows()[i]->Part(true)->IsCovered(), i >= 3 || i == 1) << "claimed or still to come";
        EXPECT_FALSE(Shown(std::string(kLogin) + "Days/Grid/Day" + std::to_string(i + 1) + "/Demon/Lock"));
    }
}

}  // namespace GAME_FILE_LOCAL
