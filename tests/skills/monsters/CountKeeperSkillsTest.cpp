/*
 * Covers a skill that draws one numbered animation per cast and plays the effect that belongs to
 * it, and a skill whose shots steer along curves. The curve is tested on its own first, for where
 * it aims and for when it may turn, before a full cast checks how several shots share a short list
 * of curves. Left is the negative x direction throughout, and a facing or turn direction of -1
 * belongs to a caster looking left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/PresentationPayloads.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/monsters/Monster75009/Monster75009Skill1.h"
#include "skills/monsters/Monster75009/Monster75009Skill2.h"
#include "support/skills/Boss2000001Battle.h"
#include "support/skills/KindTestBattle.h"
#include "support/skills/RangedSkillBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FramesOf;
using testing::KindTestBattle;
using Numbered = Monster75009::Monster75009Skill1;
using CurvingShots = Monster75009::Monster75009Skill2;
using Monster75009::CurveTrajectory;

TEST(Monster75009Skill1Test, FromOneToThreeEachCastPlaysOneOfThreeAnimationsWithItsOwnEffect) {
    KindTestBattle battle;
    // The animation's name is the prefix plus the drawn number, so the range gives Skill1_1 to
    // Skill1_3, and the effects pair with these in the order of their frames.
    battle.config->extras = R"({"prefix": "Skill1_", "fromIndex": 1, "toIndex": 3})";
    const std::vector<TemplateRef> effects = {testing::MarkedEffect("Normal"), testing::MarkedEffect("Break"),
                                              testing::MarkedEffect("Startup")};
    std::set<int32_t> drawn;
    // If the draws are even and independent, 24 casts miss one of the three numbers with a chance
    // of about 3 x (2/3)^24, under 0.02 percent, so the check on the drawn set can ask for all of
    // them.
    for (int cast = 0; cast < 24; ++cast) {
        Numbered& attack = battle.Cast<Numbered>(FramesOf(testing::EffectFrame(effects[0]),
                                                          testing::EffectFrame(effects[1]),
                                                          testing::EffectFrame(effects[2])));
        const int32_t k = attack.DrawnIndex();
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 3);
        drawn.insert(k);
        // The three effects are held back, and only the one at place k - 1 goes on, because the
        // draw counts from 1 and the list from 0.
        EXPECT_EQ(attack.HeldVfxCount(), 3u);
        ASSERT_EQ(attack.PendingEventFrames().size(), 1u) << "only the drawn effect goes on";
        EXPECT_EQ(attack.PendingEventFrames().front()->Vfx()->VfxTemplate(), effects[static_cast<std::size_t>(k - 1)]);
        // The log keeps the entries of earlier casts, so only its last one belongs to this draw.
        // Its final character is compared, which works while the number has one digit.
        const std::vector<std::string> played = battle.world.log->Starting(
            "fighter " + std::to_string(battle.Caster().Id()) + " PlayAnimation Skill1_");
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(played.back().back(), static_cast<char>('0' + k));
    }
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(drawn, (std::set<int32_t>{1, 2, 3}));
}

// A shot starting at (0, 1) from a caster at the origin facing left, turning
// -1 (the caster's facing), aimed into a box offset (0.2, 0.1).
TEST(CurveTrajectoryTest, AnAimBehindTheCastersFacingIsReplacedByThePointFiveAhead) {
    struct Case {
        const char* name;
        float enemyX;
        float aimX;
    };
    // Ahead, the aim is -4 + 0.2 = -3.8. Behind, the enemy's 4 is dropped for the point 5 to the
    // left of the caster at 0, which gives -5 + 0.2 = -4.8. The default target is that same -4.8
    // in both rows.
    const std::vector<Case> cases = {
        {"enemy ahead at -4: its body plus the offset", -4.0f, -3.8f},
        {"enemy behind at 4: 5 ahead plus the offset", 4.0f, -4.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KindTestBattle battle;
        core::Entity& enemy = battle.Monster({c.enemyX, 0.0f, 0.0f});
        battle.GiveView(enemy);
        const CurveTrajectory curve(&battle.entities, enemy.Id(), {0.0f, 1.0f, 0.0f}, 4.0f, 45.0f, 90.0f, -1, -1,
                                    {0.0f, 0.0f, 0.0f}, {0.2f, 0.1f, 0.0f}, {});
        EXPECT_NEAR(curve.LastTargetPosition().x, c.aimX, 1e-4f);
        EXPECT_NEAR(curve.DefaultTargetPosition().x, -4.8f, 1e-4f);
        // CurVelocity has length 1, so it gives the direction and not the pace; speed has to be
        // measured from positions, as Monster75009Skill2Test does.
        EXPECT_NEAR(curve.CurVelocity().Magnitude(), 1.0f, 1e-5f);
    }
}

TEST(CurveTrajectoryTest, AShotTurnsOnlyTheWayItsCastersFacingGives) {
    struct Case {
        const char* name;
        int32_t turnDirection;
        // The way to the aim, from a shot flying straight left.
        Vector3 dir;
        bool turns;
    };
    // For a shot flying left, counter-clockwise bends downwards, so (-1, -1) lies 45 degrees that
    // way. A turn direction of -1 allows only this sense and 1 only the opposite. The right sense
    // is not enough: an aim 135 degrees off is refused, and so is the 0.6 degrees of (-1, -0.01).
    const std::vector<Case> cases = {
        {"facing left, aim 45 degrees counter-clockwise", -1, {-1.0f, -1.0f, 0.0f}, true},
        {"facing left, aim 45 degrees clockwise", -1, {-1.0f, 1.0f, 0.0f}, false},
        {"facing left, aim 135 degrees counter-clockwise", -1, {1.0f, -1.0f, 0.0f}, false},
        {"facing left, aim within the threshold", -1, {-1.0f, -0.01f, 0.0f}, false},
        {"facing right, aim 45 degrees clockwise", 1, {-1.0f, 1.0f, 0.0f}, true},
        {"facing right, aim counter-clockwise", 1, {-1.0f, -1.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Aimed 5 ahead of a caster facing left, with no start angle: the
        // shot flies straight left.
        CurveTrajectory curve(nullptr, std::nullopt, {0.0f, 0.0f, 0.0f}, 4.0f, 0.0f, 90.0f, c.turnDirection, -1,
                              {0.0f, 0.0f, 0.0f}, {}, {});
        // With no entities and no target passed, the start direction rests on the default aim
        // alone. A shot that started askew would be taken for a turned one below, so the test
        // stops here if it does.
        ASSERT_NEAR(curve.CurVelocity().x, -1.0f, 1e-5f);
        curve.UpdateVelocity(0.1f, c.dir);
        // A turn of 9 degrees gives a y of about 0.16, far above this limit, which only leaves
        // room for rounding.
        const bool turned = std::fabs(curve.CurVelocity().y) > 1e-4f;
        EXPECT_EQ(turned, c.turns);
        if (turned) {
            // Negating x measures the angle from straight left, and fabs makes both senses of
            // turning comparable. The divisor is pi / 180, the radians in a degree.
            const float degrees = std::fabs(std::atan2(curve.CurVelocity().y, -curve.CurVelocity().x)) / 0.017453292f;
            EXPECT_NEAR(degrees, 9.0f, 1e-3f) << "90 degrees a second for 0.1 s";
        }
    }
}

TEST(Monster75009Skill2Test, ShotsTakeTheTrajectoriesInTurn) {
    testing::RangedSkillBattle battle;
    // Three shots start at frame 0 but only two curves are listed, so the third shot has to go
    // back to the first curve.
    battle.config->extras = R"({"phase1": {"shots": [{"startFrame": 0}, {"startFrame": 0}, {"startFrame": 0}],)"
                            R"( "size": {"x": 0, "y": 0}},)"
                            R"( "phase2": {"trajectories": [{"speed": 2, "initAngle": 0}, {"speed": 6, "initAngle": 0}]}})";
    battle.config->duration = 5.0f;
    // Still shots: they move by their curve alone.
    RangerDamageFields still = testing::RangedSkillBattle::Shot();
    still.rangerProjectileVelocity = {0.0f, 0.0f};
    auto frame =
        EventFrame::OfDamageWithRangerProjectile(0.0f, testing::RangedSkillBattle::Fields(), std::move(still));
    // A cast to a reference throws std::bad_cast when the skill is of another type, so a wrong
    // skill cannot slip through as a null pointer.
    auto& shots = dynamic_cast<CurvingShots&>(
        battle.CastWith(std::make_shared<CurvingShots>(battle.MakeDependencies()), std::move(frame)));
    battle.Step(2);
    ASSERT_EQ(shots.Projectiles().size(), 3u);
    // The counter runs on to 3 and does not wrap at the two curves; places 0, 1 and 2 take curves
    // 0, 1 and 0.
    EXPECT_EQ(shots.CurveIndex(), 3);
    std::vector<float> before;
    // Speed is the distance covered in one update divided by kRangedStep. The shots are matched by
    // their place in the list, so that order must hold across the update.
    for (const auto& shot : shots.Projectiles()) before.push_back(shot->Position().x);
    battle.Step();
    const std::vector<float> speeds = {2.0f, 6.0f, 2.0f};
    for (std::size_t i = 0; i < speeds.size(); ++i) {
        EXPECT_NEAR(std::fabs(shots.Projectiles()[i]->Position().x - before[i]) / testing::kRangedStep, speeds[i],
                    1e-2f)
            << i;
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
