/*
 * Checks roots that grow one after another beside an enemy, break if they hold nobody, or pull a
 * shackled enemy onto themselves while the caster is freed. RootsBattle sets the skill's options
 * in its constructor and casts in Grow; the tests then step the battle and count the frames copied
 * from three held effects to see which event took place. The last test drives the pulling
 * trajectory by hand, without the roots skill. An update lasts 0.02 s.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/PresentationPayloads.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/DefaultMeleeSkill.h"
#include "skills/monsters/Monster4005/Monster4005Skill2.h"
#include "skills/monsters/Monster4005/StandStillDragTrajectory.h"
#include "support/skills/KindTestBattle.h"
#include "support/skills/TestDoubles.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::FramesOf;
using Roots = Monster4005::Monster4005Skill2;

// An effect template marked not to spawn by itself, of that kind.
TemplateRef MarkedEffect(const std::string& kind) {
    const std::string path = "Effect/Monster/4005/Root" + kind;
    auto parsed = platform::engine::SceneTemplate::Parse(
        path, fmt::format(R"({{"name": "Root", "components": [{{"type": "VfxNotAutoSpawn", "vfxType": "{0}"}}]}})",
                          kind));
    return std::make_shared<SceneObjectTemplate>(path, std::move(parsed).Value());
}

std::unique_ptr<EventFrame> EffectFrame(const TemplateRef& effect) {
    return EventFrame::OfVfx(0.0f, {effect}, false, false, false, CoordinateOrigin::CasterPosition, {0.0f, 0.0f});
}

// A rootmother at the origin facing left whose roots are 2 x 1 hitboxes
// living 0.3 s, in a map from -10 to 10.
class RootsBattle : public testing::KindTestBattle {
public:
    explicit RootsBattle(const std::string& extras) { config->extras = extras; }

    Roots& Grow() {
        return Cast<Roots>(FramesOf(HitboxFrame(0.0f, 1, 0.3f), EffectFrame(normal), EffectFrame(breaking),
                                    EffectFrame(startup)));
    }
    // Frames of the timeline (pending or fired) copied from the effect.
    int Copies(const TemplateRef& effect) const {
        // A frame moves from the pending list to the processed one when it fires, so both are
        // counted; otherwise the result would depend on when it is asked.
        int count = 0;
        for (const auto* frames : {&skill->PendingEventFrames(), &skill->ProcessedEventFrames()}) {
            for (const auto& frame : *frames) {
                if (frame->Vfx() != nullptr && frame->Vfx()->VfxTemplate() == effect) ++count;
            }
        }
        return count;
    }
    // The x of every root hitbox standing now.
    std::vector<float> RootXs() const {
        std::vector<float> xs;
        for (const auto& root : skill->Projectiles()) xs.push_back(root->Position().x);
        return xs;
    }
    void Shackle(core::Entity& enemy) {
        CharacterOf(enemy).AddModifier(
            std::make_shared<testing::RecordingModifier>(ModifierType::Shackle, 5.0f, false, "shackle", world.log));
    }

    TemplateRef normal = MarkedEffect("Normal");
    TemplateRef breaking = MarkedEffect("Break");
    TemplateRef startup = MarkedEffect("Startup");
};

TEST(Monster4005Skill2Test, SequentialGapsTakeTheListInTurn) {
    RootsBattle battle(R"({"spawnIntervals": [0.5, 1]})");
    Roots& roots = battle.Grow();
    // The gaps after roots 1, 2, 3, 4.
    const std::vector<float> expected{0.5f, 1.0f, 0.5f, 1.0f};
    // The position in the list is the count modulo 2, so count 2 is back at 0.5.
    for (int count = 0; count < 4; ++count) EXPECT_FLOAT_EQ(roots.GetSpawnInterval(count), expected[count]) << count;
}

TEST(Monster4005Skill2Test, RootsGrowAfterTheirGapsUpToTheCount) {
    // At 0.2 s, then 0.5 s and 1 s later; three at most.
    RootsBattle battle(R"({"activateTime": 0.2, "rootCount": 3, "spawnIntervals": [0.5, 1], "minRange": 1,)"
                       R"( "maxRange": 6})");
    Roots& roots = battle.Grow();
    // (updates, roots grown by then)
    const std::vector<std::pair<int, int>> rootsAfterSteps = {{8, 0},  {12, 1}, {32, 1}, {38, 2},
                                                              {82, 2}, {88, 3}, {200, 3}};
    int stepped = 0;
    for (const auto& [steps, count] : rootsAfterSteps) {
        battle.Step(steps - stepped);
        stepped = steps;
        EXPECT_EQ(roots.WaveIndex(), count) << "after " << steps << " updates";
    }
    EXPECT_EQ(battle.Copies(battle.startup), 3) << "each root announced";
}

TEST(Monster4005Skill2Test, ARootStandsBesideTheEnemyWithinRangeAndInsideTheMapsPadding) {
    // The root's distance from the caster is the enemy's, held between minRange and maxRange: 10
    // becomes 6, 3 stays and 0.5 becomes 2. The side comes from the enemy, not from the facing.
    struct Case {
        const char* name;
        float enemyX;
        Direction facing;
        float rootX;
    };
    // maxRange 6, padding 1, no spread; the map from -10 to 10.
    const std::vector<Case> cases = {
        {"10 to the left: 6 to the left", -10.0f, Direction::Left, -6.0f},
        {"the same, the monster facing away", -10.0f, Direction::Right, -6.0f},
        {"3 to the right", 3.0f, Direction::Left, 3.0f},
        {"closer than minRange 2: at 2", 0.5f, Direction::Left, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RootsBattle battle(R"({"rootCount": 1, "minRange": 2, "maxRange": 6, "padding": 1})");
        battle.Monster({c.enemyX, 0.0f, 0.0f});
        battle.Caster().Face(c.facing);
        battle.Grow();
        battle.Step(3);
        const std::vector<float> xs = battle.RootXs();
        ASSERT_EQ(xs.size(), 1u);
        EXPECT_NEAR(xs[0], c.rootX, 1e-4f);
    }
    // Here maxRange 12 lets the root reach the enemy at -9.8, so what stops it is the map: -10
    // plus a padding of 1 is -9.
    RootsBattle edge(R"({"rootCount": 1, "minRange": 2, "maxRange": 12, "padding": 1})");
    edge.Monster({-9.8f, 0.0f, 0.0f});
    edge.Grow();
    edge.Step(3);
    ASSERT_EQ(edge.RootXs().size(), 1u);
    EXPECT_NEAR(edge.RootXs()[0], -9.0f, 1e-4f) << "1 unit inside the edge";
}

TEST(Monster4005Skill2Test, ARootWhoseFighterResistsTheShackleBreaksAndRootsKeepGrowing) {
    RootsBattle battle(R"({"rootCount": 3, "spawnIntervals": [0.2], "minRange": 1, "maxRange": 6})");
    // Far longer than the 0.4 s stepped, so the channel cannot end by time alone.
    battle.config->channelingDuration = 5.0f;
    battle.Monster({-2.0f, 0.0f, 0.0f});
    Roots& roots = battle.Grow();
    // 0.4 s is past the first root's 0.3 s life and the 0.2 s gap to the second, and the enemy
    // never gets a Shackle.
    battle.Step(20);
    EXPECT_FALSE(roots.IsRooted());
    EXPECT_FALSE(roots.IsChannelingFinish());
    EXPECT_GE(battle.Copies(battle.breaking), 1) << "the first root broke at its end";
    EXPECT_EQ(battle.Copies(battle.normal), 0);
    EXPECT_GE(roots.WaveIndex(), 2);
}

TEST(Monster4005Skill2Test, AHeldFighterIsPulledOntoItsRootAndTheMonsterIsFreeWhileTheSkillRunsOn) {
    // The root grows 2 to the left; the enemy stands 2.5 to the left, on it.
    RootsBattle battle(R"({"rootCount": 3, "spawnIntervals": [0.2], "minRange": 2, "maxRange": 2})");
    battle.config->duration = 5.0f;
    battle.config->channelingDuration = 5.0f;
    core::Entity& enemy = battle.Monster({-2.5f, 0.0f, 0.0f});
    battle.CharacterOf(enemy).Update(0.0f);  // its spawn position
    Roots& roots = battle.Grow();
    battle.Step(3);
    ASSERT_EQ(battle.RootXs().size(), 1u);
    EXPECT_FALSE(roots.IsRooted()) << "a hit alone holds nobody";
    battle.Shackle(enemy);
    battle.Step();
    EXPECT_TRUE(roots.IsRooted());
    EXPECT_TRUE(roots.IsChannelingFinish()) << "the monster may act again";
    EXPECT_FALSE(roots.IsFinish()) << "the skill runs on";
    EXPECT_EQ(battle.Copies(battle.normal), 1) << "the root effect";
    // 8 updates are 0.16 s, just over the pull's 0.15 s.
    battle.Step(8);
    EXPECT_NEAR(battle.CharacterOf(enemy).Position().x, -2.0f, 0.05f) << "pulled onto the root in 0.15 s";
    const int grown = roots.WaveIndex();
    // 30 more updates are 0.6 s: time for the other two roots at gaps of 0.2 s, and past the 0.3 s
    // life of the holding root's hitbox. An unchanged count therefore shows that growing stopped.
    battle.Step(30);
    EXPECT_EQ(roots.WaveIndex(), grown) << "no more roots";
    EXPECT_EQ(battle.Copies(battle.breaking), 0) << "the holding root does not break";
}

TEST(Monster4005Skill2Test, TheClipIsBackAtTheNormalSpeedHoweverTheRootsEnd) {
    for (bool interrupted : {false, true}) {
        SCOPED_TRACE(interrupted ? "interrupted, as a dying caster's skill is" : "finished");
        RootsBattle battle(R"({"slowFrom": 0.01, "slowTo": 5, "slowSpeed": 0.3})");
        Roots& roots = battle.Grow();
        // 0.06 s lies inside the slow stretch, which runs until 5 s, so the clip is still slowed
        // when the skill ends and the return to speed 1 has to come from the ending itself.
        battle.Step(3);
        const std::string current = "fighter " + std::to_string(battle.Caster().Id()) + " AdjustCurrentAnimationSpeed";
        ASSERT_EQ(battle.world.log->Starting(current).back(), current + " 0.3");
        if (interrupted) roots.Interrupt();
        roots.OnFinish(battle.Caster());
        const std::string all = "fighter " + std::to_string(battle.Caster().Id()) + " AdjustAllAnimationSpeed";
        EXPECT_EQ(battle.world.log->Starting(all).back(), all + " 1");
    }
}

TEST(StandStillDragTrajectoryTest, AShackledFighterIsPulledToThePivotIn015Seconds) {
    testing::KindTestBattle battle;
    core::Entity& enemy = battle.Monster({-3.0f, 0.0f, 0.0f});
    battle.Cast<DefaultMeleeSkill>(FramesOf(testing::KindTestBattle::HitboxFrame(0.0f, 1, 1.0f)));
    battle.Step();
    ASSERT_EQ(battle.skill->Projectiles().size(), 1u);
    Projectile& root = *battle.skill->Projectiles().front();
    // The trajectory is updated by hand from here on; the melee skill above just supplies a hitbox
    // to pass in, and the battle itself stands still.
    Monster4005::StandStillDragTrajectory drag(battle.world.environment);
    // The pivot is -1 and the offset from it -2, which is the enemy's place at -3.
    drag.AddTarget(battle.CharacterOf(enemy).Id(), {-1.0f, 0.0f, 0.0f}, {-2.0f, 0.0f, 0.0f});
    const Vector3 stands = root.Position();
    drag.Update(0.05f, root, stands);
    EXPECT_NEAR(battle.CharacterOf(enemy).Position().x, -3.0f, 1e-4f) << "not shackled: left alone";
    battle.CharacterOf(enemy).AddModifier(
        std::make_shared<testing::RecordingModifier>(ModifierType::Shackle, 5.0f, false, "shackle", battle.world.log));
    drag.Update(0.05f, root, stands);
    // The update before the shackle moved nobody but used up 0.05 s, so after this one 0.05 of the
    // 0.15 s is left: a third of the offset, -0.667, from the pivot at -1 gives -1.667.
    EXPECT_NEAR(battle.CharacterOf(enemy).Position().x, -1.0f - 2.0f * (0.05f / 0.15f), 1e-4f);
    drag.Update(0.05f, root, stands);
    EXPECT_NEAR(battle.CharacterOf(enemy).Position().x, -1.0f, 1e-4f) << "on the pivot";
    // A last step may still run on what rounding left of the 0.15 s.
    drag.Update(0.05f, root, stands);
    const float after = battle.CharacterOf(enemy).Position().x;
    // Moved away on purpose, so that the check shows the update putting the hitbox back at the
    // place passed to it.
    root.SetPosition({5.0f, 5.0f, 0.0f});
    drag.Update(0.05f, root, stands);
    EXPECT_EQ(root.Position(), stands) << "the hitbox stands where it first was";
    EXPECT_FLOAT_EQ(battle.CharacterOf(enemy).Position().x, after) << "the pull is over";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
