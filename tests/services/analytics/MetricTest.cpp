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
#include "support/core/LogCapture.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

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
    services::Metric metric(nullptr, &clock);
    metric.StartTrackFps();
    // 20 ms real frames are 10 ms of game time; one more than a window.
    for (int i = 0; i < 51; ++i) metric.CountFrame(0.01f);
    metric.StopTrackFps();
    EXPECT_EQ(metric.FrameRate().Text(), "50.0");
    EXPECT_NEAR(metric.FrameRate().MinFps(), 50.0f, 0.01f);
    EXPECT_FALSE(metric.FrameRate().IsTrackingFps());
}

}  // namespace GAME_FILE_LOCAL
