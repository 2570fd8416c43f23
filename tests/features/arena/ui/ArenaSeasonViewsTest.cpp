/*
 * Checks the season views of the arena: the time bar with its reward button, today's duels, the
 * daily reward list, the season-end popup and the reward chooser. The fixture registers a
 * leaderboard cache and a season clock before anything opens. A typical test writes the hero's
 * data or the season times, makes the view read them by a signal or a direct call, and then checks
 * texts, bars and the signals that were sent. The choice of the due daily reward is checked apart,
 * on a small table and with no world.
 */
#include "features/arena/ui/ArenaSeasonViews.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/TableFixtures.h"
#include "config/dungeon/arena/ArenaConfig.h"
#include "core/Service.h"
#include "features/arena/ArenaCurrentSeasonDataManager.h"
#include "features/arena/ArenaLeaderBoardCacheData.h"
#include "features/arena/ArenaRewardCommands.h"
#include "features/arena/ArenaSignals.h"
#include "features/arena/ui/ArenaPreparationPopup.h"
#include "features/arena/ui/ArenaRankRewardsPopup.h"
#include "helpers/TimeUtils.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using features::ArenaSeasonTimeLeftView;
using features::ArenaTodayParticipationView;
using platform::ui::parts::TextOf;

constexpr const char* kPopup = "UI_Camera2/ArenaPreparationPopup";
constexpr const char* kDailyRewards = "UI_Camera2/DuelArenaDailyRewardPopup";
constexpr const char* kCurrentSeason = "UI_Camera2/CurrentSeasonPopup";
constexpr const char* kChooser = "UI_Camera2/ArenaRankRewardPopup";
// A day in milliseconds, the unit of the season times. The product, 86,400,000, is worked out as
// an int, which it fits, and then widened.
constexpr int64_t kDayMs = 24 * 3600 * 1000;

// The path is printed on failure, since several views are looked up through this one helper.
template <class T>
T& ViewAt(ui_test::ShellWorld& world, const std::string& path) {
    platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), path);
    EXPECT_NE(object, nullptr) << path;
    return *object->GetComponent<T>();
}

// A part without a bar gives -1, which lies outside the range from 0 to 1 that the tests expect,
// so it shows up as a failed comparison.
float BarOf(const platform::engine::ObjectHandle& part) {
    const auto* bar = platform::ui::parts::ComponentOf<platform::ui::ProgressBar>(part);
    return bar ? bar->Value() : -1.0f;
}

// A part without a sprite counts as not grey.
bool IsGrey(const platform::engine::ObjectHandle& part) {
    const auto* sprite = platform::ui::parts::ComponentOf<platform::ui::Sprite>(part);
    return sprite != nullptr && sprite->grey;
}

TEST(ArenaDailyRewardDue, IsTheNextCountAfterTheLastClaimedOneThatHasARow) {
    const auto table = config_test::LoadTable<config::ArenaConfig>(R"({"dailyRewards": {
        "1": {"participate": 1, "itemType1": "Soul", "itemValue1": 10},
        "2": {"participate": 2, "itemType1": "Soul", "itemValue1": 20},
        "3": {"participate": 3, "itemType1": "Soul", "itemValue1": 30},
        "4": {"participate": 4, "itemType1": "Soul", "itemValue1": 40},
        "5": {"participate": 5, "itemType1": "Soul", "itemValue1": 50}}})");
    struct Case {
        std::vector<int32_t> claimed;
        int32_t due;
    };
    // With nothing claimed the first row is due. With 1, 2 and 3 claimed, 3 leads to row 4. With
    // all five claimed there is no row 6, so 4 is the last count with a successor and 5 stays due.
    for (const Case& c : {Case{{}, 1}, Case{{1}, 2}, Case{{1, 2, 3}, 4}, Case{{1, 2, 3, 4, 5}, 5},
                          // A claimed count without a successor row is passed over.
                          Case{{2, 5}, 3}}) {
        SCOPED_TRACE(::testing::PrintToString(c.claimed));
        EXPECT_EQ(ArenaTodayParticipationView::DueCount(c.claimed, *table), c.due);
    }
}

// The views on the shipped preparation popup, with the season's clock and
// the leaderboard cache the game's start-up would make.
class ArenaSeasonViewsTest : public testing::Test {
protected:
    // Both services have to be registered before a test opens the popup. The season manager is
    // also kept as a member, because tests set the server time and the season's limits on it.
    void SetUp() override {
        const auto clock = world.Binder().TryGet<platform::engine::TimeSource>();
        ASSERT_NE(clock, nullptr);
        core::Service::Set(std::make_shared<features::ArenaLeaderBoardCacheData>(
            *clock, world.Binder().Get<features::GetArenaLeaderBoardDataSignal>()));
        season = std::make_shared<features::ArenaCurrentSeasonDataManager>(*clock);
        core::Service::Set(season);
    }
    // Takes both entries out while the world still exists, so that neither service is found by a
    // later test.
    void TearDown() override {
        core::Service::Unset<features::ArenaLeaderBoardCacheData>();
        core::Service::Unset<features::ArenaCurrentSeasonDataManager>();
    }
    // Returns no popup: the views are looked up by path when a test needs them, also after the
    // popup was closed and opened again.
    void Open() {
        world.Get<features::ShowArenaPreparationPopupSignal>().Dispatch();
        world.Frames(2);
        world.Opened();
    }
    ArenaSeasonTimeLeftView& TimeLeft() { return ViewAt<ArenaSeasonTimeLeftView>(world, std::string(kPopup) + "/TimeLeft"); }
    ArenaTodayParticipationView& Participation() {
        return ViewAt<ArenaTodayParticipationView>(world, std::string(kPopup) + "/Participation");
    }
    // The listener accepts whatever arguments the signal carries, so one helper serves signals of
    // different shapes. It shares ownership of the counter, which therefore stays valid while the
    // world holds the listener.
    template <class S>
    std::shared_ptr<int> Count() {
        auto count = std::make_shared<int>(0);
        world.Get<S>().AddListener([count](auto&&...) { ++*count; });
        return count;
    }

    ui_test::ShellWorld world;
    std::shared_ptr<features::ArenaCurrentSeasonDataManager> season;
};

TEST_F(ArenaSeasonViewsTest, WithoutTheServerTimeTheBarIsFullTheTextWaitsAndTheTimeIsAskedAtTheFramesEnd) {
    // Counting starts before the popup opens, or the request made by the opening itself would be
    // missed.
    const auto asked = Count<features::UpdateSeasonEndTimeSignal>();
    Open();
    ArenaSeasonTimeLeftView& view = TimeLeft();
    EXPECT_TRUE(view.wait);
    EXPECT_FLOAT_EQ(BarOf(view.ProgressBar), 1.0f);
    // rfind with position 0 returns 0 only when the label starts with the waiting text, so
    // anything that follows it does not matter.
    EXPECT_EQ(TextOf(view.lb_progress).rfind(ArenaSeasonTimeLeftView::kWaitingText, 0), 0u) << TextOf(view.lb_progress);
    EXPECT_EQ(*asked, 1);
    view.Owner().SetActive(false);
    // Switching on schedules the request for the end of the frame: the count is still 1 here and
    // becomes 2 after one frame.
    view.Owner().SetActive(true);
    EXPECT_EQ(*asked, 1);
    world.Frames(1);
    EXPECT_EQ(*asked, 2);
}

TEST_F(ArenaSeasonViewsTest, TheBarAndTimeLeftFollowTheSeasonOnceASecondAndStopAtItsEnd) {
    struct Case {
        const char* name;
        int64_t startFromNow;
        int64_t endFromNow;
        float bar;
        int64_t secondsLeft;
    };
    // Halfway, one of two days has passed, so the bar stands at 0.5 with 86,400 seconds left. In
    // the ended case two days have passed of a season one day long; the bar is held at 1 and the
    // time left at 0 instead of going negative.
    for (const Case& c : {Case{"halfway", -kDayMs, kDayMs, 0.5f, 24 * 3600}, Case{"ended", -2 * kDayMs, -kDayMs, 1.0f, 0}}) {
        SCOPED_TRACE(c.name);
        season->SetServerTime(1'780'000'000'000);
        // The time is read back from the manager and the season placed around it, so both limits
        // are measured on the clock the view uses.
        const int64_t now = season->GetCurrentTime();
        season->SetSeasonInfo(now + c.startFromNow, now + c.endFromNow, 3);
        Open();
        ArenaSeasonTimeLeftView& view = TimeLeft();
        // This is the signal of a successful answer about the season's end. The view must have
        // left its waiting state and show the new values right after it, with no wait for the next
        // second.
        world.Get<features::OnUpdateSeasonEndTimeSuccessSignal>().Dispatch();
        EXPECT_FALSE(view.wait);
        // The clock runs on while the popup opens. A tolerance of 0.01 on a two-day season is
        // nearly half an hour, far more than the opening takes.
        EXPECT_NEAR(BarOf(view.ProgressBar), c.bar, 0.01f);
        // The expected text comes from the helper itself, so this pins the number of seconds and
        // not the wording.
        EXPECT_EQ(TextOf(view.lb_progress), helpers::TimeUtils::TimeToDayFromat2(c.secondsLeft));
        world.PressBack();
        world.Seconds(0.5f);
    }
}

TEST_F(ArenaSeasonViewsTest, TheRewardButtonSparksWhileAPromotionOrSeasonRewardWaits) {
    userdata::DuelArenaData& arena = world.Hero().GetDuelArenaData();
    Open();
    ArenaSeasonTimeLeftView& view = TimeLeft();
    // A new hero's first promotion reward waits.
    EXPECT_TRUE(view.CanClaim());
    EXPECT_TRUE(view.IsSparkShown());
    // Changing the data alone does not tell the view; the signal that follows makes it look again.
    arena.SetCanClaimPromotionReward(false);
    world.Get<features::OnClaimPromotionArenaRankRewardSuccessSignal>().Dispatch();
    EXPECT_FALSE(view.IsSparkShown());
    // A season-end reward still unclaimed keeps it on.
    arena.previousRankdata = std::make_unique<userdata::RankData>();
    arena.hasClaimEndSeasonReward = false;
    // A different signal from the one above, and the spark has to follow this one too.
    world.Get<features::UpdateArenaTimeLeftViewSignal>().Dispatch();
    EXPECT_TRUE(view.IsSparkShown());
}

TEST_F(ArenaSeasonViewsTest, TodaysDuelsShowAgainstTheDueRewardAndTheButtonClaimsOrOpensTheList) {
    struct Case {
        int32_t done;
        std::vector<int32_t> claimed;
        const char* progress;
        bool grey;
        int32_t claims;  // the count claimed by a tap; 0: the list opens
    };
    // The button claims only when the due count is reached and not yet claimed, as with 1/1. At
    // 0/1 and 3/4 the duels are too few; at 5/5 they suffice, but that reward is already taken. In
    // those three cases the button is grey and a press opens the list.
    const Case cases[] = {
        {0, {}, "0/1", true, 0},
        {1, {}, "1/1", false, 1},
        {3, {1, 2, 3}, "3/4", true, 0},
        {5, {1, 2, 3, 4, 5}, "5/5", true, 0},
    };
    std::vector<int32_t> claimedByTap;
    world.Get<features::ClaimDuelArenaParticipateRewardSignal>().AddListener(
        [&claimedByTap](int32_t count) { claimedByTap.push_back(count); });
    const auto listOpened = Count<features::ShowArenaDailyRewardPopupSignal>();
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        userdata::DuelArenaTodayData& today = world.Hero().GetDuelArenaData().GetTodayData();
        // Clearing first keeps the previous pass out of this one. The reference points into the
        // hero's own data, which the view reads in UpdateData.
        today = {};
        today.participate = c.done;
        today.participateRewardClaimed = c.claimed;
        ArenaTodayParticipationView& view = Participation();
        view.UpdateData();
        EXPECT_EQ(TextOf(view.lb_progress), c.progress);
        EXPECT_EQ(IsGrey(view.btn_claim), c.grey);
        EXPECT_EQ(TextOf(view.lb_text), "Duels today: " + std::to_string(c.done));
        // The counter runs through all passes, so each press is compared with the value just
        // before it.
        const int opened = *listOpened;
        claimedByTap.clear();
        view.Claim();
        if (c.claims == 0) {
            EXPECT_EQ(*listOpened, opened + 1);
            EXPECT_TRUE(claimedByTap.empty());
        } else {
            // The claim carries the due count, here 1, and not merely the fact of a press.
            EXPECT_EQ(claimedByTap, std::vector<int32_t>{c.claims});
        }
        world.Seconds(0.5f);
        // The list is up only in the passes that do not claim. Without this check the back key
        // would go to the preparation popup underneath.
        if (world.IsShown(kDailyRewards)) {
            world.PressBack();
            world.Seconds(0.5f);
        }
    }
}

TEST_F(ArenaSeasonViewsTest, TheDailyRewardListShowsTheFirstFourRowsAndTheBackKeyHidesIt) {
    // The list is shown by its own signal, without the preparation popup being opened first.
    world.Get<features::ShowArenaDailyRewardPopupSignal>().Dispatch();
    world.Opened();
    ASSERT_TRUE(world.IsShown(kDailyRewards));
    auto& popup = ViewAt<features::DuelArenaDailyRewardPopup>(world, kDailyRewards);
    ASSERT_EQ(popup.rows.size(), 4u);
    // One duel takes the singular and the rest the plural, so the first row needs its own expected
    // text.
    const char* ranks[] = {"1 duel", "2 duels", "3 duels", "4 duels"};
    for (std::size_t i = 0; i < popup.rows.size(); ++i) {
        EXPECT_TRUE(popup.rows[i]->Owner().ActiveSelf());
        EXPECT_EQ(TextOf(popup.rows[i]->lb_rank), ranks[i]);
    }
    world.PressBack();
    world.Seconds(0.3f);
    EXPECT_FALSE(world.IsShown(kDailyRewards));
}

TEST_F(ArenaSeasonViewsTest, EveryWayOfClosingTheCurrentSeasonPopupClaimsItsRank) {
    std::vector<userdata::RankData> claims;
    world.Get<features::ClaimEndSeasonRewardSignal>().AddListener(
        [&claims](userdata::RankData rank) { claims.push_back(rank); });
    userdata::RankData gold;
    gold.ArenaTier = userdata::ArenaTier::GOLD;
    gold.Division = userdata::ArenaDivision::THREE;
    // The first two are button paths inside the popup; "back" is no path and selects the back key
    // below.
    for (const char* way : {"Panel/Close", "Panel/Next", "back"}) {
        SCOPED_TRACE(way);
        claims.clear();
        // The rank travels with the signal: the popup takes its texts from it and sends the same
        // rank on in the claim.
        world.Get<features::ShowCurrentSeasonPopupSignal>().Dispatch(gold);
        world.Opened();
        ASSERT_TRUE(world.IsShown(kCurrentSeason));
        auto& popup = ViewAt<features::CurrentSeasonPopup>(world, kCurrentSeason);
        EXPECT_EQ(TextOf(popup.lb_division), "3");
        EXPECT_EQ(TextOf(popup.lb_content), "You reached Gold this season");
        if (std::string(way) == "back")
            world.PressBack();
        else
            ASSERT_TRUE(world.Driver().Tap(std::string(kCurrentSeason) + "/" + way));
        world.Frames(1);
        // One frame is enough for the popup to be gone; the claim must have been sent by then as
        // well.
        EXPECT_FALSE(world.IsShown(kCurrentSeason));
        // Exactly one claim per closing: a button that claims and then closes must not claim a
        // second time through the closing.
        ASSERT_EQ(claims.size(), 1u);
        EXPECT_EQ(claims[0].ArenaTier, userdata::ArenaTier::GOLD);
        EXPECT_EQ(claims[0].Division, userdata::ArenaDivision::THREE);
        // The claim reaches no server here: its error is put away.
        world.Seconds(0.3f);
        // An error popup left open would lie over the next pass and take its back key.
        if (world.IsShown("UI_Camera4/ErrorPopup")) world.PressBack();
        world.Seconds(0.3f);
    }
}

TEST_F(ArenaSeasonViewsTest, TheRewardChooserClaimsWhatItsChoiceHasAndOpensItsListWhileClosingClaimsNothing) {
    // One log for all four signals, so that their order is checked too and not just their
    // presence.
    std::vector<std::string> events;
    world.Get<features::AddRewardFromArenaPromotionRewardSignal>().AddListener(
        [&events](int32_t rankId) { events.push_back("promotion up to " + std::to_string(rankId)); });
    world.Get<features::ShowArenaPromotionRankRewardListPopupSignal>().AddListener(
        [&events] { events.push_back("promotion list"); });
    world.Get<features::ClaimEndSeasonRewardSignal>().AddListener(
        [&events](userdata::RankData rank) { events.push_back("season claim " + std::to_string(static_cast<int>(rank.ArenaTier))); });
    world.Get<features::ShowArenaRewardListPopupSignal>().AddListener(
        [&events](int32_t season) { events.push_back("season list " + std::to_string(season)); });
    // The third argument, 4, is the season number that the season list is asked for; the two times
    // play no part in the expected events.
    season->SetSeasonInfo(0, 1, 4);
    userdata::DuelArenaData& arena = world.Hero().GetDuelArenaData();
    // This 7 comes back in "promotion up to 7": the left button claims up to the highest rank
    // reached.
    arena.SetHighestRankID(7);
    struct Case {
        const char* way;
        bool seasonPending;
        std::vector<std::string> events;
    };
    // A claim comes before its list. The right button claims only while a season reward is pending
    // and otherwise just opens the list of season 4. The 2 is the number of the gold tier. The
    // last two cases have a reward pending and must still log nothing.
    const Case cases[] = {
        {"Panel/Left", false, {"promotion up to 7", "promotion list"}},
        {"Panel/Right", false, {"season list 4"}},
        {"Panel/Right", true, {"season claim 2", "season list 4"}},
        {"Panel/Close", true, {}},
        {"back", true, {}},
    };
    // Opened once for all the cases; the chooser comes up over it in each pass.
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.way) + (c.seasonPending ? ", a season reward pending" : ""));
        // Back to "nothing pending" first, because a claim or the previous case may have changed
        // either value.
        arena.previousRankdata.reset();
        arena.hasClaimEndSeasonReward = true;
        if (c.seasonPending) {
            arena.previousRankdata = std::make_unique<userdata::RankData>();
            arena.previousRankdata->ArenaTier = userdata::ArenaTier::GOLD;
            arena.hasClaimEndSeasonReward = false;
        }
        // The season bar's reward button opens the chooser with its texts.
        TimeLeft().ClickBtnReward();
        world.Opened();
        ASSERT_TRUE(world.IsShown(kChooser));
        EXPECT_EQ(world.Driver().Text(std::string(kChooser) + "/Panel/Left/Label"), "Rank rewards");
        EXPECT_EQ(world.Driver().Text(std::string(kChooser) + "/Panel/Right/Label"), "Season rewards");
        // Cleared after the chooser is up, so that the log holds only what the chosen way of
        // leaving causes.
        events.clear();
        if (std::string(c.way) == "back")
            world.PressBack();
        else
            ASSERT_TRUE(world.Driver().Tap(std::string(kChooser) + "/" + c.way));
        world.Frames(1);
        EXPECT_FALSE(world.IsShown(kChooser));
        EXPECT_EQ(events, c.events);
        world.Seconds(0.3f);
        // A claim may leave an error or a received-reward popup, and closing one can reveal the
        // other. They are put away until neither is shown, or the next pass would send its taps
        // and back key to them.
        while (world.IsShown("UI_Camera4/ErrorPopup") || world.IsShown("UI_Camera3/RewardReceivePopup")) {
            world.PressBack();
            world.Seconds(0.3f);
        }
    }
}

}  // namespace GAME_FILE_LOCAL
