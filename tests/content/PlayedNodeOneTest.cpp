#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/BattleLog.h"
#include "support/app/NodeOneBattle.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/BattleEventLog.h"
#include "userdata/MainCharacterData.h"

namespace GAME_FILE_LOCAL {

// Frames of 20 ms before the run starts, then the minute and a half of
// battle allowed.
constexpr int kSetUpFrameLimit = 300;
constexpr int kBattleFrameLimit = 4500;
constexpr int32_t kSeed = 7;
constexpr int32_t kMax = 1;

// A run of node 1 on auto-play by a level-1 hero of the group given, with
// the battle log it wrote.
struct PlayedRun {
    bool won = false;
    bool loadErrors = false;
    std::string events;
    test_support::LogCapture log;
};

void PlayNodeOne(int32_t heroGroup, PlayedRun& run) {
    core::BattleLog::SetOn(true);
    int battleFrames = 0;
    dungeon_test::BattleEventLog events{[&] { return battleFrames; }};
    {
        app_test::NodeOneBattle battle;
        battle.Hero().groupId = heroGroup;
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
        run.loadErrors = !battle.Errors().empty();
    }
    core::BattleLog::SetOn(false);
    run.won = events.won;
    run.events = events.Text();
}

// The shipped hits of node 1 knock back both ways in a played battle: the
// grunts' swings push the hero and the hero's combo pushes the grunts. A
// knock whose level only equals the fighters' weight, or a hitbox whose
// rules never trigger on hit, lands none.
TEST(PlayedNodeOneTest, KnockbacksLandOnTheHeroAndOnTheMonsters) {
    PlayedRun run;
    PlayNodeOne(kMax, run);
    EXPECT_FALSE(run.loadErrors);
    ASSERT_TRUE(run.won) << run.events;
    EXPECT_GT(run.log.Count("(a) takes Knockback"), 0) << run.log.Text();
    EXPECT_GT(run.log.Count("(e) takes Knockback"), 0) << run.log.Text();
}

}  // namespace GAME_FILE_LOCAL
