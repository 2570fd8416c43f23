/*
 * Checks where and when eruption skills strike, by casting each one in a small simulated battle,
 * stepping the clock and reading what the skill has produced. The extras must be in the config
 * before the cast, because the waves, columns and clip times under test come from them. The battle
 * keeps the skill it cast, and the strike positions are read from that skill's live hitboxes. One
 * step is 0.02 s, so step counts stand for times and are chosen to land between events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/monsters/Monster10001/Monster10001Skill2.h"
#include "skills/monsters/Monster75011/Monster75011Skill2.h"
#include "skills/monsters/Monster9100/Monster9100Skill3.h"
#include "support/skills/KindTestBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FramesOf;
using Eruptions = Monster75011::Monster75011Skill2;
using Columns = Monster9100::Monster9100Skill3;

// A caster at the origin facing left, on the ground it spawned on.
class EruptionBattle : public testing::KindTestBattle {
public:
    // The zero-length update settles the caster without using up any time, so a test's step counts
    // start from zero.
    explicit EruptionBattle(const std::string& extras) {
        config->extras = extras;
        config->duration = 10.0f;
        Caster().Update(0.0f);
    }
    // The x of every hitbox standing now, in creation order.
    std::vector<float> StrikeXs() const {
        std::vector<float> xs;
        for (const auto& strike : skill->Projectiles()) xs.push_back(strike->Position().x);
        return xs;
    }
};

TEST(Monster75011Skill2Test, WavesStrikeUnderTheEnemyOrFurtherAheadWithoutOne) {
    struct Case {
        const char* name;
        bool enemy;
        std::vector<float> strikes;
    };
    // Three waves at 0.1 s, then every 0.5 s; hitboxes living 0.1 s are
    // seen right after each wave.
    const std::vector<Case> cases = {
        {"one enemy at -3: struck by every wave", true, {-3.0f, -3.0f, -3.0f}},
        {"nobody: 2, 4 and 6 ahead", false, {-2.0f, -4.0f, -6.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EruptionBattle battle(R"({"activateTime": 0.1, "interval": 0.5, "waveCount": 3})");
        if (c.enemy) battle.Monster({-3.0f, 0.0f, 0.0f});
        Eruptions& eruptions = battle.Cast<Eruptions>(FramesOf(testing::KindTestBattle::HitboxFrame(0.0f, 1, 0.1f)));
        std::vector<float> seen;
        for (int wave = 0; wave < 3; ++wave) {
            // Seven steps make 0.14 s, just past the first wave at 0.1 s, and 25 steps make one
            // interval of 0.5 s. The readings fall at 0.14, 0.64 and 1.14 s, while that wave's
            // hitbox still stands.
            battle.Step(wave == 0 ? 7 : 25);
            const std::vector<float> xs = battle.StrikeXs();
            ASSERT_FALSE(xs.empty()) << "wave " << wave;
            // The last entry is the newest hitbox, so an older one still standing could not be
            // mistaken for this wave's.
            seen.push_back(xs.back());
        }
        EXPECT_EQ(eruptions.WaveIndex(), 3);
        for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.strikes[i], 1e-4f) << i;
        // A single monster gives three entries: a target is noted for each wave, and repeats are
        // kept.
        EXPECT_EQ(eruptions.CheckedTargetIds().size(), c.enemy ? 3u : 0u);
    }
}

TEST(Monster9100Skill3Test, ThreeColumnsOfTwoWithGapsOfOneSpanFromMinusFourToFour) {
    // Three columns 2 wide with two gaps of 1 cover 3 * 2 + 2 * 1 = 8, which is -4 to 4 around the
    // enemy and puts the column centres at -3, 0 and 3.
    EruptionBattle battle(R"({"activateTime": 0.05, "waveCount": 1, "columnCount": 3, "rangeEachColumnX": 2,)"
                          R"( "distanceBetweenColumnX": 1})");
    battle.Monster({-10.0f, 0.0f, 0.0f});
    battle.Cast<Columns>(FramesOf(testing::KindTestBattle::HitboxFrame(0.0f, 1, 1.0f),
                                  testing::KindTestBattle::HitboxFrame(0.0f, 1, 1.0f),
                                  testing::KindTestBattle::HitboxFrame(0.0f, 1, 1.0f)));
    // Counted after the cast, so only draws made while stepping are measured.
    const int drawsBefore = battle.world.environment.Draws().Draws();
    battle.Step(6);
    const std::vector<float> xs = battle.StrikeXs();
    ASSERT_EQ(xs.size(), 9u) << "three strikes a column";
    // Strikes 0-2 are the first strikes of columns 0-2, 3-5 the second,
    // 6-8 the third; each column's strikes share its drawn point.
    const std::vector<float> centres{-3.0f, 0.0f, 3.0f};
    for (std::size_t column = 0; column < 3; ++column) {
        SCOPED_TRACE(column);
        // The columns are laid around the enemy at -10, so its x is taken off before comparing
        // with the centres.
        const float x = xs[column] - (-10.0f);
        EXPECT_GE(x, centres[column] - 1.0f - 1e-4f);
        EXPECT_LE(x, centres[column] + 1.0f + 1e-4f);
        EXPECT_FLOAT_EQ(xs[column + 3], xs[column]);
        EXPECT_FLOAT_EQ(xs[column + 6], xs[column]);
    }
    EXPECT_GE(battle.world.environment.Draws().Draws() - drawsBefore, 3) << "the columns draw from the battle";
}

TEST(Monster10001Skill2Test, ItsClipsFollowTheirClockAlongTheEruptions) {
    EruptionBattle battle(R"({"waveCount": 1, "animationConfig": {"startLoopTime": 0.1, "recoveryTime": 0.3,)"
                          R"( "animLoop": "spin", "animRecovery": "rest"}})");
    auto& spin = battle.Cast<Monster10001::Monster10001Skill2>();
    ASSERT_NE(spin.AnimController(), nullptr);
    const std::string caster = "fighter " + std::to_string(battle.Caster().Id()) + " PlayAnimation ";
    // The readings fall at 0.08, 0.12 and 0.36 s, on either side of the loop start at 0.1 s and
    // past the recovery at 0.3 s, so rounding at the exact moment cannot matter.
    battle.Step(4);
    EXPECT_EQ(battle.Logged(caster + "spin"), 0);
    battle.Step(2);
    EXPECT_EQ(battle.Logged(caster + "spin"), 1);
    battle.Step(12);
    EXPECT_EQ(battle.Logged(caster + "rest"), 1);
    EXPECT_EQ(spin.WaveIndex(), 1) << "the eruptions run as well";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
