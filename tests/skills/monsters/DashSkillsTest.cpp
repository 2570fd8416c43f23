/*
 * Checks three dash skills: one that lands on an enemy it hit, one that skips ahead on a hit and
 * plays a recovery, and one that queues its recovery at a set time. The tests write the skill's
 * settings as JSON, place what the case needs, cast and, where time matters, count updates of 0.02
 * s. What the caster was told to do is read from the call log, and the time from the skill's
 * clock.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/monsters/Monster75003/Monster75003Skill2.h"
#include "skills/monsters/Monster75004/Monster75004Skill2.h"
#include "skills/monsters/Monster75007/Monster75007Skill2.h"
#include "support/skills/KindTestBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FramesOf;
using testing::KindTestBattle;
using CutShort = Monster75003::Monster75003Skill2;
using Slam = Monster75004::Monster75004Skill2;
using QueuedRecovery = Monster75007::Monster75007Skill2;

// Searches the whole log for a substring, whichever fighter the entry belongs to and however often
// it occurs. Where the count matters, Logged is used with the fighter's id.
bool Played(const KindTestBattle& battle, const std::string& entry) {
    for (const std::string& line : battle.world.log->Entries()) {
        if (line.find(entry) != std::string::npos) return true;
    }
    return false;
}

// The dash hitbox is the caster's 2 x 1 box in front of it (x -2 to 0),
// living 0.5 s.
TEST(Monster75004Skill2Test, TheDashLandsOnAHitEnemyDrawnAtRandomOrSlamsInPlaceWhenItMisses) {
    struct Case {
        const char* name;
        std::vector<float> enemies;
        std::vector<float> landings;
    };
    // Both enemies lie inside the box, so either x is a valid landing and the row accepts both.
    const std::vector<Case> cases = {
        {"two enemies hit: the x of one of them", {-0.6f, -1.4f}, {-0.6f, -1.4f}},
        {"a miss: in place at dmgDuration", {}, {0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KindTestBattle battle;
        battle.config->extras = R"({"dmgAnimName": "Slam", "dmgDuration": 0.4})";
        battle.config->duration = 2.0f;
        for (float x : c.enemies) battle.Monster({x, 0.0f, 0.0f});
        Slam& slam = battle.Cast<Slam>(FramesOf(KindTestBattle::HitboxFrame(0.0f, 1, 0.5f)));
        // A hit is seen within two updates. A miss has to wait for dmgDuration: 20 updates make
        // 0.4 s and the 21st is past it.
        battle.Step(c.enemies.empty() ? 21 : 2);
        EXPECT_TRUE(slam.Hited());
        const float x = battle.Caster().Position().x;
        // std::find compares floats exactly, so the caster must take over the enemy's x unchanged.
        EXPECT_TRUE(std::find(c.landings.begin(), c.landings.end(), x) != c.landings.end()) << x;
        EXPECT_TRUE(Played(battle, "PlayAnimation Slam"));
        EXPECT_TRUE(Played(battle, "StopDash"));
        // After a hit only 0.04 s have been played, so a reading near 0.4 s shows that the clock
        // was moved to dmgDuration. The tolerance is just over one update.
        EXPECT_NEAR(slam.Elapsed(), 0.4f, 0.021f) << "the clock at the slam";
    }
}

TEST(Monster75003Skill2Test, AHitJumpsTheClockAndARecoveryDueBeforeThatPlaysInTheNextUpdate) {
    KindTestBattle battle;
    battle.config->extras =
        R"({"recoveryAnimationName": "Recover", "playRecoveryAnimationAt": 0.4, "whenDashHitFastforwardTo": 0.6})";
    battle.config->duration = 2.0f;
    battle.Monster({-1.0f, 0.0f, 0.0f});
    CutShort& dash = battle.Cast<CutShort>(FramesOf(KindTestBattle::HitboxFrame(0.0f, 1, 0.5f)));
    // One update for the hit and one for the recovery, which is overdue by then.
    battle.Step(2);
    ASSERT_TRUE(dash.Hited());
    EXPECT_TRUE(Played(battle, "StopDash"));
    // At least 0.6 s and not exactly, because an update after the jump may add its own time.
    EXPECT_GE(dash.Elapsed(), 0.6f);
    EXPECT_TRUE(dash.IsRecoveryAnimationPlayed()) << "due at 0.4, past once the clock jumped";
    EXPECT_TRUE(Played(battle, "PlayAnimation Recover"));
    EXPECT_TRUE(Played(battle, "QueueAnimation Idle"));
}

TEST(Monster75003Skill2Test, TheEyeTrailIsHiddenWhileTheDashRunsAndShownHoweverItEnds) {
    enum class End { Finish, Interrupt };
    for (const End end : {End::Finish, End::Interrupt}) {
        SCOPED_TRACE(end == End::Finish ? "finished" : "interrupted");
        KindTestBattle battle;
        battle.config->extras = R"({"recoveryAnimationName": "Recover", "playRecoveryAnimationAt": 1.0})";
        battle.config->duration = 2.0f;
        platform::engine::SceneObject& view = battle.scene.CreateObject("Model");
        // The trail carries the name the skill knows it by and hangs under the caster's view; both
        // are set up before the cast, which is when it is hidden.
        platform::engine::SceneObject& trail = battle.scene.CreateObject(CutShort::kEyesTrailName, &view);
        battle.Caster().SetSceneObject(&view);
        CutShort& dash = battle.Cast<CutShort>();
        // No update has run yet, so the cast itself must have hidden the trail.
        EXPECT_FALSE(trail.ActiveSelf());
        if (end == End::Interrupt) {
            // The interrupt alone must show the trail again, as OnFinish is not called after it
            // here.
            dash.Interrupt();
        } else {
            dash.OnFinish(battle.Caster());
        }
        EXPECT_TRUE(trail.ActiveSelf());
    }
}

TEST(Monster75007Skill2Test, TheRecoveryIsQueuedOnceAtItsTime) {
    KindTestBattle battle;
    battle.config->extras = R"({"recoveryAnimationName": "Recover", "playRecoveryAnimationAt": 0.1})";
    battle.config->duration = 1.0f;
    battle.Cast<QueuedRecovery>();
    const std::string queued = fmt::format("fighter {0} QueueAnimation Recover", battle.Caster().Id());
    battle.Step(4);  // 0.08 s
    EXPECT_EQ(battle.Logged(queued), 0);
    // Fourteen updates make 0.28 s, well past 0.1 s, so a count of 1 also shows that later updates
    // do not queue the recovery again.
    battle.Step(10);
    EXPECT_EQ(battle.Logged(queued), 1);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
