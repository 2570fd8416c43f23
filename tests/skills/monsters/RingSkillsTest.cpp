/*
 * Checks a ring of shots that circle a caster: where each slot starts, which way the ring turns,
 * and when the slot of an ended shot is filled again. RingBattle casts the skill and hands it
 * back, and the tests then read its angles and slots, at once or after stepping the battle on. An
 * update lasts 0.02 s, so 45 updates are 0.9 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/monsters/Monster75012/Monster75012Skill2.h"
#include "support/skills/RangedSkillBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using Ring = Monster75012::Monster75012Skill2;

// A ring caster at x 2 facing left: 7 slots of radius 2 fired 0.1 s apart
// from 0.1 s, each living 1 s, turning at 90 degrees a second, refilled
// every 0.5 s.
class RingBattle : public testing::RangedSkillBattle {
public:
    Ring& Spin(float initialAngle = 0.0f) {
        config->extras = R"({"activateTime": 0.1, "projectileCount": 7, "spawnInterval": 0.1, "initialAngle": )" +
                         std::to_string(initialAngle) +
                         R"(, "radius": 2, "circularSpeed": 90, "refreshTime": 0.5})";
        config->duration = 10.0f;
        auto made = std::make_shared<Ring>(MakeDependencies());
        DamageFields fields = Fields();
        fields.timeToLive = 1.0f;
        made->AddEventFrame(EventFrame::OfDamageWithRangerProjectile(0.0f, std::move(fields), Shot()));
        // The battle keeps a share of the skill, so the returned reference stays valid after made
        // goes out of scope.
        skill = made;
        made->OnCast(Caster());
        return *made;
    }
};

TEST(Monster75012Skill2Test, SevenSlotsAreFiftyOneDegreesApartLeavingFiftyFourBetweenTheLastAndTheFirst) {
    RingBattle battle;
    battle.Caster().Face(Direction::Right);
    Ring& ring = battle.Spin(10.0f);
    // Six steps of 51 cover 306 degrees, so 54 remain; 360 / 7 is about 51.43, and the slots use
    // its whole part.
    for (int32_t slot = 0; slot < 7; ++slot) EXPECT_FLOAT_EQ(ring.GetCurrentAngle(slot), 10.0f + 51.0f * slot) << slot;
    EXPECT_FLOAT_EQ(360.0f - (ring.GetCurrentAngle(6) - ring.GetCurrentAngle(0)), 54.0f);
    EXPECT_FLOAT_EQ(ring.GetDelayTrajectory(0), 0.7f);
    EXPECT_FLOAT_EQ(ring.GetDelayTrajectory(6), 0.1f);
}

TEST(Monster75012Skill2Test, ACasterFacingLeftStartsHalfARoundOnAndTurnsTheOtherWay) {
    RingBattle battle;
    Ring& ring = battle.Spin(10.0f);
    EXPECT_FLOAT_EQ(ring.GetCurrentAngle(0), 190.0f);
    // 10 + 180 is 190, and the next slot lies at 139 because the step is subtracted.
    EXPECT_FLOAT_EQ(ring.GetCurrentAngle(1), 190.0f - 51.0f);
}

TEST(Monster75012Skill2Test, TheShotsOrbitTheCasterOnTheirSlotsAndAnEndedOneIsRefilledAtTheNextTick) {
    RingBattle battle;
    Ring& ring = battle.Spin();
    battle.Step(45);  // all seven out by 0.8 s
    ASSERT_EQ(ring.Projectiles().size(), 7u);
    EXPECT_EQ(ring.FilledSlots().size(), 7u);
    for (const auto& shot : ring.Projectiles()) {
        const Vector3 at = shot->Position();
        EXPECT_NEAR(std::hypot(at.x - 2.0f, at.y), 2.0f, 1e-3f) << "on the circle round the caster";
    }
    battle.Step(18);  // 1.26 s: the first two have ended
    EXPECT_EQ(ring.FilledSlots().size(), 5u) << "their slots are free";
    battle.Step(11);  // 1.48 s: four have ended
    EXPECT_EQ(ring.FilledSlots().size(), 3u);
    // 76 updates are 1.52 s. The fifth shot, fired at 0.5 s, ends at about the tick itself, so its
    // slot may be free or filled; six is the sure count.
    battle.Step(2);  // past the refill tick at 1.5 s
    EXPECT_GE(ring.FilledSlots().size(), 6u) << "the free slots filled at the refill tick";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
