/*
 * Checks which way a patrol skill faces: on being cast it turns toward an enemy in reach, or left
 * without one, and after that each obstacle touch reverses it. Facing is stored both in the
 * mediator and in the movement component, so the tests read the two and expect them to agree.
 */
#include "skills/kinds/DefaultPatrolSkill.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "core/ecs/Entity.h"
#include "support/skills/KindTestBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FramesOf;
using testing::TestObstacle;

class DefaultPatrolSkillTest : public ::testing::Test, public testing::KindTestBattle {
protected:
    Direction MediatorFacing() { return CasterEntity().GetComponent<battle::CharacterMediatorComponent>()->Direction(); }
    Direction MovementFacing() { return CasterEntity().GetComponent<battle::MovementComponent>()->Direction; }
};

TEST_F(DefaultPatrolSkillTest, CastItTurnsTowardTheFirstEnemyInReachOrLeftWithoutOne) {
    struct Case {
        const char* name;
        std::optional<float> monsterX;
        Direction startFacing;
        Direction facing;
    };
    // Each start facing is the opposite of the expected one, so no case can pass without a turn.
    // Only an enemy strictly to the right gives Right: an x difference of 0 gives Left, which is
    // also what comes out when the search answers the caster itself. The square reaches 100 to
    // each side, so 150 lies outside it.
    const std::vector<Case> cases = {
        {"an enemy to the right", 3.0f, Direction::Left, Direction::Right},
        {"an enemy to the left", -3.0f, Direction::Right, Direction::Left},
        {"an enemy right above", 0.0f, Direction::Right, Direction::Left},
        // Nobody in the square of side 200: the search answers the caster.
        {"nobody in reach", 150.0f, Direction::Right, Direction::Left},
        {"nobody at all", std::nullopt, Direction::Right, Direction::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh battle for each case, so that a monster from an earlier case cannot be found by
        // the search.
        KindTestBattle fight;
        if (c.monsterX) fight.Monster({*c.monsterX, 0.0f, 0.0f});
        fight.CasterEntity().GetComponent<battle::CharacterMediatorComponent>()->UpdateDirection(c.startFacing);
        fight.CasterEntity().GetComponent<battle::MovementComponent>()->UpdateDirection(c.startFacing);
        // No Step follows: the turn has to happen during the cast itself.
        fight.Cast<DefaultPatrolSkill>();
        EXPECT_EQ(fight.CasterEntity().GetComponent<battle::CharacterMediatorComponent>()->Direction(), c.facing);
        EXPECT_EQ(fight.CasterEntity().GetComponent<battle::MovementComponent>()->Direction, c.facing);
    }
}

TEST_F(DefaultPatrolSkillTest, EveryObstacleItsHitboxesTouchTurnsItAround) {
    // Makes the patrol start out facing right, so the first touch must turn it left.
    Monster({3.0f, 0.0f, 0.0f});
    auto& patrol = Cast<DefaultPatrolSkill>(FramesOf(HitboxFrame(0.0f)));
    Step();
    ASSERT_EQ(patrol.Projectiles().size(), 1u);
    ASSERT_EQ(MediatorFacing(), Direction::Right);
    TestObstacle wall("wall", {-1.5f, 0.5f}, {1.0f, 4.0f});
    Obstacle* const touched[] = {&wall};
    EXPECT_TRUE(patrol.ReactsToObstacleTouch(*patrol.Projectiles()[0])) << "a patrol turns at every touch";
    // The same wall is reported three times and every report turns the patrol, so a repeated touch
    // is not filtered out: Right becomes Left, then Right, then Left.
    for (const Direction expected : {Direction::Left, Direction::Right, Direction::Left}) {
        patrol.OnProjectileHitObstacles(*patrol.Projectiles()[0], touched);
        EXPECT_EQ(MediatorFacing(), expected);
        EXPECT_EQ(MovementFacing(), expected);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
