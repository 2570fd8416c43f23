/*
 * Checks two skills that act in turns: one fires salvos after set waits, aimed around a spot
 * chosen at the cast, and the other brings a fallen minion back after a drawn delay. SalvoBattle
 * adds its frames and casts in Fire, while ReturnsBattle hands its base a maker for the skill and
 * casts in Summoner. The tests then step the battle and count shots, minions and pending returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/damage/HealthComponent.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/monsters/Monster9002/Monster9002Skill2.h"
#include "skills/monsters/Monster9010/Monster9010Skill1.h"
#include "support/skills/RangedSkillBattle.h"
#include "support/skills/SpawnerBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using Salvo = Monster9002::Monster9002Skill2;
using Returns = Monster9010::Monster9010Skill1;

// A turret at x 2 whose salvos come at 0.1 s, then every 0.2 s, three in all.
class SalvoBattle : public testing::RangedSkillBattle {
public:
    Salvo& Fire(const std::string& aim = "") {
        // aim is spliced in before the closing brace, so a value has to begin with a comma.
        config->extras = R"({"activateTime": 0.1, "interval": 0.2, "waveCount": 3)" + aim + "}";
        config->duration = 5.0f;
        auto made = std::make_shared<Salvo>(MakeDependencies());
        made->AddEventFrame(EventFrame::OfDamageWithRangerProjectile(0.0f, Fields(), Shot()));
        made->AddEventFrame(EventFrame::OfDamageWithRangerProjectile(0.0f, Fields(), Shot()));
        // The skill keeps the first two frames for its salvos and drops this one, so three salvos
        // make six shots and not nine.
        made->AddEventFrame(EventFrame::OfDamageWithRangerProjectile(0.0f, Fields(), Shot()));
        skill = made;
        made->OnCast(Caster());
        return *made;
    }
};

TEST(Monster9002Skill2Test, SalvosComeAfterTheirWaitsUpToTheCountEachAShotAndItsEffect) {
    SalvoBattle battle;
    Salvo& salvo = battle.Fire();
    EXPECT_TRUE(salvo.PendingEventFrames().empty()) << "the held frames and the dropped third";
    // Salvos are due at 0.1, 0.3 and 0.5 s. An update lasts 0.02 s, so 14 updates are 0.28 s and
    // 16 are 0.32 s, on either side of the second.
    const std::vector<std::pair<int, int>> salvosAfterSteps = {{3, 0}, {6, 1}, {14, 1}, {16, 2}, {24, 2}, {28, 3}, {60, 3}};
    int stepped = 0;
    for (const auto& entry : salvosAfterSteps) {
        battle.Step(entry.first - stepped);
        stepped = entry.first;
        EXPECT_EQ(salvo.WaveIndex(), entry.second) << "after " << entry.first << " updates";
    }
    EXPECT_EQ(battle.entityFactory.positions.size(), 6u) << "two shots a salvo";
}

TEST(Monster9002Skill2Test, EveryShotAimsAroundTheSpotFixedAtTheCast) {
    SalvoBattle battle;
    core::Entity& enemy = battle.Monster({-4.0f, 3.0f, 0.0f});
    Salvo& salvo = battle.Fire(R"(, "offsetX": 1, "rangeX": 2)");
    EXPECT_FLOAT_EQ(salvo.TargetPos().x, -4.0f);
    EXPECT_FLOAT_EQ(salvo.TargetPos().y, 0.0f) << "on the ground under the enemy";
    // Moved after the cast, so a skill that looked for its enemy anew would aim near -9.
    battle.fighters.CharacterOf(enemy).Place({-9.0f, 0.0f, 0.0f});
    const int drawsBefore = battle.environment.Draws().Draws();
    for (int shot = 0; shot < 5; ++shot) {
        // From (2, 2): a direction toward a point between x -4 and -2 at
        // height 0.
        const Vector2 d = salvo.DirectionTowardNearestTarget({2.0f, 2.0f, 0.0f}, true);
        // Follows the direction from height 2 down to height 0. A shot toward (-3, 0) has d in
        // proportion to (-5, -2), so x is 2 - 5 = -3.
        const float x = 2.0f + d.x * (2.0f / -d.y);
        // offsetX 1 shifts the middle from -4 to -3 and rangeX 2 leaves 1 on each side.
        EXPECT_GE(x, -4.0f - 1e-3f);
        EXPECT_LE(x, -2.0f + 1e-3f);
    }
    EXPECT_EQ(battle.environment.Draws().Draws() - drawsBefore, 5) << "one draw a shot";
}

// A summoner whose one frame at 0 s spawns one minion; the cast lasts 20 s
// and a fallen minion returns 0.5 to 1.5 s after.
class ReturnsBattle : public testing::SpawnerBattle {
public:
    ReturnsBattle() : SpawnerBattle([](const Dependencies& d) { return std::make_shared<Returns>(d); }) {
        config->extras = R"({"minInterval": 0.5, "maxInterval": 1.5})";
        config->duration = 20.0f;
        frames.push_back(testing::SeriesFrame(0.0f, testing::SeriesFields{}));
    }
    // The static_cast holds because the maker given to the base builds a Returns. Each call casts,
    // so a test calls it once.
    Returns& Summoner() { return static_cast<Returns&>(Cast()); }
    void Kill(core::Entity& minion) { minion.GetComponent<battle::HealthComponent>()->SetCurHealth(0.0f); }
};

TEST(Monster9010Skill1Test, AMinionThatDiesTwiceComesBackTwiceEachAfterItsOwnDelay) {
    ReturnsBattle battle;
    Returns& summoner = battle.Summoner();
    battle.Step(2);
    ASSERT_EQ(battle.summoned.size(), 1u);
    for (std::size_t death = 1; death <= 2; ++death) {
        SCOPED_TRACE(death);
        battle.Kill(*battle.summoned.back());
        battle.Step();
        EXPECT_EQ(summoner.PendingReturns(), 1u);
        // 2 s is longer than the longest delay of 1.5 s, so the return falls inside the recorded
        // stretch whatever delay was drawn.
        const std::vector<float> back = battle.StepRecordingSummons(battle.seconds + 2.0f);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(battle.summoned.size(), death + 1);
    }
}

TEST(Monster9010Skill1Test, NoMinionComesBackWhenItsModelIsGoneOrTheSkillWasInterrupted) {
    {
        SCOPED_TRACE("the model destroyed before the check");
        ReturnsBattle battle;
        Returns& summoner = battle.Summoner();
        battle.Step(2);
        ASSERT_EQ(battle.summoned.size(), 1u);
        battle.Kill(*battle.summoned.back());
        // Done before the next update, so that the skill's check meets a dead minion whose model
        // is already gone.
        platform::engine::SceneObject::Destroy(*battle.MediatorOf(*battle.summoned.back()).GetSceneObject());
        battle.world.scene.FlushDestroyed();
        battle.StepRecordingSummons(battle.seconds + 2.0f);
        EXPECT_EQ(battle.summoned.size(), 1u);
        EXPECT_EQ(summoner.PendingReturns(), 0u);
    }
    {
        SCOPED_TRACE("interrupted");
        ReturnsBattle battle;
        Returns& summoner = battle.Summoner();
        battle.Step(2);
        battle.Kill(*battle.summoned.back());
        battle.Step();
        // One return must be waiting here, or the zero after the interruption would show nothing.
        ASSERT_EQ(summoner.PendingReturns(), 1u);
        summoner.Interrupt();
        EXPECT_FALSE(summoner.CanSpawn());
        EXPECT_EQ(summoner.PendingReturns(), 0u);
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
