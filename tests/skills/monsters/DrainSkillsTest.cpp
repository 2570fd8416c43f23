/*
 * Tests a drain that approaches an enemy, plays a startup, hits at a fixed interval while active
 * and then recovers, and also the approach movement by itself. DrainBattle sets up the common case
 * with a victim already close enough, and Start casts on it. The victim must be in place before
 * the cast, because the target is chosen then. Updates last 0.02 s, and the phase test counts them
 * to look just before and just after a change.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/movement/CharacterMediatorComponent.h"
#include "core/Errors.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/monsters/Monster75002/Monster75002Skill1.h"
#include "support/skills/KindTestBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FramesOf;
using testing::KindTestBattle;
using Drain = Monster75002::Monster75002Skill1;
using Monster75002::OffsetFollowTarget;

TEST(OffsetFollowTargetTest, TheApproachEndsWithinTheOffsetUnlessOnlyXMayCloseTheGap) {
    struct Case {
        const char* name;
        Vector3 target;
        bool xOnly;
        bool reached;
    };
    const std::vector<Case> cases = {
        {"level target", {-6.0f, 0.0f, 0.0f}, true, true},
        {"target 5 up, moving freely", {-6.0f, 5.0f, 0.0f}, false, true},
        {"target 5 up, x only: never within 1.5", {-6.0f, 5.0f, 0.0f}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KindTestBattle battle;
        core::Entity& enemy = battle.Monster(c.target);
        battle.CharacterOf(enemy).Place(c.target);
        OffsetFollowTarget approach(4.0f, 20.0f, enemy.Id(), battle.Caster(), battle.world.environment, 1.5f, c.xOnly);
        // The cap of 250 updates, 5 s, ends the case that never arrives. The longest way that does
        // arrive is about 7.8 - 1.5 = 6.3 units at up to 4 a second, so it fits.
        for (int i = 0; i < 250 && !approach.DestinationReached(); ++i) approach.Update(0.02f);
        EXPECT_EQ(approach.DestinationReached(), c.reached);
        EXPECT_LE(approach.Velocity().Magnitude(), 4.0f + 1e-4f) << "never above its top speed";
        // Moving in x only must leave the caster's height alone, which is why a target 5 up stays
        // out of reach.
        if (c.xOnly) {
            EXPECT_FLOAT_EQ(battle.Caster().Position().y, 0.0f);
        }
        EXPECT_EQ(battle.Caster().FacingDirection(), -1.0f) << "facing the target on its left";
    }
}

// A drain on a target 1 to the left, already within the approach's 1.5:
// startup, active and recovery animations last 1 s each.
class DrainBattle : public KindTestBattle {
public:
    // The body part is pasted into the JSON as it is, so it must not contain quotes or
    // backslashes.
    explicit DrainBattle(const std::string& bodypart = "Body") {
        config->extras = R"({"approachingMaxSpeed": 4, "approachingAcceleration": 20, "approachingOffsetRadius": 1.5,)"
                         R"( "drainingRadius": 3, "damageInterval": 0.25, "vfxLineCount": 8, "targetBodypart": ")" +
                         bodypart + R"("})";
        // Far longer than the 2.6 s or so that the phase test runs, so a drain that ends there has
        // ended through its own phases.
        config->duration = 30.0f;
        victim = &Monster({-1.0f, 0.0f, 0.0f});
        GiveView(*victim);
    }
    Drain& Start() { return Cast<Drain>(FramesOf(HitboxFrame(0.0f))); }

    // Set by the constructor and not owned; use it only while the battle lives.
    core::Entity* victim = nullptr;
};

TEST(Monster75002Skill1Test, TheDrainHitsAtItsIntervalWhileActiveAndBreaksWhenTheVictimGetsAway) {
    DrainBattle battle;
    Drain& drain = battle.Start();
    ASSERT_TRUE(drain.Target().has_value());
    battle.Step();
    EXPECT_TRUE(drain.IsTargetReached());
    // With the update before, 49 updates make 0.98 s, just short of the startup's end.
    battle.Step(48);
    EXPECT_FALSE(drain.IsActive()) << "still in its 1 s startup";
    EXPECT_EQ(drain.DrainHits(), 0);
    // The 0.25 s interval is first met on the 13th active update, since 12 make only 0.24 s.
    battle.Step(2 + 26);  // 0.52 s active: hits at 0.26 s and 0.52 s
    EXPECT_TRUE(drain.IsActive());
    EXPECT_EQ(drain.DrainHits(), 2);
    // Moves the victim's scene object itself to 9 units away, against a drainingRadius of 3, so
    // the next update breaks the drain.
    battle.victim->GetComponent<battle::CharacterMediatorComponent>()->GetSceneObject()->GetTransform().SetPosition(
        {-9.0f, 0.0f, 0.0f});
    battle.Step();
    EXPECT_TRUE(drain.IsRecovering());
    EXPECT_FALSE(drain.IsActive());
    // These 40 updates are 0.8 s of recovery; the 11 that follow bring it to 1.02 s.
    battle.Step(40);
    EXPECT_FALSE(drain.IsFinish());
    EXPECT_EQ(drain.DrainHits(), 2) << "no hit while recovering";
    battle.Step(11);
    EXPECT_TRUE(drain.IsFinish()) << "the 1 s recovery is over";
    EXPECT_TRUE(drain.IsChannelingFinish());
}

TEST(Monster75002Skill1Test, WithoutAnEnemyTheDrainEndsAtOnce) {
    KindTestBattle battle;
    battle.config->extras = R"({"targetBodypart": "Feet"})";
    Drain& drain = battle.Cast<Drain>(FramesOf(KindTestBattle::HitboxFrame(0.0f)));
    EXPECT_FALSE(drain.Target().has_value());
    // Finished straight after the cast, before an update has run.
    EXPECT_TRUE(drain.IsFinish());
}

TEST(Monster75002Skill1Test, TheBodyPartAimedAtIsTheOneNamed) {
    struct Case {
        const char* part;
        float y;
    };
    // The view's head pivot stands 2 above its feet; the body box's centre
    // 1 above.
    for (const Case c : {Case{"Head", 2.0f}, Case{"Feet", 0.0f}}) {
        SCOPED_TRACE(c.part);
        DrainBattle battle(c.part);
        Drain& drain = battle.Start();
        // The victim stands at y 0, so the heights above its feet are the expected values as they
        // are.
        EXPECT_NEAR(drain.TargetBodypartPosition().y, c.y, 1e-4f);
        EXPECT_FALSE(drain.IsFinish());
    }
    KindTestBattle battle;
    battle.config->extras = R"({"targetBodypart": "Tail"})";
    // There is no enemy here either, yet the cast throws: a known part without a target ends
    // quietly, while an unknown name is an error even then.
    EXPECT_THROW(battle.Cast<Drain>(), core::ArgumentError);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
