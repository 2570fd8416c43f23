/*
 * Tests two charging skills whose hitbox opens a window that ends on contact with an enemy or when
 * its time runs out; Hited turns true either way. In the first skill the end of the window makes
 * clock and animation jump to its last moment. In the second a contact stops the dash, and hits
 * count only once the window is over. The tests place enemies, cast with a list of hitbox frames,
 * advance by updates of 0.02 s and read the skill, the caster's and enemy's components or the call
 * log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/damage/HealthComponent.h"
#include "battle/movement/MovementComponent.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/frames/Moves.h"
#include "skills/monsters/Monster4005/Monster4005Skill1.h"
#include "skills/monsters/Monster4006/Monster4006Skill1.h"
#include "support/skills/KindTestBattle.h"
#include "support/skills/MeleeHitboxFrame.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FramesOf;
using Ram = Monster4006::Monster4006Skill1;
using Charge = Monster4005::Monster4005Skill1;

// A hit box in front of a caster at the origin facing left reaching from
// x -5.5 to 4.5: it touches an enemy 3 units ahead, which the small one of
// HitboxFrame does not.
std::unique_ptr<EventFrame> WideHitboxFrame(float at, float ttl) {
    return testing::MeleeHitboxFrame(at, 1, ttl, [](MeleeDamageFields& melee) { melee.meleeDimension = {10.0f, 2.0f}; });
}

// Being fixture and battle in one, it gives each TEST_F a fresh caster and lets the test call
// Monster, Cast and Step directly.
class Monster4006Skill1Test : public ::testing::Test, public testing::KindTestBattle {
protected:
    // Matches by prefix, so 36 would also count a jump to 360.
    int Jumps(int frame) {
        return Logged("fighter " + std::to_string(Caster().Id()) + " JumpToFrame " + std::to_string(frame));
    }
};

TEST_F(Monster4006Skill1Test, AContactInsideTheWindowSkipsToItsEnd) {
    struct Case {
        const char* name;
        bool enemyInReach;
        // Updates until the skip.
        int skipAfter;
    };
    // A hitbox at 0.4 s living 0.8 s: the window ends at 1.2 s, animation frame 36.
    const std::vector<Case> cases = {
        {"hit at 0.4 s", true, 20},
        {"no contact: at the first update past 1.2 s", false, 61},
    };
    // At 0.02 s an update, 0.4 s is reached on update 20. Without contact, update 60 stands at 1.2
    // s and update 61 is the first one past it. Frame 36 at 1.2 s means 30 frames a second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own battle: the jump is counted in the log, and the first case's
        // enemy would touch the hitbox of the second.
        KindTestBattle fight;
        if (c.enemyInReach) fight.Monster({-1.0f, 0.0f, 0.0f});
        auto& ram = fight.Cast<Ram>(FramesOf(HitboxFrame(0.4f, 1, 0.8f)));
        EXPECT_FLOAT_EQ(ram.CheckHitDuration(), 1.2f);
        // Stops one update short, so the checks that follow pin the skip to a single update.
        fight.Step(c.skipAfter - 1);
        EXPECT_FALSE(ram.Hited());
        fight.Step();
        EXPECT_TRUE(ram.Hited());
        // The clock is set to the window's end, not moved on from where it stood: a hit takes it
        // forward from 0.4 s, and a miss brings it back from 1.22 s.
        EXPECT_FLOAT_EQ(ram.Elapsed(), 1.2f);
        EXPECT_EQ(fight.Logged("fighter " + std::to_string(fight.Caster().Id()) + " JumpToFrame 36"), 1);
        fight.Step();
        EXPECT_TRUE(ram.Projectiles().empty()) << "the hitbox ends with the skip";
    }
}

TEST_F(Monster4006Skill1Test, TheWindowEndsNoLaterThanTheCharge) {
    using Tiers = Moves::MoveTowardDirection::Tiers;
    struct Case {
        float moveDuration;
        float window;
    };
    // The charge starts at 0.5 s. Lasting 0.3 s it ends at 0.8 s, before the hitbox does at 0.4 +
    // 0.8 = 1.2 s, and cuts the window short. Lasting 2 s it ends at 2.5 s, and the window keeps
    // its 1.2 s.
    for (const Case c : {Case{0.3f, 0.5f + 0.3f}, Case{2.0f, 1.2f}}) {
        SCOPED_TRACE(c.moveDuration);
        // Each case casts anew, because OnMoveTowardDirection changes the window of the skill it
        // is called on.
        auto& ram = Cast<Ram>(FramesOf(HitboxFrame(0.4f, 1, 0.8f)));
        Moves::MoveTowardDirection move(Caster(), Tiers{4.0f, 0.0f, 0.0f}, Tiers{c.moveDuration, 0.0f, 0.0f},
                                        Tiers{0.0f, 0.0f, 0.0f}, false, false, "", {-1.0f, 0.0f, 0.0f}, {}, "");
        auto moveFrame = HitboxFrame(0.5f);
        // Called by hand with a frame at 0.5 s, so the window can be checked without running the
        // charge.
        ram.OnMoveTowardDirection(*moveFrame, move);
        EXPECT_FLOAT_EQ(ram.CheckHitDuration(), c.window);
    }
}

TEST_F(Monster4006Skill1Test, ACasterFacingAwayFromItsTargetTurnsAsItsHitboxAppears) {
    Monster({5.0f, 0.0f, 0.0f});
    // The enemy stands on the right, so the caster is turned left first; a facing of 1 after one
    // update then shows that the skill turned it.
    Caster().Face(Direction::Left);
    Cast<Ram>(FramesOf(HitboxFrame(0.0f, 1, 0.8f)));
    Step();
    EXPECT_FLOAT_EQ(Caster().FacingDirection(), 1.0f);
    EXPECT_EQ(Jumps(36), 0);
}

class Monster4005Skill1Test : public ::testing::Test, public testing::KindTestBattle {
protected:
    // Looks at damage still pending on the enemy, which must carry a HealthComponent.
    bool Damaged(core::Entity& enemy) { return enemy.GetComponent<battle::HealthComponent>()->HasPendingDamage(); }
    int StopDashes() { return Logged("fighter " + std::to_string(Caster().Id()) + " StopDash"); }
};

TEST_F(Monster4005Skill1Test, TheContactThatStopsTheChargeDealsNothingAndLaterHitsCount) {
    core::Entity& enemy = Monster({-1.0f, 0.0f, 0.0f});
    auto& movement = *CasterEntity().GetComponent<battle::MovementComponent>();
    // A dash speed given by hand, so that the stop has something to clear.
    movement.velocity = {-6.0f, 0.0f};
    // The charge's hitbox at 0 for 0.5 s (the window), the slam at 0.2 s.
    auto& charge = Cast<Charge>(FramesOf(HitboxFrame(0.0f, 1, 0.5f), WideHitboxFrame(0.2f, 0.1f)));
    EXPECT_FLOAT_EQ(charge.CheckHitDuration(), 0.5f);
    Step(2);
    EXPECT_TRUE(charge.Hited());
    EXPECT_FALSE(Damaged(enemy)) << "the stopping contact is no hit";
    EXPECT_EQ(StopDashes(), 1);
    EXPECT_FLOAT_EQ(movement.velocity.x, 0.0f);
    EXPECT_FALSE(movement.isApplyGravity);
    // Twelve updates in total make 0.24 s, past the slam at 0.2 s. The slam may hurt because the
    // contact has already ended the window, though its 0.5 s have not run out.
    Step(10);
    EXPECT_TRUE(Damaged(enemy)) << "the slam after the stop hits";
    EXPECT_EQ(StopDashes(), 1) << "one stop a cast";
}

TEST_F(Monster4005Skill1Test, AChargeThatTouchesNobodyDealsNoFirstHitsUntilItsWindowCloses) {
    // 3 units ahead: only the wide hit boxes reach it.
    core::Entity& enemy = Monster({-3.0f, 0.0f, 0.0f});
    // Three boxes for three moments: the charge's own, which does not reach the enemy, a wide one
    // inside the window at 0.2 s and a wide one after it at 0.6 s.
    auto& charge = Cast<Charge>(
        FramesOf(HitboxFrame(0.0f, 1, 0.5f), WideHitboxFrame(0.2f, 0.1f), WideHitboxFrame(0.6f, 0.1f)));
    // At 0.24 s the slam has reached the enemy, yet it has neither ended the window nor hurt.
    Step(12);
    EXPECT_FALSE(charge.Hited());
    EXPECT_FALSE(Damaged(enemy)) << "the slam inside the window deals no first hit";
    EXPECT_EQ(StopDashes(), 0) << "only the charge's own hitbox stops it";
    // At 0.52 s Hited is true by time alone, so it marks the end of the window and does not prove
    // a contact.
    Step(14);
    EXPECT_TRUE(charge.Hited()) << "the window has closed at 0.5 s";
    EXPECT_FALSE(Damaged(enemy));
    Step(5);
    EXPECT_TRUE(Damaged(enemy)) << "the hit box after the window counts";
}

TEST_F(Monster4005Skill1Test, ClipSpeedAndGravityAreBackHoweverTheChargeEnds) {
    for (bool interrupted : {false, true}) {
        SCOPED_TRACE(interrupted ? "interrupted, as a dying caster's skill is" : "finished");
        KindTestBattle fight;
        fight.Monster({-1.0f, 0.0f, 0.0f});
        // The clip speed window runs to 5 s, so the slower clip is still on when the skill is
        // ended after three updates, at 0.06 s.
        fight.config->extras = R"({"adjustAnimSpdFrom": 0.01, "adjustAnimSpdTo": 5, "animSpeed": 0.5})";
        auto& charge = fight.Cast<Charge>(FramesOf(HitboxFrame(0.0f, 1, 0.5f)));
        fight.Step(3);
        auto& movement = *fight.CasterEntity().GetComponent<battle::MovementComponent>();
        // These conditions must hold first: without gravity turned off and the clip at 0.5, the
        // final checks could pass with nothing restored.
        ASSERT_TRUE(charge.Hited());
        ASSERT_FALSE(movement.isApplyGravity);
        const std::string current = "fighter " + std::to_string(fight.Caster().Id()) + " AdjustCurrentAnimationSpeed";
        ASSERT_EQ(fight.world.log->Starting(current).back(), current + " 0.5");
        if (interrupted) charge.Interrupt();
        charge.OnFinish(fight.Caster());
        const std::string all = "fighter " + std::to_string(fight.Caster().Id()) + " AdjustAllAnimationSpeed";
        // The slowing is logged as AdjustCurrentAnimationSpeed and the reset as
        // AdjustAllAnimationSpeed, so each is looked up under its own entry.
        EXPECT_EQ(fight.world.log->Starting(all).back(), all + " 1");
        EXPECT_TRUE(movement.isApplyGravity);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
