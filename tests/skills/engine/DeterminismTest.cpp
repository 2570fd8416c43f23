/*
 * Plays the same small battle from a given seed and compares everything the test doubles logged,
 * entry by entry. Equal seeds must give equal traces and different seeds different ones. A random
 * draw taken from outside the seeded generator, or an unstable order of work that shows in the
 * log, would break the first test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skills/engine/BattleRandom.h"
#include "skills/engine/Character.h"
#include "skills/engine/Environment.h"
#include "skills/engine/events/EventFrame.h"
#include "support/skills/SkillTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::TestSkill;

// One battle: a hero and a row of monsters; the hero casts a skill whose
// strikes land at a spot drawn from the battle's seeded generator, and whose
// follow-up frame is re-timed by another draw. The trace is everything the
// doubles recorded.
std::vector<std::string> Battle(int32_t seed) {
    // Built anew for each battle, so the seed is the only thing that differs between two runs.
    testing::SkillTestWorld world(seed);
    auto hero = world.AddFighter(1, "heroes", {0, 0, 0});
    for (int i = 0; i < 8; ++i) world.AddFighter(100 + i, "monsters", {1.0f + i, 0, 0});

    world.handlers.Register(EventType::PlayAnimation,
                            std::make_unique<testing::LambdaFrameHandler>([](Skill& skill, EventFrame&) {
                                BattleRandom& draws = skill.GetEnvironment().BattleRandom();
                                // Timed from the present moment of the skill plus a draw, so the
                                // new frame does not fall before the one being handled.
                                auto vfx = EventFrame::OfVfx(skill.Elapsed() + draws.RandomRange(0.0f, 0.5f), {},
                                                             false, false, false, CoordinateOrigin::CasterPosition, {});
                                skill.AddEventFrame(std::move(vfx));
                            }));
    world.factory->Define("1_1_1001", [&world] {
        auto skill = world.MakeSkill(2.0f, 0.5f, "strike");
        skill->SetLauncher([&world](TestSkill& s, EventFrame& ef) {
            // Drawn at launch and not when the frame is built, so the order in which frames fire
            // decides which number each one gets.
            ef.Damage()->SetSpawnPosition({-world.environment.BattleRandom().RandomRange(1.0f, 8.0f), 0.5f});
            return world.LaunchMeleeProjectiles(s, ef);
        });
        DamageFields fields;
        fields.projectileType = ProjectileType::Melee;
        fields.timeToLive = 0.1f;
        fields.hitboxParams = HitboxParams(0, -1, 0, 2, true, false);
        MeleeDamageFields shape;
        shape.meleeDimension = {1, 1};
        shape.meleeNumberOfHit = 1;
        for (int i = 0; i < 4; ++i) {
            skill->AddEventFrame(EventFrame::OfDamageWithMeleeProjectile(0.3f * i, fields, shape));
        }
        // Added last but timed at 0.5 s, between the strikes at 0.3 and 0.6.
        skill->AddEventFrame(EventFrame::OfPlayAnimation(0.5f, "spin"));
        return skill;
    });
    world.AllowCasting(*hero, "1_1_1001");

    for (int cast = 0; cast < 3; ++cast) {
        hero->CastSkill("1_1_1001");
        // 120 steps of 0.02 s give each cast 2.4 s, well past the last strike at 0.9 s and a
        // follow-up at about 1 s at the latest.
        for (int step = 0; step < 120; ++step) hero->Update(0.02f);
    }
    return world.log->Entries();
}

TEST(DeterminismTest, TheSameCastsFromTheSameSeedGiveTheSameTrace) {
    const auto first = Battle(1234);
    const auto second = Battle(1234);
    EXPECT_EQ(first, second);
    // Two empty traces would be equal as well; this makes sure the battle really took place.
    EXPECT_GT(first.size(), 30u);
}

TEST(DeterminismTest, AnotherSeedGivesAnotherBattle) {
    // Guards against a seed that is ignored, which the test above would not notice.
    EXPECT_NE(Battle(1234), Battle(99));
}

}  // namespace
}  // namespace skills
