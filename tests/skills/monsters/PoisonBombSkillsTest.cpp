/*
 * Throws poison bombs from a caster standing at x 2 and checks their arcs, the poison area each
 * leaves and the caster's particles. TosserBattle::Throw configures the arc entries, adds the
 * area's hitbox frame and the bomb's projectile frame, and casts the skill. Bomb velocities are
 * read after the first update. Landings are made by calling the obstacle callback directly, so a
 * test decides where and how often a bomb hits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/trajectories/JumpTrajectory.h"
#include "skills/monsters/Monster4101/Monster4101Skill1.h"
#include "support/skills/FakeEnvironment.h"
#include "support/skills/MeleeHitboxFrame.h"
#include "support/skills/RangedSkillBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using Tosser = Monster4101::Monster4101Skill1;

// One arc entry between a 3-unit throw (rise 1 s, fall 1 s, 1 high) and a
// 9-unit one (the same times, 3 high): a throw d long flies at d / 2
// across and 2 x its height up.
std::string Entry(float offsetDistance, float amplitude = 0.0f, int density = 1) {
    // Only the JSON object is returned, without a comma, so a caller with several entries has to
    // join them itself.
    return R"({"minConfig": {"jumpDistance": 3, "jumpHeight": 1}, "maxConfig": {"jumpDistance": 9, "jumpHeight": 3},)"
           R"( "offsetDistance": )" +
           std::to_string(offsetDistance) + R"(, "amplitude": )" + std::to_string(amplitude) +
           R"(, "density": )" + std::to_string(density) + "}";
}

// A poison tosser at x 2 facing left; an enemy may stand 6 away at x -4.
class TosserBattle : public testing::RangedSkillBattle {
public:
    // The poison hitbox first (0.1 s into its area), then the bomb (launched
    // 1 unit ahead: a launch offset of -1).
    Tosser& Throw(const std::string& entries, float channeling = 0.5f) {
        // Configuration comes first, since the skill is built from it. The zero-length update then
        // settles the caster's spawn position, whose height the poison areas use later, and both
        // frames must be added before OnCast.
        config->extras = R"({"trajectories": [)" + entries + "]}";
        config->duration = 3.0f;
        config->channelingDuration = channeling;
        Caster().Update(0.0f);  // its spawn position
        auto made = std::make_shared<Tosser>(MakeDependencies());
        made->AddEventFrame(testing::MeleeHitboxFrame(0.1f, 1, 0.5f));
        made->AddEventFrame(EventFrame::OfDamageWithRangerProjectile(0.0f, Fields(), Shot()));
        // Sharing the skill with the battle lets Step drive it and keeps the returned reference
        // valid after this function ends.
        skill = made;
        made->OnCast(Caster());
        return *made;
    }
    // Across and up, by bomb in creation order.
    std::vector<Vector3> BombVelocities() const {
        std::vector<Vector3> velocities;
        for (const auto& bomb : skill->Projectiles()) {
            const auto* arc = dynamic_cast<const JumpTrajectory*>(bomb->GetTrajectory().get());
            // A bomb on another kind of trajectory gets a zero vector instead of being left out,
            // so that indexes still match the entries and the velocity check fails for it.
            velocities.push_back(arc != nullptr ? arc->Velocity() : Vector3{});
        }
        return velocities;
    }
    int Particles(bool on) {
        // The fighter's id is part of the line, so only calls on this caster are counted.
        const std::string line = "fighter " + std::to_string(Caster().Id()) + " TurnParticles " + (on ? "true" : "false");
        return static_cast<int>(Caster().Log().Starting(line).size());
    }
};

// The velocity of a throw `distance` long at its start.
void ExpectThrowOf(const Vector3& velocity, float distance) {
    // The distance's place between 3 and 9 also sets the height. A throw of 6 gives t = 0.5, a
    // height of 1 + 2 x 0.5 = 2, an upward speed of 4 and, over its 2 s of flight, 3 across.
    const float t = (distance - 3.0f) / 6.0f;
    EXPECT_NEAR(velocity.x, -distance / 2.0f, 1e-3f) << "across, along the facing";
    // The first update's pull is in it already.
    EXPECT_NEAR(velocity.y, 2.0f * (1.0f + 2.0f * t), 0.2f) << "up, the blended height";
}

// The aimed distance is the gap to the enemy, or 0 with nobody there, plus the entry's offset plus
// 1 for the launch point, held within 3 to 9. With the enemy 6 away, -10 gives 6 - 10 + 1 = -3 and
// becomes 3; with nobody, 0.5 gives 1.5 and becomes 3 too.
TEST(Monster4101Skill1Test, AVolleyThrowsOneBombPerEntryInTheSameTickEachOnItsOwnArc) {
    struct Case {
        const char* name;
        bool enemy;
        std::vector<float> offsets;
        std::vector<float> distances;
    };
    const std::vector<Case> cases = {
        {"6 away: offsets -1, 2, -10 (+1 for the launch): the midpoint, kept to 9, kept to 3", true,
         {-1.0f, 2.0f, -10.0f}, {6.0f, 9.0f, 3.0f}},
        {"nobody: the offset and the launch alone, kept to 3", false, {0.5f, 5.0f}, {3.0f, 6.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TosserBattle battle;
        if (c.enemy) battle.Monster({-4.0f, 0.0f, 0.0f});
        std::string entries;
        for (float offset : c.offsets) entries += (entries.empty() ? "" : ",") + Entry(offset);
        battle.Throw(entries);
        battle.Step();
        const std::vector<Vector3> velocities = battle.BombVelocities();
        ASSERT_EQ(velocities.size(), c.distances.size()) << "the whole volley in the first update";
        for (std::size_t i = 0; i < velocities.size(); ++i) {
            SCOPED_TRACE(i);
            ExpectThrowOf(velocities[i], c.distances[i]);
        }
    }
}

TEST(Monster4101Skill1Test, TheThrowIsOneOfTheSpreadsCandidates) {
    TosserBattle battle;
    battle.Monster({-4.0f, 0.0f, 0.0f});
    // Aimed at 6; amplitude 2 over 3 candidates: 5, 6 or 7.
    battle.Throw(Entry(-1.0f, 2.0f, 3));
    battle.Step();
    const std::vector<Vector3> velocities = battle.BombVelocities();
    ASSERT_EQ(velocities.size(), 1u);
    // A throw lasts 2 s and flies towards negative x, so the distance is the speed across times
    // -2. The draw is random, hence any of the three candidates passes.
    const float distance = -2.0f * velocities[0].x;
    EXPECT_TRUE(std::abs(distance - 5.0f) < 1e-3f || std::abs(distance - 6.0f) < 1e-3f ||
                std::abs(distance - 7.0f) < 1e-3f)
        << distance;
}

// The particles are switched off by the first bomb, not by the cast, so a volley without entries
// must leave them on.
TEST(Monster4101Skill1Test, NoEntriesThrowNothing) {
    TosserBattle battle;
    Tosser& tosser = battle.Throw("");
    battle.Step(5);
    EXPECT_TRUE(tosser.Projectiles().empty());
    EXPECT_EQ(battle.Particles(false), 0);
}

TEST(Monster4101Skill1Test, ABombLeavesOneAreaOnTheCastersSpawnGroundWhereverItLands) {
    TosserBattle battle;
    Tosser& tosser = battle.Throw(Entry(0.0f));
    battle.Step();
    ASSERT_EQ(tosser.Projectiles().size(), 1u);
    // The reference is used only before the next Step, while the skill's projectile list is still
    // unchanged.
    Projectile& bomb = *tosser.Projectiles().front();
    // Landed on a raised ledge, touching two of its boxes at once and again.
    bomb.SetPosition({-1.5f, 3.0f, 0.0f});
    testing::TestObstacle ledge("ledge", {-1.5f, 2.5f}, {2.0f, 1.0f});
    testing::TestObstacle wall("wall", {-2.5f, 3.0f}, {1.0f, 2.0f});
    const std::vector<Obstacle*> touched{&ledge, &wall};
    // One call reports two obstacles and the second repeats them, giving four chances to create an
    // area. The bomb has to remember that it has already left one.
    tosser.OnProjectileHitObstacles(bomb, touched);
    tosser.OnProjectileHitObstacles(bomb, touched);
    ASSERT_EQ(tosser.MeleeSkills().size(), 1u) << "one area a bomb";
    const auto& area = *tosser.MeleeSkills().front();
    EXPECT_FLOAT_EQ(area.Position().x, -1.5f);
    EXPECT_FLOAT_EQ(area.Position().y, 0.0f) << "the caster's spawn height, not the ledge's";
    // Eight updates are 0.16 s, enough for the hitbox placed 0.1 s into the area.
    battle.Step(8);
    ASSERT_EQ(area.Projectiles().size(), 1u) << "its hitbox 0.1 s after the landing";
    const Vector3 at = area.Projectiles().front()->Position();
    EXPECT_FLOAT_EQ(at.x, -1.5f);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
}

TEST(Monster4101Skill1Test, TheParticlesGoOffWithTheFirstBombAndComeBackOneChannellingLater) {
    TosserBattle battle;
    // The channelling of 0.5 s is 25 updates. With the bombs made in update 1, the particles are
    // still off after 24 updates and back on by update 26.
    battle.Throw(Entry(0.0f) + "," + Entry(0.0f), 0.5f);
    battle.Step();
    EXPECT_EQ(battle.Particles(false), 1) << "the second bomb of the tick does not restart the timer";
    // The timer counts from the update that made the bomb.
    battle.Step(23);
    EXPECT_EQ(battle.Particles(true), 0);
    battle.Step(2);
    EXPECT_EQ(battle.Particles(true), 1);
}

TEST(Monster4101Skill1Test, TheParticlesComeBackAndTheAreasEndHoweverTheSkillEnds) {
    for (bool interrupted : {false, true}) {
        SCOPED_TRACE(interrupted ? "interrupted, as a dying caster's skill is" : "finished");
        TosserBattle battle;
        // A channelling of 5 s keeps the timer from running out within the few updates made here,
        // so the particles can only come back through the end of the skill.
        Tosser& tosser = battle.Throw(Entry(0.0f), 5.0f);
        battle.Step();
        ASSERT_EQ(battle.Particles(false), 1);
        Projectile& bomb = *tosser.Projectiles().front();
        testing::TestObstacle ground("bottom", {0.0f, -0.5f}, {20.0f, 1.0f});
        const std::vector<Obstacle*> touched{&ground};
        tosser.OnProjectileHitObstacles(bomb, touched);
        battle.Step(8);
        ASSERT_EQ(tosser.MeleeSkills().front()->Projectiles().size(), 1u);
        // An interrupt is followed by OnFinish as well, and the count of 1 below shows that the
        // two together switch the particles on just once.
        if (interrupted) tosser.Interrupt();
        tosser.OnFinish(battle.Caster());
        EXPECT_EQ(battle.Particles(true), 1);
        // The poison area is a skill of its own, so interrupting the tosser has to be passed on to
        // it.
        if (interrupted) {
            EXPECT_TRUE(tosser.MeleeSkills().front()->IsInterrupted());
        }
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
