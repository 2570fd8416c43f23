/*
 * Checks where two skills raise their hitbox and effects: under the nearest enemy in reach, or
 * around the caster at x 0 when there is none. Both skills run through the same cases. The effect
 * positions are read straight after the cast, while the hitbox appears with the first update, so
 * the tests look at the effects first and step the battle last.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/monsters/Monster75006/Monster75006Skill1.h"
#include "skills/monsters/Monster75006/Monster75006Skill2.h"
#include "support/skills/Boss2000001Battle.h"
#include "support/skills/KindTestBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FramesOf;
using testing::KindTestBattle;
using Tentacles = Monster75006::Monster75006Skill1;
using Maw = Monster75006::Monster75006Skill2;

struct RiseCase {
    const char* name;
    // Without a value the test adds no monster at all.
    std::optional<float> enemyX;
    // Where the hitbox and the effects rise.
    float riseX;
};

const std::vector<RiseCase>& RiseCases() {
    static const std::vector<RiseCase> cases = {
        {"under the enemy at -3", -3.0f, -3.0f},
        {"an enemy 40 away is out of reach: around the caster", -40.0f, 0.0f},
        {"no enemy: around the caster", std::nullopt, 0.0f},
    };
    return cases;
}

// The x of the one hitbox standing after the cast's first update.
float HitboxX(KindTestBattle& battle) {
    // The hitbox frame is due at 0 s, so one update brings it out. Each call moves the battle on
    // by an update.
    battle.Step();
    EXPECT_EQ(battle.skill->Projectiles().size(), 1u);
    // The check above does not stop the test, so an empty list must not reach front(); NAN then
    // fails the caller's EXPECT_NEAR as well.
    return battle.skill->Projectiles().empty() ? NAN : battle.skill->Projectiles().front()->Position().x;
}

TEST(Monster75006Skill1Test, TentaclesAlternateSidesAroundTheRisePointWhichIsUnderTheNearestEnemyInReach) {
    for (const RiseCase& c : RiseCases()) {
        SCOPED_TRACE(c.name);
        KindTestBattle battle;
        battle.config->extras = R"({"spawnY": 0, "tentacleCount": 4, "vfxMinDistance": 1, "vfxMaxDistance": 2,)"
                                R"( "vfxMinOffsetY": 0.5, "vfxMaxOffsetY": 1})";
        // The enemy has to be there before the cast, which already fixes the effect positions.
        if (c.enemyX) battle.Monster({*c.enemyX, 0.0f, 0.0f});
        Tentacles& tentacles = battle.Cast<Tentacles>(FramesOf(KindTestBattle::HitboxFrame(0.0f, 1, 0.5f),
                                                               testing::EffectFrame(testing::MarkedEffect("Normal"))));
        ASSERT_EQ(tentacles.MappingVfxPositions().size(), 4u) << "one copy of the held effect per tentacle";
        int left = 0;
        for (const auto& [frame, placed] : tentacles.MappingVfxPositions()) {
            const auto [position, side] = placed;
            // Multiplying by the side turns the offset into a distance on that side: for a rise
            // point of -3 and side -1, a tentacle at -4.5 is 1.5 away, while one on the wrong side
            // comes out negative.
            const float away = (position.x - c.riseX) * static_cast<float>(side);
            EXPECT_GE(away, 1.0f) << "on its own side, at least the least distance";
            EXPECT_LT(away, 2.0f);
            EXPECT_GE(position.y, 0.5f);
            EXPECT_LT(position.y, 1.0f);
            if (side == -1) ++left;
        }
        EXPECT_EQ(left, 2) << "tentacles 0 and 2 on the left";
        EXPECT_NEAR(HitboxX(battle), c.riseX, 1e-4f);
    }
}

TEST(Monster75006Skill2Test, TheMawRisesAtSpawnYUnderTheNearestEnemyInReach) {
    for (const RiseCase& c : RiseCases()) {
        SCOPED_TRACE(c.name);
        KindTestBattle battle;
        battle.config->extras = R"({"spawnY": 0.5})";
        if (c.enemyX) battle.Monster({*c.enemyX, 0.0f, 0.0f});
        Maw& maw = battle.Cast<Maw>(FramesOf(KindTestBattle::HitboxFrame(0.0f, 1, 0.5f),
                                             testing::EffectFrame(testing::MarkedEffect("Normal"))));
        ASSERT_EQ(maw.MappingVfxPositions().size(), 1u);
        EXPECT_FLOAT_EQ(maw.MappingVfxPositions().begin()->second.x, c.riseX);
        EXPECT_FLOAT_EQ(maw.MappingVfxPositions().begin()->second.y, 0.5f);
        EXPECT_NEAR(HitboxX(battle), c.riseX, 1e-4f);
    }
}

TEST(Monster75006Skill1Test, AMonsterFacingRightRaisesItsHitboxUnderTheEnemyToo) {
    KindTestBattle battle;
    battle.config->extras = R"({"tentacleCount": 0})";
    battle.Caster().Face(Direction::Right);
    battle.Monster({3.0f, 0.0f, 0.0f});
    battle.Cast<Tentacles>(FramesOf(KindTestBattle::HitboxFrame(0.0f, 1, 0.5f)));
    // An offset mirrored by the facing would put the hitbox at -3.
    EXPECT_NEAR(HitboxX(battle), 3.0f, 1e-4f);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
