/*
 * Casts a skill whose shots each leave a melee hitbox where they end, and reads the result from
 * the skill's companion melee skill. The fixture fires one short-lived shot, with a melee frame
 * added before the cast if the test wants one. Stepping the battle ends the shot, and the
 * companion then fires the hitbox in its own update. Spawn points are relative to the caster, with
 * negative x in front of it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/heroes/Ancient/Ancient7000Skill.h"
#include "support/skills/MeleeHitboxFrame.h"
#include "support/skills/RangedSkillBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using Trailing = Ancient::Ancient7000Skill;

class AncientTrailingShotsTest : public ::testing::Test, public testing::RangedSkillBattle {
protected:
    AncientTrailingShotsTest() { config->duration = 3.0f; }
    // A shot fired at 0 that flies 0.3 s, with the 2 x 1 melee template
    // unless told otherwise.
    Trailing& CastTrailing(bool withMelee = true) {
        DamageFields fields = Fields();
        // Short enough that the shot is still flying after 10 steps and has ended after 20.
        fields.timeToLive = 0.3f;
        auto made = std::make_shared<Trailing>(MakeDependencies());
        if (withMelee) made->AddEventFrame(testing::MeleeHitboxFrame(0.5f, 1, 0.1f, [](MeleeDamageFields&) {}));
        return static_cast<Trailing&>(
            CastWith(std::move(made), EventFrame::OfDamageWithRangerProjectile(0.0f, std::move(fields), Shot())));
    }
};

TEST_F(AncientTrailingShotsTest, TheMeleeFrameIsOnlyTheTemplateOfTheHitboxesShotsLeave) {
    Trailing& trailing = CastTrailing();
    ASSERT_EQ(trailing.PendingEventFrames().size(), 1u) << "the melee frame does not fire by itself";
    EXPECT_TRUE(trailing.MeleeSkill().PendingEventFrames().empty());
    Step(10);
    ASSERT_FALSE(trailing.Projectiles().empty());
    // Copied while the shot still flies. It moves on until it ends, so the hitbox must lie farther
    // out than this point.
    const Vector3 shotAt = trailing.Projectiles().front()->Position();
    Step(10);  // the shot has ended
    const auto& left = trailing.MeleeSkill().ProcessedEventFrames();
    ASSERT_EQ(left.size(), 1u) << "one hitbox for the one shot, fired at the companion's next update";
    const Vector2 spawn = left[0]->Damage()->GetSpawnPosition();
    EXPECT_LT(spawn.x, -(1.0f + std::abs(shotAt.x - Caster().Position().x))) << "in front, beyond where the shot was";
}

TEST_F(AncientTrailingShotsTest, AHitboxStartsWhereItsShotEndedAndReachesOnByItsWidth) {
    Trailing& trailing = CastTrailing();
    Caster().Place({2.0f, 1.0f, 0.0f});
    trailing.SpawnMelee({-3.0f, 1.5f});
    // SpawnMelee only hands the hitbox over; without this update the companion would not have
    // fired it yet.
    trailing.Update(testing::kRangedStep);
    const auto& left = trailing.MeleeSkill().ProcessedEventFrames();
    ASSERT_EQ(left.size(), 1u);
    const Vector2 spawn = left[0]->Damage()->GetSpawnPosition();
    // From the caster at (2, 1) to the shot's end at (-3, 1.5) is 5 in x; with half the width that
    // makes 6, negative because it is in front, and y is 1.5 - 1 = 0.5.
    EXPECT_FLOAT_EQ(spawn.x, -6.0f) << "half of the 2 wide box beyond the 5 to the shot";
    EXPECT_FLOAT_EQ(spawn.y, 0.5f) << "relative to the caster, as every melee spawn point";
}

TEST_F(AncientTrailingShotsTest, WithoutAMeleeFrameTheShotsLeaveNothing) {
    Trailing& trailing = CastTrailing(false);
    // Long enough for the shot to have ended, so the empty lists are not just those of a shot
    // still in flight.
    Step(25);
    EXPECT_TRUE(trailing.MeleeSkill().ProcessedEventFrames().empty());
    EXPECT_TRUE(trailing.MeleeSkill().PendingEventFrames().empty());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
