#include "features/raidboss/ui/RaidGlobalProgressViews.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "config/TableFixtures.h"
#include "config/dungeon/raid/RaidBossConfig.h"
#include "core/Service.h"
#include "features/raidboss/RaidBossSignals.h"
#include "features/raidboss/RaidCurrentSeasonDataManager.h"
#include "features/raidboss/RaidServices.h"
#include "features/raidboss/ui/RaidPreparationPopup.h"
#include "platform/engine/loop/TimeSource.h"
#include "platform/json/Json.h"
#include "platform/ui/ProgressBar.h"
#include "services/dialogs/ErrorPopupSignal.h"
#include "support/features/RaidScreenTest.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

using features::RaidGlobalProgressView;
using userdata::RaidDifficulty;

constexpr const char* kPanel = "UI_Camera2/RaidPreparationPopup/GlobalProgress";
constexpr const char* kRewards = "UI_Camera2/RaidGlobalRewardPopup";

// The bar walks the milestones below the count: from the last one passed
// toward the first one not passed; a count equal to a threshold does not
// pass it, every one passed fills the bar, and a step of no kills (a first
// threshold of 0 at a count of 0) puts it on that milestone.
TEST(RaidGlobalProgressBarTest, WalksTheMilestonesPassed) {
    struct Case {
        const char* label;
        std::vector<int32_t> thresholds;
        int32_t baseKill;
        int32_t globalKill;
        float bar;
    };
    const std::vector<float> positions{0.1f, 0.4f, 1.0f};
    const Case cases[] = {
        {"halfway from the second", {0, 100, 500}, 0, 300, 0.7f},
        {"equal to a threshold", {0, 100, 500}, 0, 100, 0.4f},
        {"above the last", {0, 100, 500}, 0, 501, 1.0f},
        {"no kills yet at threshold 0", {0, 100, 500}, 0, 0, 0.1f},
        {"base kills count toward the next", {1000, 5000, 9000}, 500, 0, 0.1f * 500.0f / 1500.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(RaidGlobalProgressView::BarValue(c.thresholds, positions, c.baseKill, c.globalKill), c.bar, 1e-5f) << c.label;
}

// The shipped Normal room adds 500 base kills and pays milestones at 1000
// and 5000 kills, each shown with the base kills.
class RaidGlobalProgressTest : public raid_test::RaidScreenTest {
protected:
    void SetUp() override {
        RaidScreenTest::SetUp();
        Record<features::GetRaidLeaderboardDataSignal>([this](RaidDifficulty d) { cache->SetHasRequestedLeaderboard(d); });
        Record<features::LoadSeasonalRewardsStatusSignal>([](features::LoadSeasonalRewardsStatusParameter) {});
        Record<features::LoadRaidRankDataSignal>([](features::LoadRaidRankDataParameter) {});
        Record<features::LoadRaidGlobalProgressSignal>([this](features::LoadRaidGlobalProgressParameter p) {
            seen->push_back(std::string("count ") + userdata::RaidDifficultyName(p.difficulty));
        });
        Record<features::LoadRaidGlobalRewardStatusSignal>([this](features::LoadRaidGlobalRewardStatusParameter p) {
            seen->push_back(std::string("claims ") + userdata::RaidDifficultyName(p.difficulty));
        });
        Record<services::ShowErrorPopupSignal>([this](services::ShowErrorPopupParameter p) { seen->push_back("error " + p.content); });
    }
    void TearDown() override {
        core::Service::Unset<features::RaidCurrentSeasonDataManager>();
        RaidScreenTest::TearDown();
    }

    RaidGlobalProgressView& OpenPanel() {
        world.Get<features::ShowRaidPreparationPopupSignal>().Dispatch();
        Shown<features::RaidPreparationPopup>("UI_Camera2/RaidPreparationPopup");
        auto* object = platform::ui::FindByPath(world.Scene(), kPanel);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<RaidGlobalProgressView>();
    }
    std::string Marker(int i) { return world.Driver().Text(std::string(kPanel) + "/Bar/Milestone" + std::to_string(i) + "/RaidGlobalMilestoneView/Threshold"); }
    bool MarkerShown(int i) { return world.IsShown(std::string(kPanel) + "/Bar/Milestone" + std::to_string(i) + "/RaidGlobalMilestoneView"); }
    // A season that starts an hour from the server's now.
    void SeasonNotStarted() {
        auto season = std::make_shared<features::RaidCurrentSeasonDataManager>(*world.Binder().Get<platform::engine::TimeSource>());
        season->SetServerTime(1'000'000'000);
        features::raid::GetSeasonDataResult data;
        data.currentSeasonStartTime = 1'000'000'000 + 3'600'000;
        data.currentSeasonEndTime = data.currentSeasonStartTime + 3'600'000;
        season->SetSeasonInfo(data);
        core::Service::Set(season);
    }
};

// The count with its base kills, a marker per shown milestone, the bar, and
// the hint only for a reached milestone the hero killed enough for and has
// not claimed. Showing asks for the count and, while unknown, the claims.
TEST_F(RaidGlobalProgressTest, ShowsTheCountMarkersBarAndHint) {
    userdata::RaidData& record = world.Hero().GetRaidData();
    record.SetGlobalKill(RaidDifficulty::Normal, 1200);
    record.GetProgress(RaidDifficulty::Normal).BossKilled(2);
    RaidGlobalProgressView& panel = OpenPanel();
    EXPECT_EQ(world.Driver().Text(std::string(kPanel) + "/GlobalKill"), "1700 bosses defeated by all players");
    EXPECT_EQ(Marker(0), "1.5K");
    EXPECT_EQ(Marker(1), "5.5K");
    for (int i = 2; i < 5; ++i) EXPECT_FALSE(MarkerShown(i)) << i;
    // Past 1000 (0.2) toward 5000 (0.4), base kills on both: 200 of 4000.
    auto* bar = platform::ui::FindByPath(world.Scene(), (std::string(kPanel) + "/Bar").c_str())->GetComponent<platform::ui::ProgressBar>();
    EXPECT_NEAR(bar->Value(), 0.2f + 0.2f * 200.0f / 4000.0f, 1e-5f);
    EXPECT_FALSE(panel.IsHintShown()) << "two own kills of the three asked for";
    EXPECT_EQ(*seen, (std::vector<std::string>{"count Normal", "claims Normal"}));

    record.GetProgress(RaidDifficulty::Normal).BossKilled(3);
    world.Get<features::OnLoadRaidGlobalProgressSuccessSignal>().Dispatch();
    EXPECT_TRUE(panel.IsHintShown());
    record.SetGlobalRewardStatus(RaidDifficulty::Normal, {2});
    world.Get<features::OnClaimGlobalRewardSuccessSignal>().Dispatch();
    EXPECT_FALSE(panel.IsHintShown()) << "claimed";
}

// The count reloads once per period of the table while the panel is shown;
// a known claim state is not asked for again on a tab change.
TEST_F(RaidGlobalProgressTest, ReloadsTheCountEachPeriod) {
    world.Hero().GetRaidData().SetLoadedGlobalRewardStatus(RaidDifficulty::Hard);
    world.Hero().GetRaidData().SetLastDifficulty(RaidDifficulty::Hard);
    OpenPanel();
    seen->clear();
    world.Seconds(59.0f);
    EXPECT_TRUE(seen->empty());
    world.Seconds(1.5f);
    EXPECT_EQ(*seen, (std::vector<std::string>{"count Hard"}));
}

// The reward button opens the milestones of the current season, except
// while the season is under transition: then the error sends the player
// back to the challenge map.
TEST_F(RaidGlobalProgressTest, TheRewardButtonOpensTheMilestonesOutsideATransition) {
        Record<features::ShowRaidGlobalRewardPopupSignal>([this](int32_t season) { seen->push_back("rewards of season " + std::to_string(season)); });
    OpenPanel();
    seen->clear();
    ASSERT_TRUE(world.Driver().Tap(std::string(kPanel) + "/Reward"));
    SeasonNotStarted();
    ASSERT_TRUE(world.Driver().Tap(std::string(kPanel) + "/Reward"));
    ASSERT_EQ(seen->size(), 2u);
    EXPECT_EQ((*seen)[0], "rewards of season 1");
    EXPECT_EQ((*seen)[1].rfind("error ", 0), 0u);
}

// Seven shown milestones: the popup lists the five highest, highest first,
// on the hero's last difficulty; a reached one the hero killed enough for
// shows its claim, and the claim's answer turns the row to claimed.
TEST_F(RaidGlobalProgressTest, ThePopupListsTheFiveHighestAndAClaimRefreshesItsRow) {
    std::ifstream shipped(std::string(GAME_SOURCE_DIR) + "/data/config/RaidBossConfig.json");
    platform::json::Json rows = platform::json::Parse(std::string(std::istreambuf_iterator<char>(shipped), {}));
    for (const char* shippedHell : {"7", "8", "9"}) rows["globalKillRewards"].erase(shippedHell);
    for (int i = 0; i < 7; ++i)
        rows["globalKillRewards"][std::to_string(100 + i)] = {{"rewardId", 100 + i}, {"difficulty", "HELL"}, {"killThreshold", 1000 * (i + 1)},
                                                           {"minRequireKill", 2}, {"rewardScale", 1.0}, {"checkpointRewardScale", 1.0},
                                                           {"checkpointRewardQuantity", 1}};
    const auto table = config_test::LoadTable<config::RaidBossConfig>(platform::json::Dump(rows));
    world.Binder().Get<features::RaidServices>()->table = [table] { return table; };
    userdata::RaidData& record = world.Hero().GetRaidData();
    record.SetLastDifficulty(RaidDifficulty::Hell);
    record.SetGlobalKill(RaidDifficulty::Hell, 6000);
    record.GetProgress(RaidDifficulty::Hell).BossKilled(2);
    Record<features::ClaimRaidGlobalRewardSignal>([this, &record](features::ClaimRaidGlobalRewardParameter p) {
        seen->push_back("claim " + std::to_string(p.rewardId));
        record.SetGlobalRewardStatus(p.difficulty, {p.rewardId});
        p.callback();
    });

    world.Get<features::ShowRaidGlobalRewardPopupSignal>().Dispatch(3);
    auto& popup = Shown<features::RaidGlobalRewardPopup>(kRewards);
    EXPECT_EQ(popup.seasonCode, 3);
    EXPECT_TRUE(world.IsShown(std::string(kRewards) + "/Tabs/Hell/Active"));
    ASSERT_EQ(popup.RewardRowViews.size(), 5u);
    const std::vector<int32_t> expected{106, 105, 104, 103, 102};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(popup.RewardRowViews[i]->rewardId, expected[i]) << i;
    features::RaidGlobalRewardRowView& sixK = *popup.RewardRowViews[1];
    EXPECT_EQ(world.Driver().Text(std::string(kRewards) + "/Scroll/Grid/Row1/Header"), "6.5K kills by all players, 2 of your own");
    const std::string row = std::string(kRewards) + "/Scroll/Grid/Row1";
    EXPECT_FALSE(world.IsShown(std::string(kRewards) + "/Scroll/Grid/Row0/Claim")) << "7000 not reached";
    EXPECT_TRUE(world.IsShown(row + "/Claim"));
    ASSERT_TRUE(world.Driver().Tap(row + "/Claim"));
    EXPECT_EQ(*seen, (std::vector<std::string>{"claim 105"}));
    EXPECT_TRUE(sixK.IsClaimed());
    EXPECT_FALSE(world.IsShown(row + "/Claim"));
    EXPECT_TRUE(world.IsShown(row + "/Claimed"));
}

}  // namespace GAME_FILE_LOCAL
