/*
 * Checks the direction, start and mirroring of slashes drawn across a hitbox's box, and a shot
 * that falls back to a 45 degree dive without an enemy. SlashBattle takes one slash description,
 * casts four slashes from it in Cut and plays their effects by hand in PlayAll, which hands a
 * scene object to the skill for each. Directions are read from the slashes after that, and starts
 * from the objects.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/monsters/Monster75005/Monster75005Skill1.h"
#include "skills/monsters/Monster75005/Monster75005Skill2.h"
#include "support/skills/Boss2000001Battle.h"
#include "support/skills/KindTestBattle.h"
#include "support/skills/MeleeHitboxFrame.h"
#include "support/skills/RangedSkillBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FramesOf;
using testing::KindTestBattle;
using Slashes = Monster75005::Monster75005Skill2;
using Monster75005::SlashDirection;

TEST(Monster75005Skill2Test, EachDirectionDrawsItsAnglesAroundItsOwnCentre) {
    // The range is the direction's centre less and plus the amplitude: Left is 180, so 10 gives
    // 170 to 190, and DownRight is -45, so it gives -55 to -35.
    struct Case {
        std::string direction;
        std::array<int32_t, 2> angles;
    };
    const std::vector<Case> cases = {
        {"", {-10, 10}},    {"Right", {-10, 10}}, {"Left", {170, 190}},     {"Up", {80, 100}},
        {"Down", {-100, -80}}, {"UpRight", {35, 55}}, {"DownRight", {-55, -35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        Slashes::Slash slash;
        slash.direction = c.direction;
        slash.amplitudeInAngles = 10;
        EXPECT_EQ(slash.ShowAnglesInDegree(), c.angles);
    }
    Slashes::Slash unknown;
    // A name outside the known set gives no value instead of falling back to some direction.
    unknown.direction = "Sideways";
    EXPECT_FALSE(unknown.SlashDirectionEnum().has_value());
}

// Four right slashes at the cast, across a box of 200 x 200 centred at the
// hitbox's offset (-1, 0.5) from a caster at the origin facing left.
class SlashBattle : public KindTestBattle {
public:
    explicit SlashBattle(const std::string& slash, bool fromCaster = false) {
        // The list gets one entry for four slashes, so the same description serves them all.
        config->extras = R"({"numberOfSlash": 4, "slashDuration": 0.5, "slashes": [)" + slash +
                         R"(], "firstSlashStartFromCasterPosition": )" + (fromCaster ? "true" : "false") + "}";
        auto parsed = platform::engine::SceneTemplate::Parse(
            "Effect/Skill/75005_1/TestSlash",
            R"({"name": "Slash", "components": [{"type": "Monster75005Skill2VfxTag"}]})");
        effect = std::make_shared<SceneObjectTemplate>("Effect/Skill/75005_1/TestSlash", std::move(parsed).Value());
    }

    Slashes& Cut() {
        // The box is made far larger than the 49.5 a slash's start lies from the centre, so that
        // start stays inside it.
        auto box = testing::MeleeHitboxFrame(1.0f, 1, 0.1f, [](MeleeDamageFields& melee) {
            melee.meleeDimension = {200.0f, 200.0f};
        });
        Slashes& slashes = Cast<Slashes>(FramesOf(std::move(box), testing::EffectFrame(effect)));
        Step();
        return slashes;
    }
    // Each slash's effect played, in order; the effect objects' places.
    std::vector<Vector3> PlayAll(Slashes& slashes) {
        std::vector<Vector3> starts;
        for (const auto& slash : slashes.SlashLogics()) {
            EXPECT_NE(slash->PlayedFrame(), nullptr);
            // The failed check above lets the loop go on, so a missing frame is skipped here, and
            // the result can then be shorter than the list of slashes.
            if (slash->PlayedFrame() == nullptr) continue;
            platform::engine::SceneObject& shadow = scene.CreateObject("shadow");
            slashes.OnVfxPlayed(*slash->PlayedFrame(), 0, shadow);
            starts.push_back(shadow.GetTransform().Position());
        }
        return starts;
    }

    TemplateRef effect;
};

TEST(Monster75005Skill2Test, RightSlashesWithoutRandomFlippingAlternateUnmirroredAndMirrored) {
    SlashBattle battle(R"({"direction": "Right", "amplitudeInAngles": 0})");
    Slashes& slashes = battle.Cut();
    ASSERT_EQ(slashes.SlashLogics().size(), 4u);
    battle.PlayAll(slashes);
    // An amplitude of 0 leaves the angle at exactly 0 degrees, so x is 1, and mirroring turns it
    // into -1.
    const std::vector<float> xs = {1.0f, -1.0f, 1.0f, -1.0f};
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_NEAR(slashes.SlashLogics()[i]->Direction().x, xs[i], 1e-5f) << i;
    }
}

TEST(Monster75005Skill2Test, ASlashWhoseStartSearchNeverLeavesTheBoxStarts49AndAHalfBehindTheCentre) {
    SlashBattle battle(R"({"direction": "Right", "amplitudeInAngles": 0})");
    Slashes& slashes = battle.Cut();
    const std::vector<Vector3> starts = battle.PlayAll(slashes);
    ASSERT_EQ(starts.size(), 4u);
    // The centre is (-1, 0.5); the first slash goes right, the second left.
    EXPECT_NEAR(starts[0].x, -1.0f - 49.5f, 1e-3f);
    // The start lies behind the travel, so a slash going left begins on the right, at 48.5, where
    // the first begins at -50.5.
    EXPECT_NEAR(starts[1].x, -1.0f + 49.5f, 1e-3f);
    EXPECT_NEAR(starts[0].y, 0.5f, 1e-3f);
}

TEST(Monster75005Skill2Test, TheFirstSlashMayStartAtTheCasterAndPointThroughTheCentre) {
    SlashBattle battle(R"({"direction": "Up", "amplitudeInAngles": 0})", true);
    Slashes& slashes = battle.Cut();
    const std::vector<Vector3> starts = battle.PlayAll(slashes);
    ASSERT_FALSE(starts.empty());
    EXPECT_NEAR(starts[0].x, 0.0f, 1e-5f);
    EXPECT_NEAR(starts[0].y, 0.0f, 1e-5f);
    // The slash runs from the caster at (0, 0) toward the centre at (-1, 0.5), whose distance is
    // the square root of 1.25, about 1.118; that gives (-0.894, 0.447) in place of the configured
    // Up.
    const Vector3 d = slashes.SlashLogics()[0]->Direction();
    EXPECT_NEAR(d.x, -1.0f / std::sqrt(1.25f), 1e-4f);
    EXPECT_NEAR(d.y, 0.5f / std::sqrt(1.25f), 1e-4f);
}

TEST(Monster75005Skill1Test, WithoutAnEnemyTheShotGoesDownAndForwardAt45Degrees) {
    for (const Direction facing : {Direction::Left, Direction::Right}) {
        SCOPED_TRACE(facing == Direction::Left ? "left" : "right");
        testing::RangedSkillBattle battle;
        battle.Caster().Face(facing);
        auto frame = EventFrame::OfDamageWithRangerProjectile(
            0.0f, testing::RangedSkillBattle::Fields(ProjectileType::RangerTowardTarget),
            testing::RangedSkillBattle::Shot());
        auto& shots = battle.CastWith(std::make_shared<Monster75005::Monster75005Skill1>(battle.MakeDependencies()),
                                      std::move(frame));
        // No monster was added, so the fallback direction applies; the facing picks the sign of x,
        // and y points down either way.
        const Vector2 d = shots.DirectionTowardNearestTarget(battle.Caster().Position(), false);
        const float half = std::sqrt(0.5f);
        EXPECT_NEAR(d.x, facing == Direction::Left ? -half : half, 1e-5f);
        EXPECT_NEAR(d.y, -half, 1e-5f);
        EXPECT_FALSE(shots.ShouldDestroyProjectileOnTargetHit()) << "the shots pierce";
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
