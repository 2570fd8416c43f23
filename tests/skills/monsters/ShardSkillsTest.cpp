/*
 * Checks shards that hover for a while and then fly at the nearest enemy, where such shards start,
 * and a rain planned around one point at the cast. ShardBattle casts a shard skill of the chosen
 * type with the same hover times, putting as many shards as asked for on the timeline at 0 s; the
 * rain test casts through the base battle instead. An update lasts 0.02 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/damage/HealthComponent.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/monsters/Monster2002/Monster2002IceShardSkill.h"
#include "skills/monsters/Monster75001/Monster75001Skill1.h"
#include "skills/monsters/Monster75001/Monster75001Skill2.h"
#include "support/skills/RangedSkillBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using Shards = Monster75001::Monster75001Skill1;

// A shard aimed at a target at 10 a second, launched from (-1, 0.5) of the
// caster (x 2, facing left).
std::unique_ptr<EventFrame> ShardFrame(float at) {
    RangerDamageFields ranger = testing::RangedSkillBattle::Shot();
    return EventFrame::OfDamageWithRangerProjectile(
        at, testing::RangedSkillBattle::Fields(ProjectileType::RangerTowardTarget), std::move(ranger));
}

class ShardBattle : public testing::RangedSkillBattle {
public:
    // Kind lets another skill be thrown with the same frames and options; a plain Throw(4) uses
    // Shards.
    template <class Kind = Shards>
    Kind& Throw(int shards) {
        // Three hover times, taken in the order of the shards, so a fourth shard has none and
        // flies at once.
        config->extras = R"({"floatingDuration1": 0.3, "floatingDuration2": 0.2, "floatingDuration3": 0.1})";
        config->duration = 5.0f;
        auto made = std::make_shared<Kind>(MakeDependencies());
        for (int i = 0; i < shards; ++i) made->AddEventFrame(ShardFrame(0.0f));
        skill = made;
        made->OnCast(Caster());
        return *made;
    }
};

TEST(Monster75001Skill1Test, EachShardHoversItsOwnTimeAndTheFourthFliesAtOnce) {
    ShardBattle battle;
    battle.Monster({-4.0f, 0.0f, 0.0f});
    Shards& shards = battle.Throw(4);
    battle.Step();
    ASSERT_EQ(shards.Projectiles().size(), 4u);
    std::vector<Vector3> starts;
    for (const auto& shard : shards.Projectiles()) starts.push_back(shard->Position());
    battle.Step(7);  // 0.16 s: past the third's 0.1 s hover
    // 8 updates make 0.16 s, less than the first two hover times of 0.3 and 0.2 s. The index
    // stands for the shard's number, which holds as long as none of the four has ended.
    const std::vector<bool> hovering{true, true, false, false};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Vector3 at = shards.Projectiles()[i]->Position();
        if (hovering[i]) {
            EXPECT_EQ(at, starts[i]) << "still where it was made";
        } else {
            EXPECT_LT(at.x, starts[i].x) << "flying at the enemy on the left";
        }
    }
}

TEST(Monster75001Skill1Test, AHoveringShardAimsAtItsEnemyAtItsSpeed) {
    ShardBattle battle;
    battle.Monster({-4.0f, 0.0f, 0.0f});
    Shards& shards = battle.Throw(1);
    battle.Step(2);
    ASSERT_EQ(shards.Projectiles().size(), 1u);
    // After 0.04 s the shard is still in its 0.3 s hover, so this is the velocity it is to fly
    // with, not a movement already under way.
    const std::optional<Vector2> velocity = shards.TrackedVelocity(*shards.Projectiles().front());
    ASSERT_TRUE(velocity.has_value());
    EXPECT_NEAR(std::hypot(velocity->x, velocity->y), 10.0f, 1e-3f);
    EXPECT_LT(velocity->x, 0.0f);
}

TEST(Monster75001Skill1Test, ShardsStartFromTheCasterPlusTheUnmirroredOffsetOrTheComputedPoint) {
    struct Case {
        const char* name;
        bool iceShard;
        // The caster at x 2 facing right; the offset (-1, 0.5), authored for
        // one facing left.
        float x;
    };
    // 75001 adds the offset as it stands, 2 - 1 = 1, though the caster faces right; 2002 starts at
    // 2 + 1 = 3, the offset turned with the facing. The height is 0.5 in both cases.
    for (const Case c : {Case{"75001: not mirrored", false, 1.0f}, Case{"2002: the computed point", true, 3.0f}}) {
        SCOPED_TRACE(c.name);
        ShardBattle battle;
        battle.Caster().Face(Direction::Right);
        battle.Monster({8.0f, 0.0f, 0.0f});
        if (c.iceShard) {
            battle.Throw<Monster2002::Monster2002IceShardSkill>(1);
        } else {
            battle.Throw(1);
        }
        battle.Step();
        ASSERT_EQ(battle.entityFactory.positions.size(), 1u);
        EXPECT_FLOAT_EQ(battle.entityFactory.positions[0].x, c.x);
        EXPECT_FLOAT_EQ(battle.entityFactory.positions[0].y, 0.5f);
    }
}

TEST(Monster75001Skill2Test, TheRainIsCentredOnTheNearestEnemyOrOnTheCasterWithoutOne) {
    struct Case {
        const char* name;
        std::optional<Vector3> enemy;
        Vector2 centre;
    };
    const std::vector<Case> cases = {
        {"the enemy at (-4, 1)", Vector3{-4.0f, 1.0f, 0.0f}, {-4.0f, 1.0f}},
        {"nobody: the caster at (2, 0)", std::nullopt, {2.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RangedSkillBattle battle;
        battle.config->extras = R"({"numberOfProjectile": [2, 3], "frame": [0, 3],)"
                                R"( "velocity": [{"x": 0, "y": -9}, {"x": 1, "y": -8}], "density": 3, "amplitude": 2})";
        // The centre is fixed during the cast and read with no update after it, so the enemy must
        // be placed first.
        if (c.enemy) battle.Monster(*c.enemy);
        auto& rain = dynamic_cast<Monster75001::Monster75001Skill2&>(battle.CastWith(
            std::make_shared<Monster75001::Monster75001Skill2>(battle.MakeDependencies()),
            EventFrame::OfDamageWithRangerProjectile(0.0f, testing::RangedSkillBattle::Fields(),
                                                     testing::RangedSkillBattle::Shot())));
        EXPECT_FLOAT_EQ(rain.CenterPivotAtCasting().x, c.centre.x);
        EXPECT_FLOAT_EQ(rain.CenterPivotAtCasting().y, c.centre.y);
        // One planned position for each of the two entries in numberOfProjectile.
        EXPECT_EQ(rain.ProjectilePositions().size(), 2u) << "the rain was planned";
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
