#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/dungeon/DungeonConfig.h"
#include "dungeon/ports/Metric.h"
#include "platform/engine/MonotonicClock.h"
#include "platform/engine/loop/ManualTimeSource.h"
#include "services/analytics/FrameRateMeter.h"
#include "services/analytics/Metric.h"
#include "support/app/AnalyticsRecorder.h"
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

// A stand-in whose calls fail with what it is given to throw.
class BrokenSink final : public dungeon::Metric {
public:
    explicit BrokenSink(std::function<void()> fail) : fail(std::move(fail)) {}
    void SendShopAndIapTestHero(const dungeon::DefaultPlayerProgressionData&, const std::string&) override { fail(); }
    std::function<void()> fail;
};

// The families not built into the facade go to its stand-in; those built
// go only to the facade's own targets.
TEST(Metric, PassesOnlyTheOtherFamiliesToItsStandIn) {
    auto sink = std::make_shared<test_support::AnalyticsRecorder>();
    services::Metric metric(nullptr, sink);
    userdata::MainCharacterData hero;
    hero.groupId = 2;
    hero.subId = 1;
    config::DungeonConfig dungeons;
    metric.SendCoreloopSellItem(hero, "WEAPON", "RARE", 10);
    metric.SendShopAndIapTestHero(dungeon::DefaultPlayerProgressionData(hero, -1, dungeons), "Ruzoz");
    EXPECT_EQ(sink->Sent(), (std::vector<std::string>{"Shop.TestHero Ruzoz by hero 2_1"}));
}

// Analytics never stops the game: a failing stand-in is logged and never
// reaches the caller, whatever it throws.
TEST(Metric, AStandInThatThrowsIsLoggedAndNeverReachesTheCaller) {
    struct Case {
        const char* thrown;
        std::function<void()> fail;
        const char* logged;
    };
    const Case cases[] = {
        {"an exception", [] { throw std::runtime_error("sink down"); },
         "Analytics call SendShopAndIapTestHero failed: sink down"},
        {"anything else", [] { throw 42; }, "Analytics call SendShopAndIapTestHero failed"},
    };
    for (const Case& c : cases) {
        test_support::LogCapture log;
        services::Metric metric(nullptr, std::make_shared<BrokenSink>(c.fail));
        userdata::MainCharacterData hero;
        config::DungeonConfig dungeons;
        EXPECT_NO_THROW(metric.SendShopAndIapTestHero(dungeon::DefaultPlayerProgressionData(hero, -1, dungeons), "Ruzoz"))
            << c.thrown;
        EXPECT_TRUE(log.HasError(c.logged)) << c.thrown;
    }
}

TEST(Metric, WithoutAStandInItsFamiliesDoNothing) {
    test_support::LogCapture log;
    services::Metric metric;
    userdata::MainCharacterData hero;
    config::DungeonConfig dungeons;
    metric.SendShopAndIapTestHero(dungeon::DefaultPlayerProgressionData(hero, -1, dungeons), "Ruzoz");
    EXPECT_TRUE(log.Problems().empty());
}

// The progression trackers answer false before any start, and a send on
// an empty slot is logged, never thrown.
TEST(Metric, EmptyTrackersAnswerFalseAndLogTheirSends) {
    test_support::LogCapture log;
    services::Metric metric;
    EXPECT_FALSE(metric.IsTrackingPlayerProgressionDieInDungeonMode());
    EXPECT_FALSE(metric.IsTrackingPlayerProgressionLoseInDungeonMode());
    EXPECT_FALSE(metric.IsTrackingPlayerProgressionWinDungeonMode());
    EXPECT_FALSE(metric.IsTrackingPlayerProgressionDieInTowerMode());
    EXPECT_NO_THROW(metric.UseHpPotionOfPlayerProgressionInDungeonMode());
    EXPECT_NO_THROW(metric.SendPlayerProgressionDieInDungeonMode("10"));
    EXPECT_NO_THROW(metric.SendPlayerProgressionEndMatch(config::BattleMode::Adventure, false, 1.0));
    EXPECT_TRUE(log.HasError("DieInDungeonMode was never started"));
}

// The meter's frames arrive in game time; the facade undoes its clock's
// time scale, so slow motion still shows the real rate.
TEST(Metric, CountsFramesAtTheRealRateOfItsClock) {
    platform::engine::ManualMonotonicClock realClock;
    platform::engine::ManualTimeSource clock(realClock);
    clock.SetTimeScale(0.5f);
    services::Metric metric(nullptr, nullptr, &clock);
    metric.StartTrackFps();
    // 20 ms real frames are 10 ms of game time; one more than a window.
    for (int i = 0; i < 51; ++i) metric.CountFrame(0.01f);
    metric.StopTrackFps();
    EXPECT_EQ(metric.FrameRate().Text(), "50.0");
    EXPECT_NEAR(metric.FrameRate().MinFps(), 50.0f, 0.01f);
    EXPECT_FALSE(metric.FrameRate().IsTrackingFps());
}

}  // namespace GAME_FILE_LOCAL
