/*
 * Checks how a SuicideMeleeSkill aims its charge and what makes its caster die. Death can come
 * from hitting an enemy, touching an obstacle, landing after a cast in the air, or a direct call
 * to Suicide, and in each case the skill must also end up interrupted. A cast that finishes
 * normally goes through OnPreFinish and OnFinish and leaves the caster alive. Tests whose rows
 * would disturb each other build a new battle per row, while the others use the fixture's own
 * battle.
 */
#include "skills/kinds/SuicideMeleeSkill.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "battle/camera/GizmoRenderer.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"
#include "skills/engine/events/EventFrame.h"
#include "support/skills/KindTestBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FramesOf;
using testing::TestObstacle;

class SuicideMeleeSkillTest : public ::testing::Test, public testing::KindTestBattle {
protected:
    battle::DeathReason DeathReason() { return CasterEntity().GetComponent<battle::HealthComponent>()->deathReason; }
    // Reads the recorded death reason rather than the remaining health, so damage that is still
    // pending does not count as death.
    bool Dead() { return DeathReason() == battle::DeathReason::InstantKill; }
    Direction Facing() { return CasterEntity().GetComponent<battle::CharacterMediatorComponent>()->Direction(); }
};

TEST_F(SuicideMeleeSkillTest, ItChargesItsNearestEnemyOrStraightAheadWithoutOne) {
    struct Case {
        const char* name;
        std::vector<Vector3> monsters;
        Direction facing;
        Vector3 direction;
        Direction facesAfter;
    };
    // The first row picks the monster at distance 5 over the one at 9, and (3, 4, 0) / 5 gives
    // (0.6, 0.8, 0). In the second, (-4, 0, 3) also has length 5, so depth takes part in the
    // direction. With no enemy within 999 units the charge follows the facing, as in the last row,
    // where the monster stands at 1200.
    const std::vector<Case> cases = {
        {"the nearer of two, in all three axes", {{9.0f, 0.0f, 0.0f}, {3.0f, 4.0f, 0.0f}}, Direction::Left,
         {0.6f, 0.8f, 0.0f}, Direction::Right},
        {"one behind", {{-4.0f, 0.0f, 3.0f}}, Direction::Right, {-0.8f, 0.0f, 0.6f}, Direction::Left},
        {"nobody, facing left", {}, Direction::Left, {-1.0f, 0.0f, 0.0f}, Direction::Left},
        {"nobody, facing right", {}, Direction::Right, {1.0f, 0.0f, 0.0f}, Direction::Right},
        // The search reaches 999 units.
        {"nobody in reach", {{1200.0f, 0.0f, 0.0f}}, Direction::Left, {-1.0f, 0.0f, 0.0f}, Direction::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new battle for each row, since monsters left from an earlier row could become the
        // nearest enemy.
        KindTestBattle fight;
        for (const Vector3& at : c.monsters) fight.Monster(at);
        fight.Caster().Face(c.facing);
        auto& movement = *fight.CasterEntity().GetComponent<battle::MovementComponent>();
        movement.velocity = {3.0f, 2.0f};
        auto& suicide = fight.Cast<SuicideMeleeSkill>();
        const Vector3 direction = suicide.DirectionTowardTarget(true);
        EXPECT_NEAR(direction.x, c.direction.x, 1e-5f);
        EXPECT_NEAR(direction.y, c.direction.y, 1e-5f);
        EXPECT_NEAR(direction.z, c.direction.z, 1e-5f);
        EXPECT_EQ(fight.CasterEntity().GetComponent<battle::CharacterMediatorComponent>()->Direction(), c.facesAfter);
        // The charge drops the horizontal speed of 3 but keeps the vertical speed of 2.
        EXPECT_FLOAT_EQ(movement.velocity.x, 0.0f);
        EXPECT_FLOAT_EQ(movement.velocity.y, 2.0f);
    }
}

TEST_F(SuicideMeleeSkillTest, ItsHitboxDealsItsHitOnAnEnemyThenTheCasterDies) {
    core::Entity& monster = Monster({-1.0f, 0.0f, 0.0f});
    auto& suicide = Cast<SuicideMeleeSkill>(FramesOf(HitboxFrame(0.0f)));
    // The first update spawns the hitbox; by the end of the second the hit is dealt and the caster
    // is dead.
    Step(2);
    auto& health = *monster.GetComponent<battle::HealthComponent>();
    ASSERT_TRUE(health.HasPendingDamage()) << "the hit is dealt";
    // Nothing has consumed the hit yet, so it can still be popped: (1 x 2 x 100 + 10) x 1.5 = 315.
    EXPECT_FLOAT_EQ(health.PopPendingDamage().damage, 315.0f);
    EXPECT_TRUE(Dead());
    EXPECT_TRUE(suicide.IsInterrupted());
    ASSERT_EQ(Gizmos().requests.size(), 1u);
    EXPECT_FLOAT_EQ(Gizmos().requests[0].duration, 0.0f) << "the interruption ends the debug boxes";
}

TEST_F(SuicideMeleeSkillTest, AnObstacleKillsTheCaster) {
    auto& suicide = Cast<SuicideMeleeSkill>(FramesOf(HitboxFrame(0.0f)));
    Step();
    ASSERT_EQ(suicide.Projectiles().size(), 1u);
    TestObstacle wall("wall", {-1.0f, 0.5f}, {1.0f, 1.0f});
    Obstacle* const walls[] = {&wall};
    // The collision is reported by hand. There is no monster in this battle, so the wall is what
    // causes the death.
    suicide.OnProjectileHitObstacles(*suicide.Projectiles()[0], walls);
    EXPECT_TRUE(Dead());
    EXPECT_TRUE(suicide.IsInterrupted());
}

TEST_F(SuicideMeleeSkillTest, OnlyACasterAirborneAtTheCastDiesOnLanding) {
    struct Case {
        const char* name;
        bool groundedAtCast;
        // Grounded or not at each of three updates.
        std::vector<bool> grounded;
        // Counted from 1; empty when the caster survives all three updates.
        std::optional<int> diesAtUpdate;
    };
    const std::vector<Case> cases = {
        {"cast on the ground, jumps and lands", true, {false, false, true}, std::nullopt},
        {"cast in the air, lands at the second update", false, {false, true, true}, 2},
        {"cast in the air, stays up", false, {false, false, false}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KindTestBattle fight;
        fight.Caster().SetOnGround(c.groundedAtCast);
        auto& suicide = fight.Cast<SuicideMeleeSkill>();
        // The flying flag is fixed by the state at the cast. That is why the first row survives:
        // it touches down at its third update, but it was cast from the ground.
        EXPECT_EQ(suicide.IsFlying(), !c.groundedAtCast);
        std::optional<int> diedAt;
        for (std::size_t i = 0; i < c.grounded.size(); ++i) {
            fight.Caster().SetOnGround(c.grounded[i]);
            fight.Step();
            const auto* health = fight.CasterEntity().GetComponent<battle::HealthComponent>();
            // Keeps the first update at which the death is seen, because the reason stays set in
            // later ones.
            if (!diedAt && health->deathReason == battle::DeathReason::InstantKill) diedAt = static_cast<int>(i + 1);
        }
        EXPECT_EQ(diedAt, c.diesAtUpdate);
        EXPECT_EQ(suicide.IsInterrupted(), c.diesAtUpdate.has_value());
    }
}

TEST_F(SuicideMeleeSkillTest, ItsDebugBoxesLastTheirHitboxesLifePlusASecondOrTheTrueLengthAndEndWithTheSkill) {
    struct Case {
        float ttl;
        bool showTrue;
        float duration;
    };
    // Without the true length a box lasts the hitbox life plus a second: 0.5 gives 1.5 and 0 gives
    // 1. With it, the box lasts just the life, 0.5, and a life of 0 becomes 0.03 s.
    for (const Case c : {Case{0.5f, false, 1.5f}, Case{0.5f, true, 0.5f}, Case{0.0f, true, 0.03f},
                         Case{0.0f, false, 1.0f}}) {
        SCOPED_TRACE(c.ttl);
        SCOPED_TRACE(c.showTrue);
        // The rows share one battle, so requests from the previous cast must go before the count
        // of one below can hold.
        Gizmos().requests.clear();
        auto& suicide = Cast<SuicideMeleeSkill>(FramesOf(HitboxFrame(0.0f, 1, c.ttl, c.showTrue)));
        Step();
        ASSERT_EQ(Gizmos().requests.size(), 1u);
        EXPECT_FLOAT_EQ(Gizmos().requests[0].duration, c.duration);
        suicide.OnPreFinish(Caster());
        suicide.OnFinish(Caster());
        EXPECT_FLOAT_EQ(Gizmos().requests[0].duration, 0.0f);
        EXPECT_FALSE(Dead()) << "a cast that ends normally kills nobody";
    }
}

TEST_F(SuicideMeleeSkillTest, ItsPublicSuicideKillsTheCasterAndInterruptsTheSkillOnce) {
    auto& suicide = Cast<SuicideMeleeSkill>();
    suicide.Suicide();
    EXPECT_TRUE(Dead());
    EXPECT_TRUE(suicide.IsInterrupted());
    // A second call on a dead caster and an interrupted skill must do no harm.
    EXPECT_NO_THROW(suicide.Suicide());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
