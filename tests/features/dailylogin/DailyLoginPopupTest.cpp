/*
 * Opens the daily login calendar inside a shell world and checks what a player would see and tap.
 * The fixture fills the hero's sheet, Open sends the show signal with a callback that counts
 * continues, and the test driver reads or taps widgets by their scene path. Sheet changes that a
 * test needs at opening are made before Open, and frames or seconds are stepped before the results
 * are read. The last test follows the particle effects of the tiles through a claim, a hide and a
 * second opening on the next day.
 */
#include "features/dailylogin/DailyLoginPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "features/crafting/ui/ParticleRunAroundFx.h"
#include "features/dailylogin/DailyLoginSheet.h"
#include "helpers/TimeUtils.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Widget.h"
#include "support/config/ManualClockScope.h"
#include "support/ui/ShellWorld.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/EventRecords.h"

namespace GAME_FILE_LOCAL {

constexpr const char* kPanel = "UI_Camera2/DailyLoginPopup/Panel";

// The shell's hero with a day-by-day sheet started today; the calendar opened
// as the notices open it, counting the continues of the queue.
class DailyLoginPopupTest : public testing::Test {
protected:
    void SetUp() override {
        userdata::DailyLoginData sheet;
        sheet.eventId = 1;
        sheet.timeGenerate = helpers::TimeUtils::CurrentTimeInSecond();
        sheet.lastClaimDay = 0;
        // The amount is 100 times the day, so the text on a tile tells which gift it was bound to:
        // day 3 must read 300.
        for (int32_t day = 1; day <= 28; ++day) sheet.rewards.push_back({day, "Soul", 100 * day, 1});
        world.Hero().AddNewDailyLoginData(std::move(sheet));
    }
    userdata::DailyLoginData& Sheet() { return *world.Hero().GetDailyLoginData(); }
    void Open() {
        world.Get<ui::ShowDailyLoginPopupSignal>().Dispatch(ui::ShowPopupNotifyParameter{[this] { ++continues; }, nullptr});
        world.Opened();
    }
    // Every seventh day lives under its own parent in the scene. Day 7 gives "/Weekends/Day7/" and
    // day 3 gives "/Days/Day3/", each followed by the part's name.
    static std::string Tile(int day, const std::string& part) {
        const bool weekend = day % 7 == 0;
        return std::string(kPanel) + (weekend ? "/Weekends/Day" : "/Days/Day") + std::to_string(day) + "/" + part;
    }
    bool Shown(const std::string& path) { return world.Driver().IsShown(path); }

    // Declared before the world so that the world is built, and later torn down, while the fixed
    // time is in force.
    test_support::ManualClockScope clock{"2026-06-01T09:00:00"};
    ui_test::ShellWorld world;
    int continues = 0;
};

TEST_F(DailyLoginPopupTest, TilesShowTheSheetWithTheWeekendsInPlace) {
    Open();
    const auto* popup = world.Binder().TryGet<dungeon::PopupBinding<dailylogin::DailyLoginPopup>>("")->Get();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Tiles().size(), 28u);
    // Tiles are expected in day order even though the scene keeps them under two parents. Index 6
    // holds day 7, the first weekend tile, which is why the test is `i % 7 == 6` here and `day % 7
    // == 0` in Tile.
    for (size_t i = 0; i < 28; ++i) {
        const bool weekend = dynamic_cast<const dailylogin::DailyLoginWeekendView*>(popup->Tiles()[i]) != nullptr;
        EXPECT_EQ(weekend, i % 7 == 6) << "tile " << i;
        EXPECT_EQ(popup->Tiles()[i]->Gift().day, static_cast<int32_t>(i) + 1);
    }
    EXPECT_EQ(world.Driver().Text(Tile(7, "Day")), "[b]7[/b]");
    EXPECT_EQ(world.Driver().Text(Tile(3, "Name")), "[b]300[/b]");
    EXPECT_TRUE(Shown(Tile(1, "CanClaim")));
    EXPECT_TRUE(Shown(Tile(1, "Today")));
    EXPECT_FALSE(Shown(Tile(2, "CanClaim")));
    EXPECT_FALSE(Shown(Tile(1, "Claimed")));
    EXPECT_TRUE(Shown(std::string(kPanel) + "/Bonus"));
    // From 09:00 to the next UTC midnight is exactly 15 hours.
    EXPECT_NE(world.Driver().Text(std::string(kPanel) + "/Countdown").find("15h0m"), std::string::npos);
}

// Today's claim marks the tile, keeps the highlight on it, and opens
// nothing more until the next UTC day; the close goes on with the queue.
TEST_F(DailyLoginPopupTest, AClaimMarksItsTileAndTheCloseContinuesTheQueue) {
    Open();
    ASSERT_TRUE(world.Driver().Tap(Tile(1, "CanClaim")));
    world.Frames(3);
    EXPECT_EQ(Sheet().dayClaimReward, (std::vector<int32_t>{1}));
    EXPECT_TRUE(Shown(Tile(1, "Claimed")));
    EXPECT_FALSE(Shown(Tile(1, "CanClaim")));
    // The claim moves lastClaimDay to 1, but the highlight must not jump to day 2 while the date
    // is still the same.
    EXPECT_TRUE(Shown(Tile(1, "Today")));
    EXPECT_FALSE(Shown(Tile(2, "CanClaim")));
    ASSERT_TRUE(world.Driver().Tap(std::string(kPanel) + "/Close"));
    world.Frames(2);
    // Exactly one continue is expected: none would leave the queue of notices stuck, and two would
    // skip a notice.
    EXPECT_EQ(continues, 1);
}

TEST_F(DailyLoginPopupTest, AShortSheetHidesTheRestAndAClaimedBonusHidesItsButton) {
    // Only days 1 to 3 keep a gift. Day 4 and day 7 are both checked because they sit under
    // different parents and use different views.
    Sheet().rewards.resize(3);
    // Day 1 is today's day, so its claimed bonus is enough to hide the button, although the
    // ordinary gift of day 1 is still unclaimed.
    Sheet().dayClaimBonusReward = {1};
    Open();
    EXPECT_TRUE(Shown(Tile(3, "Name")));
    EXPECT_FALSE(Shown(Tile(4, "Name")));
    EXPECT_FALSE(Shown(Tile(7, "Name")));
    EXPECT_FALSE(Shown(std::string(kPanel) + "/Bonus"));
}

// The tiles' effects: none for the first 1.5 s; by 1.8 s each tile has its
// run-around (round its frame, 2 units out) and its flash, the weekend tiles
// their own; the run-around plays on today's tile only and the flash on the
// claimable one. A claim stops the flash at once; closed and opened again,
// the tiles keep their one effect each and update within 0.3 s. The bonus
// button wears its glow.
TEST_F(DailyLoginPopupTest, TheTilesEffectsStartAMomentAfterShowingByTheirState) {
    Open();
    const auto* popup = world.Binder().TryGet<dungeon::PopupBinding<dailylogin::DailyLoginPopup>>("")->Get();
    ASSERT_NE(popup, nullptr);
    // Counts direct children by name, so an effect created a second time shows up as 2 and not
    // merely as present.
    const auto count = [](const dailylogin::DailyLoginDayView& tile, const std::string& name) {
        int found = 0;
        for (int i = 0; i < tile.Owner().ChildCount(); ++i) found += tile.Owner().GetChild(i)->Name() == name;
        return found;
    };
    // A missing child, a child without particles and a stopped effect all read as false; whether
    // the effect exists is checked by the count.
    const auto flashing = [](const dailylogin::DailyLoginDayView& tile, const char* name) {
        const platform::engine::SceneObject* effect = tile.Owner().FindChild(name);
        const auto* particles = effect ? effect->GetComponent<platform::render::ParticleSystem>() : nullptr;
        return particles != nullptr && particles->IsPlaying();
    };
    // The run-around is found by its component, not by a name, so this works for weekday and
    // weekend tiles alike.
    const auto running = [](const dailylogin::DailyLoginDayView& tile) {
        for (int i = 0; i < tile.Owner().ChildCount(); ++i)
            if (const auto* fx = tile.Owner().GetChild(i)->GetComponent<features::ParticleRunAroundFx>()) return fx->IsPlaying();
        return false;
    };
    // These references are used again after the popup is hidden and reopened, so the test relies
    // on the popup keeping the same tile objects.
    const dailylogin::DailyLoginDayView& first = *popup->Tiles()[0];
    const dailylogin::DailyLoginDayView& second = *popup->Tiles()[1];
    const dailylogin::DailyLoginDayView& weekend = *popup->Tiles()[6];
    // The 1.1 s here stays below the 1.5 s delay, and the 0.6 s that follows brings the total to
    // at least 1.7 s, past it.
    world.Seconds(1.1f);
    EXPECT_EQ(count(first, "DailyLoginFlash"), 0) << "no tile starts before 1.5 s";
    world.Seconds(0.6f);
    EXPECT_EQ(count(first, "DailyLoginFlash"), 1);
    EXPECT_EQ(count(weekend, "DailyLoginFlashWeekend"), 1);
    EXPECT_TRUE(flashing(first, "DailyLoginFlash")) << "day 1 can be claimed";
    EXPECT_FALSE(flashing(second, "DailyLoginFlash"));
    EXPECT_TRUE(running(first)) << "day 1 is today's";
    EXPECT_FALSE(running(second));
    const platform::engine::SceneObject* frame = first.bound.Get();
    ASSERT_NE(frame, nullptr);
    const auto* frameWidget = frame->GetComponent<platform::ui::Widget>();
    const auto* tileWidget = first.Owner().GetComponent<platform::ui::Widget>();
    ASSERT_TRUE(frameWidget && tileWidget);
    // An outline 2 units out on the left and on the right makes the frame 4 units wider than the
    // tile.
    EXPECT_FLOAT_EQ(frameWidget->WorldRect().width, tileWidget->WorldRect().width + 4.0f);
    EXPECT_NE(world.Driver().Find(std::string(kPanel) + "/Bonus/BtnX2DailyReward"), nullptr);

    ASSERT_TRUE(world.Driver().Tap(Tile(1, "CanClaim")));
    world.Frames(3);
    EXPECT_FALSE(flashing(first, "DailyLoginFlash")) << "the claim stops the flash";

    // Hidden directly and not through the Close button, so the same popup is there to be shown
    // again.
    world.Driver().Find("UI_Camera2/DailyLoginPopup")->SetActive(false);
    world.Frames(2);
    // Set before Open, so the tiles are refreshed with the new date: day 1 was claimed on 1 June,
    // which makes day 2 both today's and claimable on 2 June.
    clock.Set("2026-06-02T09:00:00");
    Open();
    // Far less than the 1.5 s of the first showing: effects that already exist must take their new
    // state without waiting for that delay again.
    world.Seconds(0.1f);
    EXPECT_TRUE(flashing(second, "DailyLoginFlash")) << "day 2 the next UTC day";
    EXPECT_TRUE(running(second));
    EXPECT_FALSE(running(first));
    EXPECT_EQ(count(first, "DailyLoginFlash"), 1);
}

}  // namespace GAME_FILE_LOCAL
