#include <gtest/gtest.h>

#include "core/BattleLog.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/BattleEventLog.h"

namespace GAME_FILE_LOCAL {

// Frames of 20 ms before the run starts, then the minute and a half of
// battle allowed.
constexpr int kSetUpFrameLimit = 300;
constexpr int kBattleFrameLimit = 4500;
constexpr int kSeed = 7;

// The shipped hits of node 1 knock back both ways in a played battle: the
// grunts' swings push the hero and the hero's combo pushes the grunts. A
// knock whose level only equals the fighters' weight, or a hitbox whose
// rules never trigger on hit, lands none.
TEST(KnocksLandTest, AnAutoPlayedNodeOneKnocksBackTheHeroAndTheMonsters) {
    test_support::LogCapture log;
    core::BattleLog::SetOn(true);
    int battleFrames = 0;
    dungeon_test::BattleEventLog events{[&] { return battleFrames; }};
    {
        app_test::NodeOneBattle battle;
        battle.Hero().level = 1;
        battle.StartAutoPlay(kSeed);
        while (battle.Frames() < kSetUpFrameLimit && !events.started && battle.Errors().empty()) {
            battle.Frame();
            events.Attach(battle.Context(), battle.Field());
        }
        for (; events.started && battleFrames < kBattleFrameLimit && !events.won && !events.failed; ++battleFrames) {
            battle.Frame();
            events.Attach(battle.Context(), battle.Field());
        }
    }
    core::BattleLog::SetOn(false);
    ASSERT_TRUE(events.won) << events.Text();
    EXPECT_GT(log.Count("(a) takes Knockback"), 0) << log.Text();
    EXPECT_GT(log.Count("(e) takes Knockback"), 0) << log.Text();
}

}  // namespace GAME_FILE_LOCAL
