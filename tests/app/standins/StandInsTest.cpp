#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/standins/StandInAnalytics.h"
#include "app/standins/StandInShop.h"
#include "app/standins/StandIns.h"
#include "dungeon/ports/ApplicationSignals.h"
#include "dungeon/ports/DailyChallengePoolCountsPort.h"
#include "dungeon/ports/DeathScreenPorts.h"
#include "dungeon/ports/MainScenePopupSignals.h"
#include "dungeon/ports/QuestMetricsPort.h"
#include "dungeon/ports/WorldMapPopupSignals.h"
#include "platform/inject/InjectionBinder.h"
#include "support/dungeon/CountingMetrics.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"
#include "userdata/records/WorldMapRecords.h"

namespace GAME_FILE_LOCAL {

// Every port of the battle and of the game layer that the game binds a
// stand-in for until its owner lands, owner by owner; the list shrinks as
// owners land.
TEST(StandInsTest, ListsTheStandInsBoundForThePortsNothingElseBinds) {
    platform::inject::InjectionBinder binder;
    const std::vector<std::vector<std::string>> byOwner{
        {"ui::AnalyticsPort"},
        {"dungeon::WinPlayState"},
        {"dungeon::HeroProgress"},
        {"dungeon::FeatureUnlocks", "ui::FeatureUnlocksPort"},
        {"dungeon::RandomRewards"},
        {"ui::LiveEventsPort"},
        {"dungeon::ShowShopPopupSignal", "ui::ShopPort"},
        {"dungeon::DailyChallengePoolCounts"},
        {"dungeon::ShowWorldmapPopupSignal", "dungeon::ShowNodeInfoPopupSignal"},
        {"dungeon::ShowDungeonDeathPenaltyPopupSignal"},
        {"dungeon::ShowBloodyTowerPopupSignal"},
        {"app::OnlinePort"},
    };
    std::vector<std::string> expected;
    for (const auto& owner : byOwner) expected.insert(expected.end(), owner.begin(), owner.end());
    EXPECT_EQ(app::BindStandIns(binder, {}), expected);
}

class OwnedPoolCounts final : public dungeon::DailyChallengePoolCounts {
public:
    int32_t GetInitCount(int32_t, int32_t) override { return 3; }
};

TEST(StandInsTest, APortBoundByItsOwnerKeepsItsBinding) {
    platform::inject::InjectionBinder binder;
    auto owned = std::make_shared<OwnedPoolCounts>();
    binder.Bind<dungeon::DailyChallengePoolCounts>().ToValue(owned);
    const auto bound = app::BindStandIns(binder, {});
    EXPECT_EQ(std::count(bound.begin(), bound.end(), "dungeon::DailyChallengePoolCounts"), 0);
    EXPECT_EQ(binder.Get<dungeon::DailyChallengePoolCounts>(), owned);
}

// A quest counter stays at the largest (or smallest) count rather than
// wrapping round.
TEST(StandInsTest, QuestMetricCountersSaturate) {
    test_support::CountingMetrics<dungeon::DailyQuestLogic> quests;
    quests.UpdateMetric(0, std::numeric_limits<int32_t>::max() - 47, {});
    quests.UpdateMetric(0, 100, {});
    EXPECT_EQ(quests.Count(0), std::numeric_limits<int32_t>::max());
    quests.UpdateMetric(1, std::numeric_limits<int32_t>::min() + 1, {"a"});
    quests.UpdateMetric(1, -5, {"a"});
    EXPECT_EQ(quests.Count(1, {"a"}), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(quests.Count(1), 0) << "other cookies, another counter";
}

// The ways out of a battle to screens the game does not have yet, where the
// application binds no command to them: the world map, a node's popup and
// the shop are logged and the player is told each screen is coming.
TEST(StandInsTest, AWayOutToAScreenNotBuiltYetLeavesForWhatTheGameHas) {
    test_support::LogCapture log;
    platform::inject::InjectionBinder binder;
    std::vector<std::string> tooltips;
    binder.Bind<dungeon::ShowTooltipPopupSignal>().ToSingleton();
    binder.Get<dungeon::ShowTooltipPopupSignal>()->AddListener(
        [&tooltips](dungeon::ShowTooltipParameter shown) { tooltips.push_back(shown.message); });
    app::BindStandIns(binder, {});
    binder.Get<dungeon::ShowWorldmapPopupSignal>()->Dispatch(dungeon::ShowWorldmapParameter{});
    binder.Get<dungeon::ShowNodeInfoPopupSignal>()->Dispatch(1, true);
    EXPECT_NE(log.Text().find("The world map is not in the game yet"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("The node popup is not in the game yet"), std::string::npos) << log.Text();
    EXPECT_EQ(tooltips, (std::vector<std::string>{"COMING_SOON", "COMING_SOON"}));

    // A request with its payload for a screen to come says so too.
    binder.Get<dungeon::ShowShopPopupSignal>()->Dispatch(dungeon::ShopTabType::Booster);
    EXPECT_NE(log.Text().find("The shop is not in the game yet"), std::string::npos) << log.Text();
    EXPECT_EQ(tooltips, (std::vector<std::string>{"COMING_SOON", "COMING_SOON", "COMING_SOON"}));
}

}  // namespace GAME_FILE_LOCAL
