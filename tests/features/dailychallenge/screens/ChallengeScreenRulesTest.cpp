#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "config/dungeon/daily/DailyChallengeRewardConfig.h"
#include "config/liveops/EventRows.h"
#include "features/dailychallenge/screens/ChallengeResults.h"
#include "features/dailychallenge/screens/ChallengeSelectBuffPopup.h"
#include "features/dailychallenge/screens/DailyChallengeLobbyViews.h"
#include "support/ui/ShellWorld.h"

namespace GAME_FILE_LOCAL {

using config::DemonInvasionRank;

std::vector<DemonInvasionRank> Ranks(const std::vector<int32_t>& times) {
    std::vector<DemonInvasionRank> ranks;
    for (std::size_t i = 0; i < times.size(); ++i)
        ranks.push_back({static_cast<int32_t>(i + 1), times[i], "R" + std::to_string(i + 1), 100 * (int32_t(i) + 1), 10});
    return ranks;
}

// A faster win reaches an earlier rank; a win slower than every rank but
// the last takes the second-to-last; a loss takes the last.
TEST(ChallengeScreenRulesTest, TheInvasionRankFollowsTheRunsTime) {
    struct Case {
        std::vector<int32_t> times;
        int32_t seconds;
        bool win;
        std::optional<int32_t> rank;
    };
    const std::vector<Case> cases = {
        {{200, 400, 600, 9999}, 300, true, 2},
        {{200, 400, 600, 9999}, 200, true, 1},
        {{200, 400, 600, 9999}, 700, true, 3},
        {{200, 400, 600, 9999}, 50, false, 4},
        {{500}, 100, true, 1},
        {{500}, 900, true, 1},
        {{}, 100, true, std::nullopt},
        {{}, 100, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.times.size() << " ranks, " << c.seconds << " s, win " << c.win);
        const auto reached = features::InvasionRankReached(Ranks(c.times), c.seconds, c.win);
        ASSERT_EQ(reached.has_value(), c.rank.has_value());
        if (reached) {
            EXPECT_EQ(reached->id, *c.rank);
        }
    }
}

config::DailyChallengeRewardConfig::Reward Souls(int32_t quantity) {
    config::DailyChallengeRewardConfig::Reward reward;
    reward.type = "Soul";
    reward.value = 1;
    reward.quantity = quantity;
    return reward;
}

// A pool shows the span of its quantities, or one quantity when the first
// is not below the last.
TEST(ChallengeScreenRulesTest, ARewardRowShowsTheSpanOfItsPoolsQuantities) {
    const auto five = Souls(5), ten = Souls(10), twenty = Souls(20);
    using View = features::DailyChallengeRewardView;
    EXPECT_EQ(View::GetQuantityText({&five, &ten, &twenty}), "5 - 20");
    EXPECT_EQ(View::GetQuantityText({&ten}), "10");
    EXPECT_EQ(View::GetQuantityText({&twenty, &five}), "20");
    EXPECT_EQ(View::GetQuantityText({}), "");
}

// The lobby's two countdowns: the event's end (short under a day, long with
// days, over at 0) and the entries' reset (empty once due).
TEST(ChallengeScreenRulesTest, TheLobbysCountdownsReadHoursMinutesAndSeconds) {
    ui_test::ShellWorld world;  // the texts
    using View = features::DailyChallengeEventInfoView;
    struct Case {
        int64_t seconds;
        std::string event;
        std::string reset;
    };
    const std::vector<Case> cases = {
        {3725, "Ends in 1h 2m 5s", "Entries reset in 01:02:05"},
        {90061, "Ends in 1d 1h 1m 1s", "Entries reset in 25:01:01"},
        {1, "Ends in 0h 0m 1s", "Entries reset in 00:00:01"},
        {0, "The event has ended", ""},
        {-5, "The event has ended", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(View::EventTimeText(c.seconds), c.event);
        EXPECT_EQ(View::ResetTimeText(c.seconds), c.reset);
    }
}

// A buff's description takes the powers' absolute values, and " %" reads
// "%"; the countdown reads whole seconds, then tenths below one second.
TEST(ChallengeScreenRulesTest, BuffCardsAndTheCountdownReadAsTheyShould) {
    ui_test::ShellWorld world;  // the texts
    config::DailyChallengeConfig::Buff buff;
    buff.descLocalize = "Attack +{0} %, defence -{1} %";
    buff.power = {0.25, -0.5};
    EXPECT_EQ(features::ChallengeBuffView::Description(buff), "Attack +0.25%, defence -0.5%");
    buff.descLocalize = "DAILY_BUFF_ATTACK_DESC";
    buff.power = {0.2};
    EXPECT_EQ(features::ChallengeBuffView::Description(buff), "Attack grows by 0.2 of its base value.");
    using Popup = features::ChallengeSelectBuffPopup;
    EXPECT_EQ(Popup::TimeText(9.98f), "9");
    EXPECT_EQ(Popup::TimeText(1.0f), "1");
    EXPECT_EQ(Popup::TimeText(0.94f), "0.9");
    EXPECT_EQ(Popup::TimeText(0.12f), "0.1");
}

}  // namespace GAME_FILE_LOCAL
