#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "dungeon/ports/Metric.h"
#include "services/analytics/Metric.h"
#include "support/app/AnalyticsRecorder.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

// A sink whose every call fails.
class BrokenSink final : public dungeon::Metric {
public:
    bool IsTrackingEnterDungeonMode() override { throw std::runtime_error("sink down"); }
    void EndTrackEnterDungeonMode(double) override { throw std::runtime_error("sink down"); }
    void SendEnterDungeonMode() override { throw std::runtime_error("sink down"); }
    void SendPlayerProgressionUseHpPotionInDungeonMode(const dungeon::DefaultPlayerProgressionData&, float,
                                                       float) override {}
    bool IsTrackingPlayerProgressionDieInDungeonMode() override { return true; }
    void UseHpPotionOfPlayerProgressionInDungeonMode() override {}
    bool IsTrackingPlayerProgressionDieInTowerMode() override { return true; }
    void UseHpPotionOfPlayerProgressionInTowerMode() override {}
    void SendPlayerProgressionEndMatch(config::BattleMode, bool, double) override { throw 42; }
    void SendPlayerProgressionLevelUp(const dungeon::DefaultPlayerProgressionData&, int32_t) override {}
    void SendWinPlayerProgressionWinInTowerMode(double, bool, int32_t) override {}
    void EndTrackPlayerProgressionDieInDungeonMode(double) override {}
    void SendPlayerProgressionDieInDungeonMode(const std::string&) override {}
    void SendPlayerProgressionDieInTowerMode(double, const std::string&) override {}
    void SendPlayerProgressionRessurectInDungeonMode(const dungeon::DefaultPlayerProgressionData&) override {}
    void StartTrackPlayerProgressionDieInDungeonMode(double) override {}
    void StartTrackPlayerProgressionLoseDungeonMode(double) override {}
    bool IsTrackingPlayerProgressionLoseInDungeonMode() override { return true; }
    void SendPlayerProgressionLoseDungeonMode(double, const std::string&, int32_t) override {}
    void SendPlayerProgressionLoseTowerMode(double, const std::string&, int32_t) override {}
    void SendShopAndIapTestHero(const dungeon::DefaultPlayerProgressionData&, const std::string&) override {}
};

TEST(Metric, PassesEveryCallToItsSink) {
    auto sink = std::make_shared<test_support::AnalyticsRecorder>();
    services::Metric metric(sink);
    sink->StartTrackEnterDungeonMode(1.0);
    EXPECT_TRUE(metric.IsTrackingEnterDungeonMode());
    metric.EndTrackEnterDungeonMode(3.5);
    metric.SendEnterDungeonMode();
    ASSERT_EQ(sink->Sent().size(), 1u);
    EXPECT_EQ(sink->Sent()[0], "General.EnterDungeonMode 2.500");
}

// Analytics never stops the game: a failing sink is logged and the call
// answers as if nothing were tracked.
TEST(Metric, ASinkThatThrowsIsLoggedAndNeverReachesTheCaller) {
    test_support::LogCapture log;
    services::Metric metric(std::make_shared<BrokenSink>());
    EXPECT_FALSE(metric.IsTrackingEnterDungeonMode());
    EXPECT_NO_THROW(metric.SendEnterDungeonMode());
    EXPECT_NO_THROW(metric.SendPlayerProgressionEndMatch(config::BattleMode::Adventure, false, 1.0));
    EXPECT_TRUE(log.HasError("Analytics call IsTrackingEnterDungeonMode failed: sink down"));
    EXPECT_TRUE(log.HasError("Analytics call SendEnterDungeonMode failed: sink down"));
    EXPECT_TRUE(log.HasError("Analytics call SendPlayerProgressionEndMatch failed"));
}

TEST(Metric, WithoutASinkEveryCallDoesNothing) {
    test_support::LogCapture log;
    services::Metric metric;
    EXPECT_FALSE(metric.IsTrackingPlayerProgressionDieInDungeonMode());
    metric.SendPlayerProgressionDieInDungeonMode("10");
    EXPECT_TRUE(log.Problems().empty());
}

}  // namespace GAME_FILE_LOCAL
