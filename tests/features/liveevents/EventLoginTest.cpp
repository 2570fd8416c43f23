#include "features/liveevents/login/EventLoginUltis.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "dungeon/ui/popup/BaseShowPopupCmd.h"
#include "features/liveevents/EventWarUtils.h"
#include "features/liveevents/login/EventLoginPopup.h"
#include "helpers/DateTimeText.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/TestDriver.h"
#include "services/liveevents/EventSignals.h"
#include "services/rewards/AddRewardParameter.h"
#include "userdata/records/ItemInfo.h"
#include "support/config/ManualClockScope.h"
#include "support/config/ShippedRemoteValues.h"
#include "support/ui/ShellWorld.h"
#include "ui/screens/MainSceneScreenSignals.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

constexpr const char* kDays = "UI_Camera2/EventLoginPopup/Panel/Days/Day";
constexpr const char* kWindow = "2026-05-25T00:00:00|2026-06-15T00:00:00";

int32_t Seconds(const char* utc) {
    return static_cast<int32_t>(helpers::DateTimeText::ParseGeneral(utc).SecondsSince1970());
}

// The shell's hero at a level that unlocks the login event, the war
// window of the remote values (the login event's window) from 2026-05-25
// to 2026-06-15, and its record made for that window.
struct LoginWorld {
    test_support::ManualClockScope clock{"2026-06-01T09:00:00"};
    ui_test::ShellWorld world;

    // The items granted: kind, value, quantity.
    std::vector<std::tuple<userdata::ItemType, int32_t, int32_t>> granted;

    explicit LoginWorld(bool unlocked = true) {
        world.Get<app::AddRewardFromItemInfoSignal>().AddListener([this](std::shared_ptr<app::AddRewardParameter> reward) {
            for (const auto& item : reward->ItemInfos) granted.emplace_back(item->type, item->value, item->quantity);
        });
        if (unlocked) world.Hero().SetExp(100000000);
        auto values = test_support::ShippedRemoteValues();
        values.Set(features::EventWarUtils::kWindowKey, std::string(kWindow));
        world.Get<platform::cloud::RemoteConfig>().SetDefaults(values);
        Record().timeGenerate = Seconds("2026-05-25T00:00:00");
    }
    userdata::EventLoginData& Record() { return world.Hero().GetEventLoginData(); }
    features::EventLoginUltis Utils() { return features::EventLoginUltis::Of(world.Binder()); }
    void Claim(int32_t day) {
        world.Get<features::ClaimEventLoginRewardSignal>().Dispatch(day);
        world.Frames(2);
    }
};

// Day N waits for day N-1's claim on an earlier calendar date, inside the
// window (both ends included) and with the feature unlocked.
TEST(EventLoginUltisTest, DaysComeInOrderOneACalendarDateInsideTheWindow) {
    struct Case {
        const char* name;
        bool unlocked;
        const char* now;
        int32_t lastClaimDay;
        const char* lastClaim;  // "" for never
        std::vector<int32_t> claimable;
        std::vector<int32_t> today;
    };
    const std::vector<Case> cases{
        {"a first visit", true, "2026-06-01T09:00:00", 0, "", {1}, {1}},
        {"day 3 claimed today", true, "2026-06-01T23:59:59", 3, "2026-06-01T00:00:01", {}, {3}},
        {"day 3 claimed yesterday", true, "2026-06-02T00:00:00", 3, "2026-06-01T23:59:59", {4}, {4}},
        {"a missed date skips nothing", true, "2026-06-09T10:00:00", 3, "2026-06-01T10:00:00", {4}, {4}},
        {"exactly at the window's end", true, "2026-06-15T00:00:00", 3, "2026-06-01T10:00:00", {4}, {4}},
        {"after the window", true, "2026-06-15T00:00:01", 3, "2026-06-01T10:00:00", {}, {}},
        {"the feature locked", false, "2026-06-01T09:00:00", 0, "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginWorld login(c.unlocked);
        login.clock.Set(c.now);
        login.Record().lastClaimDay = c.lastClaimDay;
        login.Record().lastTimeClaim = *c.lastClaim ? Seconds(c.lastClaim) : 0;
        const features::EventLoginUltis utils = login.Utils();
        std::vector<int32_t> claimable, today;
        for (int32_t day = 1; day <= utils.GetRewardCount(); ++day) {
            if (utils.IsClaimable(login.Record(), day)) claimable.push_back(day);
            if (utils.IsTodayReward(login.Record(), day)) today.push_back(day);
        }
        EXPECT_EQ(claimable, c.claimable);
        EXPECT_EQ(today, c.today);
        EXPECT_EQ(utils.IsValidTimeToClaim(login.Record()), !c.claimable.empty());
    }
}

// Only the day on offer is claimed, once, with its reward; anything else
// records nothing and tells no success.
TEST(EventLoginClaimTest, OnlyTheDayOnOfferIsClaimedAndOnlyOnce) {
    LoginWorld login;
    int successes = 0;
    login.world.Get<features::OnClaimEventLoginRewardSuccessSignal>().AddListener([&successes] { ++successes; });
    const std::vector<std::tuple<userdata::ItemType, int32_t, int32_t>> dayOne{{userdata::ItemType::Soul, 2000, 1}};

    login.Claim(2);
    EXPECT_EQ(login.Record().lastClaimDay, 0) << "not the next day in order";
    login.Claim(1);
    EXPECT_EQ(login.Record().lastClaimDay, 1);
    EXPECT_EQ(login.Record().lastTimeClaim, Seconds("2026-06-01T09:00:00"));
    EXPECT_EQ(login.granted, dayOne) << "day 1's souls";
    login.Claim(1);
    login.Claim(2);
    EXPECT_EQ(login.Record().lastClaimDay, 1) << "one claim a calendar date";
    EXPECT_EQ(login.granted, dayOne);
    EXPECT_EQ(successes, 1);

    login.clock.Set("2026-06-02T00:00:00");
    login.Claim(2);
    EXPECT_EQ(login.Record().lastClaimDay, 2);
    EXPECT_EQ(successes, 2);

    // Past the table's last day nothing is on offer.
    login.Record().lastClaimDay = login.Utils().GetRewardCount();
    login.clock.Set("2026-06-03T00:00:00");
    login.Claim(login.Utils().GetRewardCount() + 1);
    EXPECT_EQ(login.Record().lastClaimDay, login.Utils().GetRewardCount());
    EXPECT_EQ(successes, 2);
}

// A record made for another window reads as a fresh one and is started
// afresh at its first claim; one from before windows were kept carries on.
TEST(EventLoginClaimTest, ANewEditionStartsAtDayOne) {
    {
        LoginWorld login;
        login.Record().timeGenerate = Seconds("2026-04-01T00:00:00");
        login.Record().lastClaimDay = 7;
        login.Record().lastTimeClaim = Seconds("2026-04-07T00:00:00");
        EXPECT_TRUE(login.Utils().IsClaimable(login.Record(), 1));
        EXPECT_FALSE(login.Utils().IsClaimedReward(login.Record(), 1));
        login.Claim(1);
        EXPECT_EQ(login.Record().lastClaimDay, 1);
        EXPECT_EQ(login.Record().timeGenerate, Seconds("2026-05-25T00:00:00"));
    }
    LoginWorld older;
    older.Record().timeGenerate = 0;
    older.Record().lastClaimDay = 2;
    older.Record().lastTimeClaim = Seconds("2026-05-30T00:00:00");
    EXPECT_TRUE(older.Utils().IsClaimable(older.Record(), 3));
}

// The calendar: a card a table day, day 1 on offer and marked as today's;
// its tap claims it, and the card then reads claimed, still today's.
TEST(EventLoginPopupTest, TheCalendarOffersTodaysCardAndMarksItsClaim) {
    LoginWorld login;
    login.world.Get<ui::ShowEventLoginPopupSignal>().Dispatch();
    login.world.Opened();
    const auto* popup = login.world.Binder().TryGet<dungeon::PopupBinding<features::EventLoginPopup>>("")->Get();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Days().size(), static_cast<size_t>(login.Utils().GetRewardCount()));
    const auto card = [](int day, const char* part) { return std::string(kDays) + std::to_string(day) + "/" + part; };
    platform::ui::TestDriver& driver = login.world.Driver();
    EXPECT_EQ(driver.Text(card(1, "Day")), "[b]Day 1[/b]");
    EXPECT_EQ(driver.Text(card(1, "Name")), "[b]2,000[/b]");
    EXPECT_TRUE(driver.IsShown(card(1, "CanClaim")));
    EXPECT_TRUE(driver.IsShown(card(1, "Today")));
    EXPECT_FALSE(driver.IsShown(card(2, "CanClaim")));
    EXPECT_NE(driver.Text("UI_Camera2/EventLoginPopup/Panel/Time").find("Ends in 13d 15h"), std::string::npos);

    ASSERT_TRUE(driver.Tap(card(1, "CanClaim")));
    login.world.Frames(3);
    EXPECT_EQ(login.Record().lastClaimDay, 1);
    EXPECT_TRUE(driver.IsShown(card(1, "Claimed")));
    EXPECT_FALSE(driver.IsShown(card(1, "CanClaim")));
    EXPECT_TRUE(driver.IsShown(card(1, "Today")));

    login.clock.Set("2026-06-15T00:00:01");
    login.world.Frames(2);
    EXPECT_EQ(driver.Text("UI_Camera2/EventLoginPopup/Panel/Time"), "The event has ended");
}

// The cards' particles: none while the calendar opens; a moment later (at
// most a second) each card has its effect, playing on the card on offer and
// still on the others. A claim stops them at once; the calendar closed and
// opened again keeps each card's one effect. The calendar wears its glow.
TEST(EventLoginPopupTest, TheCardsFlashAMomentAfterShowingWhileTheyCanBeClaimed) {
    LoginWorld login;
    login.world.Get<ui::ShowEventLoginPopupSignal>().Dispatch();
    login.world.Frames(2);
    auto* popup = login.world.Binder().TryGet<dungeon::PopupBinding<features::EventLoginPopup>>("")->Get();
    ASSERT_NE(popup, nullptr);
    ASSERT_GE(popup->Days().size(), 2u);
    const auto effectsOf = [](const features::FirstAnniversaryLoginDayView& card) {
        int count = 0;
        for (int i = 0; i < card.Owner().ChildCount(); ++i) count += card.Owner().GetChild(i)->Name() == "AnniversaryLoginFx";
        return count;
    };
    const auto playing = [](const features::FirstAnniversaryLoginDayView& card) {
        const platform::engine::SceneObject* effect = card.Owner().FindChild("AnniversaryLoginFx");
        const auto* particles = effect ? effect->GetComponent<platform::render::ParticleSystem>() : nullptr;
        return particles != nullptr && particles->IsPlaying();
    };
    const features::FirstAnniversaryLoginDayView& first = *popup->Days()[0];
    const features::FirstAnniversaryLoginDayView& second = *popup->Days()[1];
    login.world.Seconds(0.45f);
    EXPECT_EQ(effectsOf(first), 0) << "no card flashes before half a second";
    login.world.Seconds(0.6f);
    EXPECT_EQ(effectsOf(first), 1);
    EXPECT_EQ(effectsOf(second), 1);
    EXPECT_TRUE(playing(first)) << "day 1 is on offer";
    EXPECT_FALSE(playing(second));

    login.Claim(1);
    EXPECT_FALSE(playing(first)) << "the claim stops the flash";

    popup->Hide();
    login.world.Frames(2);
    login.clock.Set("2026-06-02T09:00:00");
    login.world.Get<ui::ShowEventLoginPopupSignal>().Dispatch();
    login.world.Seconds(0.35f);
    EXPECT_TRUE(playing(second)) << "day 2 is on offer the next date, within 0.3 s";
    EXPECT_FALSE(playing(first));
    EXPECT_EQ(effectsOf(first), 1);
    EXPECT_EQ(effectsOf(second), 1);
    int glows = 0;
    for (int i = 0; i < popup->Owner().ChildCount(); ++i) glows += popup->Owner().GetChild(i)->Name() == "XmasLoginFx";
    EXPECT_EQ(glows, 1);
}

}  // namespace GAME_FILE_LOCAL
