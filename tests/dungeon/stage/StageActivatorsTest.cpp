/*
 * Tests the activators that decide when a stage begins: by hero position, by elapsed time and by a
 * buff pick. Each is built on a StageWorld, configured through SetCookies, then driven by Update
 * or by the signal while IsActive is watched. The two challenge activators take their duration
 * from the daily rounds that Rounds builds, and fall back to a default when no round fits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/dungeon/daily/DailyChallengeConfig.h"
#include "dungeon/stage/OnSelectChallengeBuffCompletedSignal.h"
#include "dungeon/stage/StageActivators.h"
#include "dungeon/stage/StageTestDoubles.h"

namespace GAME_FILE_LOCAL {

using dungeon::ChallengeLevelUpStageActivator;
using dungeon::ChallengeTimerStageActivator;
using dungeon_test::ErrorMessageOf;

// Rounds in play order with these round-change delays; a disabled round and
// one without samples are not played.
std::shared_ptr<const config::DailyChallengeConfig> Rounds(const std::vector<float>& delays) {
    auto daily = std::make_shared<config::DailyChallengeConfig>();
    // Listed last round first: play order is by the rounds' order.
    for (auto i = static_cast<int32_t>(delays.size()); i >= 1; --i) {
        config::DailyChallengeConfig::Round round;
        round.id = i;
        round.order = i;
        round.enabled = true;
        round.samples = {1};
        // With delays 2 and 3 the loop adds r2 with delay 3 first, then r1 with delay 2.
        round.delayChangeRound = delays[static_cast<std::size_t>(i - 1)];
        daily->rounds.Set("r" + std::to_string(i), round);
    }
    // Order 0 would put this round ahead of the first one. If it were counted, stage 1 would wait
    // 99 instead of its own delay, and the differing 98 below tells which of the two slipped in.
    config::DailyChallengeConfig::Round disabled;
    disabled.order = 0;
    disabled.samples = {1};
    disabled.delayChangeRound = 99.0f;
    daily->rounds.Set("disabled", disabled);
    config::DailyChallengeConfig::Round empty;
    empty.order = 0;
    empty.enabled = true;
    empty.delayChangeRound = 98.0f;
    daily->rounds.Set("empty", empty);
    return daily;
}

// The comparison is strict, so 30 does not fire and 30.01 does. Once active, the activator ignores
// the hero walking back.
TEST(HeroPositionStageActivatorTest, FiresOnceTheHeroIsPastTheLineAndStays) {
    stage_test::StageWorld world;
    dungeon::HeroPositionStageActivator activator(world.environment);
    activator.SetCookies({"30"});
    world.hero.position = {30.0f, 0.0f, 0.0f};
    activator.Update(0.02f);
    EXPECT_FALSE(activator.IsActive()) << "exactly on the line";
    world.hero.position = {30.01f, 0.0f, 0.0f};
    activator.Update(0.02f);
    EXPECT_TRUE(activator.IsActive());
    world.hero.position = {0.0f, 0.0f, 0.0f};
    activator.Update(0.02f);
    EXPECT_TRUE(activator.IsActive());
}

struct TimerCase {
    const char* name;
    std::shared_ptr<const config::DailyChallengeConfig> daily;
    // Passed as the cookie, hence text; it counts from 1.
    const char* stageOrder;
    float duration;
};

class ChallengeTimerTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(ChallengeTimerTest, WaitsTheRoundDelayOfItsStage) {
    const TimerCase& c = GetParam();
    stage_test::StageWorld world;
    ChallengeTimerStageActivator activator(world.environment, c.daily);
    activator.SetCookies({c.stageOrder});
    EXPECT_EQ(activator.Duration(), c.duration);
    int updates = 0;
    // The cap keeps an activator that doesn't fire from hanging the test.
    while (!activator.IsActive() && updates < 10000) {
        activator.Update(0.25f);
        ++updates;
    }
    // A duration of 2 takes 8 updates of 0.25, firing on the update that reaches it. The step is
    // exact in binary, so the sum has no rounding error to shift the count.
    EXPECT_EQ(updates, static_cast<int>(c.duration / 0.25f));
}

// An order past the end uses the last round: 7 with two rounds gives 3. Order 0, an empty table
// and a null config give the default of 5.
INSTANTIATE_TEST_SUITE_P(Cases, ChallengeTimerTest,
                         ::testing::Values(TimerCase{"FirstRound", Rounds({2.0f, 3.0f}), "1", 2.0f},
                                           TimerCase{"SecondRound", Rounds({2.0f, 3.0f}), "2", 3.0f},
                                           TimerCase{"PastTheLastRound", Rounds({2.0f, 3.0f}), "7", 3.0f},
                                           TimerCase{"NoRoundForOrderZero", Rounds({2.0f}), "0", 5.0f},
                                           TimerCase{"NoRounds", Rounds({}), "1", 5.0f},
                                           TimerCase{"NoDailyChallenge", nullptr, "1", 5.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChallengeLevelUpStageActivatorTest, FiresOnlyOnAPickAfterItWasActivated) {
    stage_test::StageWorld world;
    dungeon::OnSelectChallengeBuffCompletedSignal picked;
    ChallengeLevelUpStageActivator activator(world.environment, &picked, Rounds({4.0f}));
    activator.SetCookies({"1"});
    EXPECT_EQ(activator.Duration(), 4.0f);

    // Nothing is subscribed before Activate, so this pick is lost rather than remembered.
    picked.Dispatch();
    activator.Update(100.0f);
    EXPECT_FALSE(activator.IsActive()) << "neither an early pick nor time fires it";
    activator.Activate();
    // The repeated call must not subscribe twice.
    activator.Activate();
    EXPECT_EQ(picked.ListenerCount(), 1u);
    picked.Dispatch();
    // The pick itself sets the state; no Update is needed in between.
    EXPECT_TRUE(activator.IsActive());
    EXPECT_EQ(picked.ListenerCount(), 0u) << "the pick unsubscribes it";
}

TEST(ChallengeLevelUpStageActivatorTest, StopsListeningWhenDeactivatedOrGone) {
    stage_test::StageWorld world;
    dungeon::OnSelectChallengeBuffCompletedSignal picked;
    {
        ChallengeLevelUpStageActivator activator(world.environment, &picked, nullptr);
        activator.SetCookies({"1"});
        EXPECT_EQ(activator.Duration(), ChallengeLevelUpStageActivator::DEFAULT_DURATION);
        activator.Activate();
        activator.Deactivate();
        picked.Dispatch();
        EXPECT_FALSE(activator.IsActive());
        // Left subscribed on purpose, so that leaving the scope tests the destructor's
        // unsubscribing.
        activator.Activate();
    }
    EXPECT_EQ(picked.ListenerCount(), 0u);
    // A listener left behind would now be called on a destroyed activator.
    EXPECT_NO_THROW(picked.Dispatch());
    // The constructor rejects a null signal, whereas a null daily config was accepted above.
    EXPECT_EQ(ErrorMessageOf([&] { ChallengeLevelUpStageActivator missing(world.environment, nullptr, nullptr); }),
              "onSelectChallengeBuffCompletedSignal is null");
}

}  // namespace GAME_FILE_LOCAL
