/*
 * Drives the new-season greeting and the seasonal reward list through the signals that open them,
 * then reads the result back from the scene. Each test prepares its ranks, table or last
 * difficulty first and dispatches the signal after that. Pages and tabs are then changed by the
 * back key or by taps, and texts are looked up by object path. A renamed scene object therefore
 * breaks these tests as surely as a changed rule does.
 */
#include "features/raidboss/ui/RaidSeasonPopups.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "config/TableFixtures.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "features/arena/ui/RewardListPopups.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidServices.h"
#include "platform/json/Json.h"
#include "platform/ui/Label.h"
#include "support/features/RaidScreenTest.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using features::RaidStartNewSeasonPopup;
using userdata::RaidDifficulty;

constexpr const char* kGreeting = "UI_Camera2/RaidStartNewSeasonPopup";
constexpr const char* kSeasonRewardPopup = "UI_Camera2/RaidSeasonalRewardPopup";

// Feeds the ranks in one by one, in the order given. An empty list still yields a season, just one
// without ranks, which the greeting treats differently from having no previous season at all.
userdata::RaidSeasonRankData SeasonRanks(std::vector<userdata::RaidLeagueRankData> ranks) {
    userdata::RaidSeasonRankData season;
    for (const auto& rank : ranks) season.SetRankData(rank);
    return season;
}

class RaidSeasonPopupsTest : public raid_test::RaidScreenTest {
protected:
    // The reference stays usable after the last page, because closing only deactivates the popup's
    // object; the tests read ActiveSelf through it.
    RaidStartNewSeasonPopup& Greet(const features::ShowRaidStartNewSeasonParameter& parameter) {
        world.Get<features::ShowRaidStartNewSeasonPopupSignal>().Dispatch(parameter);
        return Shown<RaidStartNewSeasonPopup>(kGreeting);
    }
    std::string Text(const char* part) { return world.Driver().Text(std::string(kGreeting) + "/Frame/" + part); }
    // Tells the two kinds of page apart: true on a season page, false on a rank page.
    bool SeasonPage() { return world.IsShown(std::string(kGreeting) + "/Frame/Season"); }
};

// Without previous ranks: the new season, then the best current rank, the
// rank-up playing on the second page only; a current season without a rank
// shows the unranked text on Normal. The back key turns the page; after the
// last page the popup hides.
TEST_F(RaidSeasonPopupsTest, ANewSeasonWithoutPreviousRanksShowsTwoPages) {
    RaidStartNewSeasonPopup& popup = Greet({SeasonRanks({}), std::nullopt});
    EXPECT_EQ(popup.Steps(), (std::vector<RaidStartNewSeasonPopup::Step>{RaidStartNewSeasonPopup::Step::NewSeason,
                                                                             RaidStartNewSeasonPopup::Step::NewRank}));
    EXPECT_TRUE(SeasonPage());
    EXPECT_EQ(Text("SeasonName"), "Welcome");
    EXPECT_EQ(Text("Welcome"), "The season Iron Siege I begins");
    EXPECT_EQ(popup.RankUpPlays(), 0);
    world.PressBack();
    EXPECT_FALSE(SeasonPage());
    // The counter adds up over the popup's life and is not reset per page, so the later checks
    // expect running totals.
    EXPECT_EQ(popup.RankUpPlays(), 1);
    EXPECT_EQ(Text("Tier/Icon/Text"), "Unranked");
    EXPECT_EQ(Text("Tier/Difficulty"), "Normal");
    EXPECT_EQ(Text("Start/Label"), "Got it");
    // The last page is left by the button here and by the back key in the next test, so both ways
    // of closing are covered.
    ASSERT_TRUE(world.Driver().Tap(std::string(kGreeting) + "/Frame/Start"));
    EXPECT_FALSE(popup.Owner().ActiveSelf());
}

// With previous ranks: the old season, its best rank, the new season and its
// best rank, the effect on each page after the first. The best rank is the
// smallest of at least 1, the first difficulty winning a tie.
TEST_F(RaidSeasonPopupsTest, PreviousRanksAddTheOldSeasonAndItsBestRank) {
    // Hard and Hell tie at 4, ahead of Normal's 9, so Hard is expected. In the previous season -1
    // is below 2 but means no rank, so Hell's 2 wins.
    const auto current = SeasonRanks({{RaidDifficulty::Normal, 9}, {RaidDifficulty::Hard, 4}, {RaidDifficulty::Hell, 4}});
    const auto previous = SeasonRanks({{RaidDifficulty::Normal, -1}, {RaidDifficulty::Hell, 2}});
    RaidStartNewSeasonPopup& popup = Greet({current, previous});
    ASSERT_EQ(popup.Steps().size(), 4u);
    EXPECT_TRUE(SeasonPage());
    EXPECT_EQ(popup.RankUpPlays(), 0);
    world.PressBack();
    EXPECT_EQ(Text("Welcome"), "Your best rank last season");
    EXPECT_EQ(Text("Tier/Difficulty"), "Hell");
    EXPECT_EQ(Text("Tier/Icon/Text"), "2");
    world.PressBack();
    EXPECT_TRUE(SeasonPage());
    // One play on the second page and one on this page make 2; the last page brings it to 3.
    EXPECT_EQ(popup.RankUpPlays(), 2);
    world.PressBack();
    EXPECT_EQ(Text("Tier/Difficulty"), "Hard");
    EXPECT_EQ(Text("Tier/Icon/Text"), "4");
    EXPECT_EQ(popup.RankUpPlays(), 3);
    world.PressBack();
    EXPECT_FALSE(popup.Owner().ActiveSelf());
}

// Twelve brackets: the list shows the first ten on the hero's last
// difficulty, the top three tinted red-orange, gold and silver grey.
TEST_F(RaidSeasonPopupsTest, TheRewardListShowsTenBracketsTintedByPlace) {
    std::ifstream shipped(std::string(GAME_SOURCE_DIR) + "/data/config/RaidBossConfig.json");
    platform::json::Json rows = platform::json::Parse(std::string(std::istreambuf_iterator<char>(shipped), {}));
    // Adds eight Hard brackets with lowest ranks 20, 30 and so on up to 90. Their keys run from
    // 100 to 107, since assigning to a key already in use would replace that row.
    for (int i = 0; i < 8; ++i)
        rows["seasonalRewardsValue_0"][std::to_string(100 + i)] = {{"difficulty", "HARD"}, {"lowestRank", 20 + 10 * i}, {"cosmeticCard", 0}, {"equipmentCard", 0}, {"runeCard", 0}, {"petCard", 0}, {"crystal", 0}, {"soul", 100}, {"craftingMaterial", 0}};
    const auto table = config_test::LoadTable<config::RaidBossConfig>(platform::json::Dump(rows));
    // The table and the last difficulty must both be in place before the signal, as the popup is
    // checked as it opens, with no tab tapped.
    world.Binder().Get<features::RaidServices>()->table = [table] { return table; };
    world.Hero().GetRaidData().SetLastDifficulty(RaidDifficulty::Hard);

    world.Get<features::ShowRaidSeasonalRewardPopupSignal>().Dispatch(1);
    auto& popup = Shown<features::RaidSeasonalRewardPopup>(kSeasonRewardPopup);
    ASSERT_EQ(popup.RewardRowViews.size(), 10u);
    for (const auto* row : popup.RewardRowViews) EXPECT_TRUE(row->Owner().ActiveSelf());
    const std::string grid = std::string(kSeasonRewardPopup) + "/Scroll/Grid/";
    EXPECT_EQ(world.Driver().Text(grid + "Row0/Rank"), "Top 1");
    // 80 is 20 + 10 * 6, the seventh added bracket, in the tenth and last row.
    EXPECT_EQ(world.Driver().Text(grid + "Row9/Rank"), "Top 80");
    const auto tint = [&](int i) {
        return platform::ui::FindByPath(world.Scene(), (grid + "Row" + std::to_string(i) + "/Rank").c_str())
            ->GetComponent<platform::ui::Label>()
            ->color;
    };
    for (int i = 0; i < 4; ++i) EXPECT_EQ(tint(i), features::RewardListRowView::RankColor(i)) << i;
    // The loop above only compares with RankColor, so it would pass whatever colours that
    // returned; these fixed channels pin the colours themselves.
    EXPECT_FLOAT_EQ(tint(0).g, 50.0f / 255.0f);
    EXPECT_FLOAT_EQ(tint(1).r, 246.0f / 255.0f);
    EXPECT_FLOAT_EQ(tint(2).b, 212.0f / 255.0f);
    EXPECT_FLOAT_EQ(tint(5).b, 1.0f);

    ASSERT_TRUE(world.Driver().Tap(std::string(kSeasonRewardPopup) + "/Tabs/Normal"));
    EXPECT_EQ(world.Driver().Text(grid + "Row3/Rank"), "Every other ranked player");
    // Normal fills four rows. The ten row views are reused across tabs, so the fifth must be
    // hidden or it would keep showing a Hard bracket.
    EXPECT_FALSE(popup.RewardRowViews[4]->Owner().ActiveSelf());
}

}  // namespace GAME_FILE_LOCAL
