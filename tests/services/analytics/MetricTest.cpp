#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "dungeon/ports/Metric.h"
#include "services/analytics/Metric.h"
#include "support/app/AnalyticsRecorder.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

// A stand-in whose calls fail.
class BrokenSink final : public dungeon::Metric {
public:
    bool IsTrackingEnterDungeonMode() override { return true; }
    void EndTrackEnterDungeonMode(double) override {}
    void SendEnterDungeonMode() override {}
    void SendPlayerProgressionUseHpPotionInDungeonMode(const dungeon::DefaultPlayerProgressionData&, float,
                                                       float) override {}
    bool IsTrackingPlayerProgressionDieInDungeonMode() override { throw std::runtime_error("sink down"); }
    void UseHpPotionOfPlayerProgressionInDungeonMode() override {}
    bool IsTrackingPlayerProgressionDieInTowerMode() override { return true; }
    void UseHpPotionOfPlayerProgressionInTowerMode() override {}
    void SendPlayerProgressionEndMatch(config::BattleMode, bool, double) override { throw 42; }
    void SendPlayerProgressionLevelUp(const dungeon::DefaultPlayerProgressionData&, int32_t) override {}
    void SendWinPlayerProgressionWinInTowerMode(double, bool, int32_t) override {}
    void EndTrackPlayerProgressionDieInDungeonMode(double) override {}
    void SendPlayerProgressionDieInDungeonMode(const std::string&) override { throw std::runtime_error("sink down"); }
    void SendPlayerProgressionDieInTowerMode(double, const std::string&) override {}
    void SendPlayerProgressionRessurectInDungeonMode(const dungeon::DefaultPlayerProgressionData&) override {}
    void StartTrackPlayerProgressionDieInDungeonMode(double) override {}
    void StartTrackPlayerProgressionLoseDungeonMode(double) override {}
    bool IsTrackingPlayerProgressionLoseInDungeonMode() override { return true; }
    void SendPlayerProgressionLoseDungeonMode(double, const std::string&, int32_t) override {}
    void SendPlayerProgressionLoseTowerMode(double, const std::string&, int32_t) override {}
    void SendShopAndIapTestHero(const dungeon::DefaultPlayerProgressionData&, const std::string&) override {}
};

// The families not built into the facade go to its stand-in.
TEST(Metric, PassesTheOtherFamiliesToItsStandIn) {
    auto sink = std::make_shared<test_support::AnalyticsRecorder>();
    services::Metric metric(nullptr, sink);
    metric.StartTrackPlayerProgressionDieInDungeonMode(1.0);
    EXPECT_TRUE(metric.IsTrackingPlayerProgressionDieInDungeonMode());
    metric.EndTrackPlayerProgressionDieInDungeonMode(3.5);
    metric.SendPlayerProgressionDieInDungeonMode("10");
    ASSERT_EQ(sink->Sent().size(), 1u);
    EXPECT_EQ(sink->Sent()[0], "PlayerProgression.DieInDungeonMode after 2.500 by 10");
}

// Analytics never stops the game: a failing stand-in is logged and the call
// answers as if nothing were tracked.
TEST(Metric, AStandInThatThrowsIsLoggedAndNeverReachesTheCaller) {
    test_support::LogCapture log;
    services::Metric metric(nullptr, std::make_shared<BrokenSink>());
    EXPECT_FALSE(metric.IsTrackingPlayerProgressionDieInDungeonMode());
    EXPECT_NO_THROW(metric.SendPlayerProgressionDieInDungeonMode("10"));
    EXPECT_NO_THROW(metric.SendPlayerProgressionEndMatch(config::BattleMode::Adventure, false, 1.0));
    EXPECT_TRUE(log.HasError("Analytics call IsTrackingPlayerProgressionDieInDungeonMode failed: sink down"));
    EXPECT_TRUE(log.HasError("Analytics call SendPlayerProgressionDieInDungeonMode failed: sink down"));
    EXPECT_TRUE(log.HasError("Analytics call SendPlayerProgressionEndMatch failed"));
}

TEST(Metric, WithoutAStandInItsFamiliesDoNothing) {
    test_support::LogCapture log;
    services::Metric metric;
    EXPECT_FALSE(metric.IsTrackingPlayerProgressionDieInDungeonMode());
    metric.SendPlayerProgressionDieInDungeonMode("10");
    EXPECT_TRUE(log.Problems().empty());
}

}  // namespace GAME_FILE_LOCAL
