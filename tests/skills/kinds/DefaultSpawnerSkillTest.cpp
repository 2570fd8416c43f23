/*
 * Checks how a spawner skill turns its event frames into summoned monsters: when they appear,
 * under which id, where, and in what state. In every test but the one for the suicide routine,
 * frames are pushed first, then Cast starts the skill and stepping moves time on, after which the
 * summoned entities, scene or logs are read. Settings that shape the outcome, such as duration,
 * facing and summoner data, therefore have to be in place before Cast. Loops over cases build a
 * local battle for each pass, so that summons and random draws from one case can't leak into the
 * next.
 */
#include "skills/kinds/DefaultSpawnerSkill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "battle/damage/CharacterStatus.h"
#include "battle/damage/HealthComponent.h"
#include "battle/input/CharacterInputComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/EntityReference.h"
#include "battle/movement/MovementComponent.h"
#include "battle/movement/MovingRequests.h"
#include "config/stats/EntityAbilities.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "skills/assembly/DefaultSkillCharacter.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/EquippedSkills.h"
#include "skills/assembly/SkillComponent.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/casting/CooldownsCollection.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/events/SpawnPayloads.h"
#include "skills/engine/projectiles/Damage.h"
#include "support/battle/MovementTestWorld.h"
#include "support/battle/RecordingAnimation.h"
#include "support/core/LogCapture.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/skills/FighterEntityWorld.h"
#include "support/skills/SkillCharacterDoubles.h"
#include "support/skills/SkillTestWorld.h"
#include "support/skills/SpawnerBattle.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using testing::SeriesFields;
using testing::SeriesFrame;
using testing::SpawnerBattle;

// Inheriting the battle lets a single-scenario test use caster, frames, Cast and Step directly,
// and GoogleTest builds a new fixture for each test. The tests that loop declare a local battle
// and leave the inherited one idle, so inside them an unqualified Cast or frames would reach the
// wrong battle.
class DefaultSpawnerSkillTest : public ::testing::Test, public SpawnerBattle {};

// A monster appears at frame time + index * interval + spawn delay. With an interval of 1 s the
// starts fall at 0.5, 1.5 and 2.5 s, and the 1 s delay gives 1.5, 2.5 and 3.5 s. A duration of 2 s
// stops the third start, but the second, begun at 1.5 s, still delivers at 2.5 s: the end of the
// skill blocks new starts without cancelling pending ones.
TEST_F(DefaultSpawnerSkillTest, ASeriesStartsOneMonsterEveryIntervalWhileTheSkillRuns) {
    struct Case {
        const char* name;
        float interval;
        float duration;
        std::vector<float> expected;  // when each monster appears
    };
    // Frame at 0.5 s, three monsters, each created 1 s after it started.
    const std::vector<Case> cases = {
        {"all three", 1.0f, 5.0f, {1.5f, 2.5f, 3.5f}},
        {"the skill ends at 2 s: the started two still come", 1.0f, 2.0f, {1.5f, 2.5f}},
        {"no interval: together", 0.0f, 5.0f, {1.5f, 1.5f, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpawnerBattle battle;
        battle.config->duration = c.duration;
        SeriesFields fields;
        fields.count = 3;
        fields.interval = c.interval;
        fields.spawnDelay = 1.0f;
        battle.frames.push_back(SeriesFrame(0.5f, fields));
        battle.Cast();
        // Four seconds reach past the latest expected appearance at 3.5 s, so a monster that
        // should have been held back at 2.5 s would be recorded here and break the count.
        const std::vector<float> times = battle.StepRecordingSummons(4.0f);
        // This has to be fatal, because the loop below indexes the expected times by the recorded
        // ones. Times are compared with a tolerance since an appearance is only noticed at a step.
        ASSERT_EQ(times.size(), c.expected.size());
        for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.expected[i], 0.041f) << i;
    }
}

// The frame names its monster by group and sub-id alone ("2001_1"): it comes
// at its summoner's level; a summoner without fighter data asks for the id as
// it is. A frame that names the level keeps it.
TEST_F(DefaultSpawnerSkillTest, AMonsterNamedWithoutALevelComesAtItsSummonersLevel) {
    for (const bool withFighterData : {true, false}) {
        SCOPED_TRACE(withFighterData ? "a summoner of level 7" : "no fighter data");
        SpawnerBattle battle;
        testing::BeatableFighterRows summoner(3001, 1);
        summoner.level = 7;
        if (withFighterData) battle.caster->SetHeroData(&summoner);
        std::vector<std::string> asked;
        // Replaces the monster factory so that the requested id can be read, while still returning
        // a real summoned object for the skill to carry on with.
        battle.skills.monsterSpawner.MakeMonstersWith([&](const std::string& id, float x, float y) {
            asked.push_back(id);
            return &battle.SummonedAt(x, y);
        });
        battle.frames.push_back(SeriesFrame(0.1f, SeriesFields{}));
        battle.Cast();
        battle.Step(20);
        // Comparing the whole list also proves that the factory was asked exactly once. Level 7 is
        // appended to "2001_1" to give "2001_1_7".
        EXPECT_EQ(asked, std::vector<std::string>{withFighterData ? "2001_1_7" : "2001_1"});
    }
    // The id already carries level 3, so asking for level 7 must not replace it or add a fourth
    // part.
    const SpawnMonster named("2001_1_3", 1, 0.0f, 0.0f, 1, 0.0f, 1, Vector2{}, CoordinateOrigin::CasterPosition, 0.0f,
                             OnSpawnMovementType::Idle, 0.0f, 0.0f, 0.0f, nullptr, 0.0f, 0.0f);
    EXPECT_EQ(named.MonsterIdAtLevel(7), "2001_1_3");
}

// The expected position is worked out here independently of the skill. Idle monsters appear at the
// scattered point; jumping ones appear at the unscattered x and leap to the scattered x, though
// their y is scattered from the start.
TEST_F(DefaultSpawnerSkillTest, AMonsterAppearsAtItsScatteredPointOrJumpsThereFromTheOffsetPoint) {
    struct Case {
        const char* name;
        Direction facing;
        OnSpawnMovementType movement;
        CoordinateOrigin origin;
    };
    const std::vector<Case> cases = {
        {"idle, facing left", Direction::Left, OnSpawnMovementType::Idle, CoordinateOrigin::CasterPosition},
        {"idle, facing right mirrors the offset", Direction::Right, OnSpawnMovementType::Idle,
         CoordinateOrigin::CasterPosition},
        {"jump, facing left", Direction::Left, OnSpawnMovementType::Jump, CoordinateOrigin::CasterPosition},
        {"jump from the map centre", Direction::Right, OnSpawnMovementType::Jump, CoordinateOrigin::MapCenterPosition},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpawnerBattle battle;
        battle.caster->Face(c.facing);
        SeriesFields fields;
        fields.xAmplitude = 4.0f;
        fields.xDensity = 2;
        fields.yAmplitude = 2.0f;
        fields.yDensity = 3;
        fields.movement = c.movement;
        fields.origin = c.origin;
        battle.frames.push_back(SeriesFrame(0.0f, fields));

        // The same draws, in the same order: x first, then y.
        testing::SeededBattleRandom draws(0);
        // The caster stands at (2, 0) and the map centre is (10, -1). The frame's x offset of -2
        // holds when facing left and flips to +2 when facing right, so baseX is 0 or 4 from the
        // caster and 12 from the map centre.
        const float originX = c.origin == CoordinateOrigin::CasterPosition ? 2.0f : 10.0f;
        const float originY = c.origin == CoordinateOrigin::CasterPosition ? 0.0f : -1.0f;
        const float baseX = originX + (c.facing == Direction::Left ? -2.0f : 2.0f);
        // The scatter is a grid centred on the offset point: it starts half an amplitude before
        // it, with points amplitude / (density - 1) apart. That is 4 / (2 - 1) = 4 for x and 2 /
        // (3 - 1) = 1 for y. From baseX 4, a draw of 0 gives 4 - 2 = 2.
        const float destinationX = baseX - 2.0f + 4.0f * static_cast<float>(draws.RandomRangeInteger(0, 2));
        const float spawnY = originY + 1.0f - 1.0f + 1.0f * static_cast<float>(draws.RandomRangeInteger(0, 3));
        const bool jumps = c.movement == OnSpawnMovementType::Jump;
        const float spawnX = jumps ? baseX : destinationX;

        battle.Cast();
        battle.Step(2);
        ASSERT_EQ(battle.summoned.size(), 1u);
        core::Entity& monster = *battle.summoned[0];
        EXPECT_EQ(battle.MediatorOf(monster).Position(), (Vector3{spawnX, spawnY, 0.0f}));
        auto& queue = monster.GetComponent<battle::MovementComponent>()->MovingRequestQueue();
        // An idle monster must have no movement queued, while a jumping one has exactly one
        // request, which also makes reading queue[0] safe below.
        ASSERT_EQ(queue.size(), jumps ? 1u : 0u);
        if (!jumps) continue;
        const auto* jump = std::get_if<battle::JumpRequest>(&queue[0]);
        ASSERT_NE(jump, nullptr);
        // The distance is a length without sign, so the side to jump to is carried by the facing
        // alone. For baseX 4 and destination 2 it is 2, facing left.
        EXPECT_FLOAT_EQ(jump->jumpData.jumpDistance, std::fabs(spawnX - destinationX));
        EXPECT_FLOAT_EQ(jump->jumpData.jumpHeight, 3.0f);
        EXPECT_FLOAT_EQ(jump->jumpData.jumpDurationReachMaxHeight, 0.4f);
        EXPECT_FLOAT_EQ(jump->jumpData.jumpDurationLandGround, 0.6f);
        EXPECT_EQ(jump->GetAccessLevel(), AccessLevel::HighAccess);
        const Direction toward = destinationX < spawnX ? Direction::Left : Direction::Right;
        // Facing is held by both the mediator and the movement component, and the two must agree
        // with the jump.
        EXPECT_EQ(battle.MediatorOf(monster).Direction(), toward);
        EXPECT_EQ(monster.GetComponent<battle::MovementComponent>()->Direction, toward);
    }
}

// Zero seconds means no countdown at all, not an immediate death: the monster is then not
// suicideable. With 5 the full value is still there after two steps. The spawned-by-other mark is
// set in either case.
TEST_F(DefaultSpawnerSkillTest, SummonedMonstersAreMarkedAndGivenTheirSuicideCountdown) {
    for (const float suicide : {0.0f, 5.0f}) {
        SCOPED_TRACE(suicide);
        SpawnerBattle battle;
        SeriesFields fields;
        fields.suicideAfterSeconds = suicide;
        battle.frames.push_back(SeriesFrame(0.0f, fields));
        battle.Cast();
        battle.Step(2);
        ASSERT_EQ(battle.summoned.size(), 1u);
        core::Entity& monster = *battle.summoned[0];
        EXPECT_TRUE(monster.GetComponent<SkillComponent>()->IsSpawnByOther());
        const auto& health = *monster.GetComponent<battle::HealthComponent>();
        EXPECT_FLOAT_EQ(health.SuicideCountdown(), suicide);
        EXPECT_EQ(health.IsSuicideable(), suicide > 0.0f);
    }
}

// Drives the routine by hand, without a cast. The 0.5 s wait must still be running after 20 ticks
// and be over after 30, which brackets the delay without depending on the exact tick.
TEST_F(DefaultSpawnerSkillTest, WaitThenSuicideKillsAMonsterThatStillExists) {
    platform::engine::SceneObject& model = SummonedAt(0.0f, 0.0f);
    routines.StartRoutine(DefaultSpawnerSkill::WaitThenSuicide(0.5f, model.Handle()), true);
    for (int i = 0; i < 20; ++i) routines.Tick();
    auto& health = *summoned[0]->GetComponent<battle::HealthComponent>();
    EXPECT_NE(health.deathReason, battle::DeathReason::InstantKill);
    for (int i = 0; i < 10; ++i) routines.Tick();
    EXPECT_EQ(health.deathReason, battle::DeathReason::InstantKill);

    platform::engine::SceneObject& gone = SummonedAt(1.0f, 0.0f);
    // The routine is given a handle rather than the object, so after its wait it can find that the
    // model has gone and do nothing.
    routines.StartRoutine(DefaultSpawnerSkill::WaitThenSuicide(0.1f, gone.Handle()), true);
    platform::engine::SceneObject::Destroy(gone);
    // Destruction is completed before the wait ends, so the routine wakes to a missing object. The
    // entity itself is still held in summoned, which is why its health can be read afterwards.
    world.scene.FlushDestroyed();
    for (int i = 0; i < 10; ++i) routines.Tick();
    EXPECT_NE(summoned[1]->GetComponent<battle::HealthComponent>()->deathReason, battle::DeathReason::InstantKill);
}

// One step is enough for effects to show, while the monster itself waits out its 1 s delay. The
// minion effect thus announces the spot ahead of the arrival.
TEST_F(DefaultSpawnerSkillTest, TheMinionEffectMarksWhereTheMonsterAppearsAndEffectFramesAreMirrored) {
    skills.environment.SetEffectScene(&world.scene);
    caster->Face(Direction::Right);
    SeriesFields fields;
    fields.spawnDelay = 1.0f;
    frames.push_back(SeriesFrame(0.0f, fields, std::make_shared<ObjectTemplate>()));
    frames.push_back(EventFrame::OfVfx(0.0f, {std::make_shared<ObjectTemplate>()}, false, false, false,
                                       CoordinateOrigin::CasterPosition, {-3.0f, 0.5f}));
    // An effect frame with an empty template list must log an error and be skipped, without
    // stopping the other frames at the same time.
    frames.push_back(EventFrame::OfVfx(0.0f, {}, false, false, false, CoordinateOrigin::CasterPosition, {}));
    test_support::LogCapture log;
    Cast();
    Step();
    EXPECT_TRUE(log.HasError("Vfx template is null"));
    // Facing right, the offsets (-2, 1) and (-3, 0.5) turn to (2, 1) and (3, 0.5).
    ASSERT_NE(world.scene.FindRoot("vfx 1"), nullptr);
    ASSERT_NE(world.scene.FindRoot("vfx 2"), nullptr);
    std::vector<Vector3> placed{world.scene.FindRoot("vfx 1")->GetTransform().Position(),
                                world.scene.FindRoot("vfx 2")->GetTransform().Position()};
    // Sorting by x makes the checks independent of which effect was created first. With the caster
    // at x = 2, the mirrored offsets give 2 + 2 = 4 and 2 + 3 = 5.
    std::sort(placed.begin(), placed.end(), [](Vector3 a, Vector3 b) { return a.x < b.x; });
    EXPECT_EQ(placed[0], (Vector3{4.0f, 1.0f, 0.0f}));  // the minion effect
    EXPECT_EQ(placed[1], (Vector3{5.0f, 0.5f, 0.0f}));  // the effect frame
    EXPECT_EQ(world.scene.FindRoot("vfx 3"), nullptr) << "a frame without a template shows nothing";
    EXPECT_TRUE(summoned.empty()) << "the monster comes after its delay";
}

// A melee damage frame is accepted in the frame list but must leave the cast without projectiles.
// The animation has to be logged exactly once, so a replay on the second step would fail.
TEST_F(DefaultSpawnerSkillTest, ItsDamageFramesCreateNothingAndItsCastPlaysTheAnimation) {
    DamageFields fields;
    fields.projectileType = ProjectileType::Melee;
    frames.push_back(EventFrame::OfDamageWithMeleeProjectile(0.0f, std::move(fields), MeleeDamageFields{}));
    DefaultSpawnerSkill& cast = Cast();
    Step(2);
    EXPECT_TRUE(cast.Projectiles().empty());
    EXPECT_EQ(skills.log->Starting("fighter 900 PlayAnimation summon").size(), 1u);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
