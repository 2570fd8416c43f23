/*
 * Drives the arena preparation popup by signals, taps and direct calls, and reads back its tabs,
 * rows, player card, refresh button and countdown. The fixture puts a leaderboard cache into the
 * service registry before the popup opens, counts the requests for boards and logs tooltip texts.
 * Boards reach the popup in two steps: the cache is filled, then the update signal is dispatched.
 * Tests that look only at how rows are drawn hand them straight to the list and leave the cache
 * out of it.
 */
#include "features/arena/ui/ArenaPreparationPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Service.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/ConfirmPopupSignals.h"
#include "dungeon/ui/arena/DuelArenaWinStarView.h"
#include "features/arena/ArenaLeaderBoardCacheData.h"
#include "features/arena/ArenaSignals.h"
#include "features/arena/ArenaUtilities.h"
#include "features/arena/ui/ArenaLeaderboardViews.h"
#include "features/shop/CheckAndConsumeResourcesToPurchaseCmd.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Parts.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/Widget.h"
#include "support/ui/ShellWorld.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using features::ArenaLeaderboardContainer;
using features::ArenaLeaderboardRowData;
using features::ArenaLeaderboardRowView;
using features::ArenaPreparationPopup;
using Tab = features::ArenaPreparationTabType;
using platform::ui::parts::TextOf;

constexpr const char* kPopup = "UI_Camera2/ArenaPreparationPopup";
// Raw stars of the ladder: gold division 3 with two stars lit, and the
// champion tier.
constexpr int32_t kGoldThreeTwoStars = 62;
constexpr int32_t kChampion = 126;

// Values are derived from the index so that a shown row can be traced back: i = 0 gives rank 1,
// "Player 0", level 10 and power 1000, and i = 49 gives "user49", the last row that fits when
// sixty are supplied.
std::vector<features::UserAndRank> Board(int count) {
    std::vector<features::UserAndRank> board;
    for (int i = 0; i < count; ++i)
        board.push_back({"user" + std::to_string(i), i + 1, "Player " + std::to_string(i), 10 + i, 1000 + i,
                         kGoldThreeTwoStars, 1, "US"});
    return board;
}

// The rank is 3 for each row made here, whatever its place in the list. The champion case reads
// that 3 back as its division text, and the background case relies on equal ranks to show that
// colour comes from the position.
ArenaLeaderboardRowData Row(std::string userId, int32_t stars = kGoldThreeTwoStars, bool isWin = false) {
    ArenaLeaderboardRowData row;
    row.userId = std::move(userId);
    row.displayName = "Rival";
    row.level = 12;
    row.power = 12345;
    row.stars = stars;
    row.rank = 3;
    row.isWin = isWin;
    return row;
}

// The shipped preparation popup in the game's application context, opened
// by its show signal on an empty leaderboard cache.
class ArenaPreparationPopupTest : public testing::Test {
protected:
    // Runs before Open, so the popup finds the cache in the registry and its first request is
    // already counted.
    void SetUp() override {
        // The game's start-up makes the cache; here it is made over the
        // world's clock, with its records in memory.
        const auto clock = world.Binder().TryGet<platform::engine::TimeSource>();
        // A fatal failure in SetUp makes the framework skip the test body, so the clock is not
        // dereferenced when the world has none.
        ASSERT_NE(clock, nullptr);
        cache = std::make_shared<features::ArenaLeaderBoardCacheData>(
            *clock, world.Binder().Get<features::GetArenaLeaderBoardDataSignal>());
        core::Service::Set(cache);
        // The listeners capture copies of the shared pointers and not the fixture. The world is
        // declared first and so destroyed last, and the counter and the log stay alive for as long
        // as it holds the listeners.
        auto asks = askCount;
        world.Get<features::GetArenaLeaderBoardDataSignal>().AddListener([asks] { ++*asks; });
        auto tooltips = tooltipLog;
        world.Get<dungeon::ShowTooltipPopupSignal>().AddListener(
            [tooltips](dungeon::ShowTooltipParameter p) { tooltips->push_back(p.message); });
    }
    // Goes through the show signal, as the game does. The request for boards is made at the end of
    // a frame, so the frames run here are what let it go out before a test reads the count.
    ArenaPreparationPopup& Open() {
        world.Get<features::ShowArenaPreparationPopupSignal>().Dispatch();
        world.Frames(2);
        world.Opened();
        platform::engine::SceneObject* object = platform::ui::FindByPath(world.Scene(), kPopup);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<ArenaPreparationPopup>();
    }
    ArenaLeaderboardContainer& List(ArenaPreparationPopup& popup) {
        ArenaLeaderboardContainer* list = popup.Leaderboard();
        EXPECT_NE(list, nullptr);
        return *list;
    }
    // The league has arrived: the boards are in and the command reports.
    void BoardsArrive(const std::vector<features::UserAndRank>& league) {
        // The cache is changed first and the signal sent last, because what reacts to the signal
        // must find the new board and the flag already in place. Only the league board is filled;
        // the season boards stay empty.
        cache->UpdateCurrentLeague(league);
        // This flag separates "still loading" from "nothing there". With it unset an empty leader
        // tab shows loading; with it set the same empty tab says that no data is available.
        cache->SetHasGetArenaLeaderBoardDataFromServer(true);
        world.Get<features::OnUpdateArenaLeaderBoardSignal>().Dispatch();
    }
    // The registry is not owned by the fixture, so the entry has to be taken out before the world
    // and its clock go, and so that the next test does not meet this cache.
    void TearDown() override { core::Service::Unset<features::ArenaLeaderBoardCacheData>(); }

    ui_test::ShellWorld world;
    std::shared_ptr<features::ArenaLeaderBoardCacheData> cache;
    std::shared_ptr<int> askCount = std::make_shared<int>(0);
    std::shared_ptr<std::vector<std::string>> tooltipLog = std::make_shared<std::vector<std::string>>();
};

TEST_F(ArenaPreparationPopupTest, AnEmptyCacheShowsLoadingExceptInTheRecordsAndAsksAtTheEndOfTheOpeningFrame) {
    ArenaPreparationPopup& popup = Open();
    EXPECT_EQ(*askCount, 1);
    // Switched on again: nothing is asked at once, the request follows at
    // the end of the frame, and only while no board has arrived.
    popup.Owner().SetActive(false);
    // Becoming active schedules the request and does not send it. The count therefore stays at 1
    // here and reaches 2 after one more frame.
    popup.Owner().SetActive(true);
    EXPECT_EQ(*askCount, 1);
    world.Frames(1);
    EXPECT_EQ(*askCount, 2);
    struct Case {
        Tab tab;
        bool loading;
        bool notAvailable;
    };
    // Records live in memory and wait for no server, so an empty record tab is reported as not
    // available at once. The other three tabs wait for an answer. Loading and not available
    // exclude each other in each case.
    for (const Case& c : {Case{Tab::LEAGUE, true, false}, Case{Tab::LEADER, true, false},
                          Case{Tab::PREVIOUS, true, false}, Case{Tab::RECORD, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.tab));
        popup.SelectTab(c.tab);
        EXPECT_EQ(popup.curTab, c.tab);
        EXPECT_EQ(List(popup).IsLoading(), c.loading);
        EXPECT_EQ(List(popup).IsNotAvailable(), c.notAvailable);
        EXPECT_EQ(List(popup).ShownRows(), 0);
    }
    // Tabs are named by their keys.
    EXPECT_EQ(world.Driver().Text(std::string(kPopup) + "/Tabs/League/Idle"), "League");
    // The object is called Record but its text reads "My duels", so a lookup by path and a check
    // of the label need different words.
    EXPECT_EQ(world.Driver().Text(std::string(kPopup) + "/Tabs/Record/Idle"), "My duels");
}

TEST_F(ArenaPreparationPopupTest, ArrivedBoardsShowTheirFirstFiftyRowsAndAnEmptyTabSaysSo) {
    ArenaPreparationPopup& popup = Open();
    // Sixty entries are more than the list has rows for, which makes the cap visible: users 0 to
    // 49 are shown and users 50 to 59 are left out.
    BoardsArrive(Board(60));
    ArenaLeaderboardContainer& list = List(popup);
    EXPECT_EQ(popup.curTab, Tab::LEAGUE);
    EXPECT_EQ(list.ShownRows(), ArenaLeaderboardContainer::kRowCount);
    EXPECT_FALSE(list.IsLoading());
    EXPECT_FALSE(list.IsNotAvailable());
    const ArenaLeaderboardRowView& first = *list.RowViews.front();
    EXPECT_EQ(TextOf(first.lb_index), "1.");
    EXPECT_EQ(TextOf(first.lb_userName), "Player 0");
    EXPECT_EQ(TextOf(first.lb_attack), "1,000");
    EXPECT_EQ(TextOf(first.lb_lv), "10");
    EXPECT_EQ(list.RowViews.back()->data.userId, "user49");
    // The season boards are still empty once the command has reported.
    popup.SelectTab(Tab::LEADER);
    // The same empty board that showed loading before the arrival must now count as a final
    // answer, or the tab would keep loading for a board that is not coming.
    EXPECT_FALSE(list.IsLoading());
    EXPECT_TRUE(list.IsNotAvailable());
    EXPECT_EQ(list.ShownRows(), 0);
    // Once the boards are in, opening again asks for nothing.
    world.PressBack();
    world.Seconds(0.5f);
    // The count is taken just before reopening, so the check is about this opening alone and not
    // about how many requests came earlier.
    const int asked = *askCount;
    Open();
    EXPECT_EQ(*askCount, asked);
    // The first reference is still used after the second opening: the popup object is kept, and
    // with it the tab chosen before it was closed.
    EXPECT_EQ(popup.curTab, Tab::LEADER);
}

TEST_F(ArenaPreparationPopupTest, RowBackgroundsFollowThePlaceOnBoardsAndTheResultInRecords) {
    ArenaPreparationPopup& popup = Open();
    ArenaLeaderboardContainer& list = List(popup);
    const auto gold = ArenaLeaderboardRowView::kFirstBg;
    const auto grey = ArenaLeaderboardRowView::kEvenBg;
    const auto none = ArenaLeaderboardRowView::kOddBg;
    struct Case {
        bool isRecord;
        std::vector<bool> wins;
        std::vector<platform::engine::Color> colours;
    };
    // Places count from zero. On a board, place 0 takes the first colour, places 1 and 3 the odd
    // one and place 2 the even one, with the wins ignored. In records a win is gold and a loss
    // grey, so the first row, a loss, is grey in spite of its place.
    for (const Case& c : {Case{false, {false, false, false, false}, {gold, none, grey, none}},
                          Case{true, {false, true, true, false}, {grey, gold, gold, grey}}}) {
        SCOPED_TRACE(c.isRecord);
        std::vector<ArenaLeaderboardRowData> rows;
        for (bool win : c.wins) rows.push_back(Row("u", kGoldThreeTwoStars, win));
        // Both cases reuse one list, so the second call must also replace colours left by the
        // first: row 0 goes from gold to grey.
        list.Show(rows, c.isRecord);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const platform::ui::Widget* bg = platform::ui::parts::WidgetOf(list.RowViews[i]->sp_bg);
            ASSERT_NE(bg, nullptr);
            EXPECT_EQ(bg->color, c.colours[i]) << "row " << i;
            // The rows were given no replay, and the button is off on boards and in records alike.
            EXPECT_FALSE(list.RowViews[i]->btn_replay.Get()->ActiveSelf());
        }
    }
}

TEST_F(ArenaPreparationPopupTest, AChampionShowsItsRankInsteadOfADivisionAndTheCardNoStars) {
    struct Case {
        int32_t stars;
        const char* divisionText;
        bool badgeShown;
        int litStars;
        int darkStars;
        const char* tierDivision;
    };
    // Two lit and three dark stars fill the five places of Gold 3. A champion has no division, so
    // its badge is hidden, its rank 3 takes the place of the division text, and the card shows
    // neither lit nor dark stars.
    for (const Case& c : {Case{kGoldThreeTwoStars, "", true, 2, 3, "Gold 3"}, Case{kChampion, "[b]3", false, 0, 0, "Champion"}}) {
        SCOPED_TRACE(c.stars);
        userdata::UserSeasonProgress progress;
        progress.s = c.stars;
        progress.w = 7;
        progress.l = 2;
        progress.ws = 4;
        // The progress is stored before the popup opens, since the card is read right after
        // opening with no update signal in between. The 3 is the rank the champion's card shows;
        // the row gets its own 3 from Row.
        world.Hero().GetDuelArenaData().UpdateUserSeasonProgress(progress, 3);
        ArenaPreparationPopup& popup = Open();
        ArenaLeaderboardContainer& list = List(popup);
        list.Show({Row("u", c.stars)}, false);
        const ArenaLeaderboardRowView& row = *list.RowViews.front();
        EXPECT_EQ(TextOf(row.lb_divisionPoint), c.divisionText);
        EXPECT_EQ(row.sp_division.Get()->ActiveSelf(), c.badgeShown);
        features::ArenaPersonalInfoView& card = *popup.PersonalInfo();
        EXPECT_EQ(TextOf(card.lb_divisionPoint), c.divisionText);
        EXPECT_EQ(TextOf(card.lb_tierDivision), c.tierDivision);
        // The 7 and the 2 set above add up to the 9 duels shown.
        EXPECT_EQ(TextOf(card.lb_participations), "Duels: 9");
        EXPECT_EQ(TextOf(card.lb_win), "Wins: 7");
        EXPECT_EQ(TextOf(card.lb_winningStreaks), "Winning streak: 4");
        ASSERT_EQ(card.stars.size(), 5u);
        int lit = 0, dark = 0;
        // The five star views exist in both cases. Counting lit and dark separately tells a dark
        // star from one that is hidden altogether, which is the champion's case.
        for (const dungeon::DuelArenaWinStarView* star : card.stars) {
            lit += star->IsLightShown() ? 1 : 0;
            dark += star->IsDarkShown() ? 1 : 0;
        }
        EXPECT_EQ(lit, c.litStars);
        EXPECT_EQ(dark, c.darkStars);
        // The popup is closed and given time to go, so that the next pass opens it afresh with the
        // new progress.
        world.PressBack();
        world.Seconds(0.5f);
    }
}

TEST_F(ArenaPreparationPopupTest, RefreshPaysAVideoPointBeforeItClearsTheListAndAsksAgain) {
    ArenaPreparationPopup& popup = Open();
    BoardsArrive(Board(3));
    const int asked = *askCount;
    // Unpaid: the purchase does not run its continuation.
    popup.RefreshLeaderBoard();
    EXPECT_EQ(*askCount, asked);
    EXPECT_EQ(List(popup).ShownRows(), 3);
    // Paid: the list empties, loads and the boards are asked again.
    auto pay = world.Get<features::CheckAndConsumeResourcesToPurchaseSignal>().AddListener(
        [](config::Currency currency, int32_t price, std::function<void()> onPaid, helpers::Reason reason) {
            EXPECT_EQ(currency, config::Currency::VideoPoint);
            EXPECT_EQ(price, 1);
            EXPECT_EQ(reason, helpers::Reason::RefreshLeaderboard);
            onPaid();
        });
    ASSERT_TRUE(world.Driver().Tap(std::string(kPopup) + "/Refresh"));
    world.Frames(1);
    world.Get<features::CheckAndConsumeResourcesToPurchaseSignal>().RemoveListener(pay);
    EXPECT_EQ(*askCount, asked + 1);
    EXPECT_EQ(List(popup).ShownRows(), 0);
    // Loading is back although boards had been reported before: a paid refresh returns the list to
    // the state of waiting for an answer, not to that of an empty board.
    EXPECT_TRUE(List(popup).IsLoading());
    EXPECT_FALSE(List(popup).IsNotAvailable());
}

TEST_F(ArenaPreparationPopupTest, TappingARowViewsThePlayerOrAsksAboutItsReplay) {
    ArenaPreparationPopup& popup = Open();
    ArenaLeaderboardContainer& list = List(popup);
    std::vector<std::string> viewed;
    auto view = world.Get<features::ViewArenaUserInfoSignal>().AddListener([&viewed](std::string id) { viewed.push_back(id); });
    std::vector<dungeon::ShowConfirmPopupParameter> confirms;
    auto confirm = world.Get<dungeon::ShowConfirmPopupSignal>().AddListener(
        [&confirms](dungeon::ShowConfirmPopupParameter p) { confirms.push_back(p); });
    ArenaLeaderboardRowData replayed = Row("rival");
    // An empty replay record is enough, because the row's behaviour depends on whether a replay is
    // present and not on what it holds.
    replayed.ArenaReplayData = features::ArenaReplayData{};
    list.Show({Row(""), Row("friend"), replayed}, false);
    const std::string rows = std::string(kPopup) + "/Leaderboard/Scroll/Table/";
    // A row without a player is refused with the arena's text for it.
    ASSERT_TRUE(world.Driver().Tap(rows + "Row0"));
    world.Frames(1);
    EXPECT_TRUE(viewed.empty());
    ASSERT_FALSE(tooltipLog->empty());
    EXPECT_EQ(tooltipLog->back(), features::ArenaUtilities::GetArenaErrorMessage(
                                      features::StatusCode::ERROR_MAIN_CHARACTER_DATA_NOT_EXISTED, ""));
    // A row with a player and no replay goes straight to the player's card, without a question in
    // between.
    ASSERT_TRUE(world.Driver().Tap(rows + "Row1"));
    world.Frames(1);
    EXPECT_EQ(viewed, std::vector<std::string>{"friend"});
    EXPECT_TRUE(confirms.empty());
    // A row with a replay asks first; its left button views the player.
    ASSERT_TRUE(world.Driver().Tap(rows + "Row2"));
    world.Frames(1);
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_FALSE(confirms[0].enableBack);
    EXPECT_TRUE(confirms[0].enableClose);
    EXPECT_EQ(confirms[0].btnLefttext, "Player card");
    EXPECT_EQ(confirms[0].btnRightText, "Replay");
    // The action is called directly, with no confirm popup being tapped. It adds "rival" to the
    // one view already logged, so looking at the player came from this button and not from the tap
    // on the row.
    confirms[0].btnLeftAction();
    EXPECT_EQ(viewed, (std::vector<std::string>{"friend", "rival"}));
    // Both listeners hold references to vectors local to this test, while the world lives on after
    // them, so they are removed before the vectors go.
    world.Get<features::ViewArenaUserInfoSignal>().RemoveListener(view);
    world.Get<dungeon::ShowConfirmPopupSignal>().RemoveListener(confirm);
}

TEST_F(ArenaPreparationPopupTest, TheRefreshLabelCountsDownOnceASecondToTheCachesNextRefresh) {
    ArenaPreparationPopup& popup = Open();
    const std::string label = std::string(kPopup) + "/RefreshTime";
    // The label is first set a second after the showing; before a first
    // league board the next refresh lies far ahead.
    popup.Show();
    world.Seconds(0.5f);
    EXPECT_EQ(world.Driver().Text(label), "");
    world.Seconds(0.6f);
    // 277 hours, 46 minutes and 39 seconds are 999,999 seconds. Hours run past 24 and are not
    // turned into days.
    EXPECT_EQ(world.Driver().Text(label), "277:46:39");
    // A league board sets the next refresh the cache's interval away; the
    // label follows within a second.
    cache->UpdateCooldown(600.0f);
    cache->UpdateCurrentLeague(Board(1));
    world.Seconds(0.5f);
    world.Seconds(0.6f);
    EXPECT_EQ(world.Driver().Text(label), "10:00");
}

}  // namespace GAME_FILE_LOCAL
