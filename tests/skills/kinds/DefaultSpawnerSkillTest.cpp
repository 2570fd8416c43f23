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

namespace skills {
namespace GAME_FILE_LOCAL {

constexpr float kSpawnerStep = 0.02f;
const std::string kSpawnSkillId = "3001_1_1";

struct SeriesFields {
    int32_t count = 1;
    float interval = 0.0f;
    float xAmplitude = 0.0f;
    int32_t xDensity = 1;
    float yAmplitude = 0.0f;
    int32_t yDensity = 1;
    Vector2 offset{-2.0f, 1.0f};
    CoordinateOrigin origin = CoordinateOrigin::CasterPosition;
    OnSpawnMovementType movement = OnSpawnMovementType::Idle;
    float spawnDelay = 0.0f;
    float suicideAfterSeconds = 0.0f;
};

std::unique_ptr<EventFrame> SeriesFrame(float at, const SeriesFields& f,
                                        std::shared_ptr<const ObjectTemplate> minionVfx = nullptr) {
    return EventFrame::OfSpawnMonster(at, "2001_1", f.count, f.interval, f.xAmplitude, f.xDensity, f.yAmplitude,
                                      f.yDensity, f.offset, f.origin, 0.0f, f.movement, 0.4f, 0.6f, 3.0f,
                                      std::move(minionVfx), f.spawnDelay, f.suicideAfterSeconds);
}

// A summoner at (2, 0) facing left casting its spawner skill through its
// skill factory; the monsters it summons are fighters of a movement world
// with health and skills, found from their models.
class SpawnerBattle {
public:
    SpawnerBattle() {
        caster = skills.AddFighter(900, "monster", {2.0f, 0.0f, 0.0f});
        caster->Face(Direction::Left);
        testing::SkillTestWorld::AllowCasting(*caster, kSpawnSkillId);
        skills.factory->Define(kSpawnSkillId, [this] {
            auto made = std::make_shared<DefaultSpawnerSkill>(*dependencies);
            for (auto& frame : frames) made->AddEventFrame(std::move(frame));
            frames.clear();
            skill = made;
            return made;
        });
        skills.monsterSpawner.MakeMonstersWith(
            [this](const std::string&, float x, float y) { return &SummonedAt(x, y); });
        config->animationName = "summon";
        config->duration = 2.0f;
        skills.environment.SetMap(-10.0f, 30.0f, 20.0f, -1.0f);
    }

    platform::engine::SceneObject& SummonedAt(float x, float y) {
        core::Entity& monster = world.AddFloatingFighter({x, y, 0.0f});
        config::EntityAbilities abilities;
        abilities.HP = 100;
        monster.AddComponent(battle::HealthComponent(rows, abilities, nullptr));
        battle::CharacterInput* input = monster.AddComponent(battle::CharacterInputComponent()).characterInput.get();
        auto character = std::make_unique<DefaultSkillCharacter>(
            skills.factory, animation, *monster.GetComponent<battle::MovementComponent>(),
            *monster.GetComponent<battle::CharacterMediatorComponent>(), nullptr, "monster", monster.Id(), *input,
            std::make_unique<testing::NullCharacterRenderer>());
        monster.AddComponent(SkillComponent(monster, std::move(character), std::make_unique<EquippedSkills>(), nullptr,
                                            std::make_unique<CooldownsCollection>(), nullptr, {}, board));
        platform::engine::SceneObject& model = *monster.GetComponent<battle::CharacterMediatorComponent>()->GetSceneObject();
        model.AddComponent<battle::EntityReference>().Attach(&monster);
        summoned.push_back(&monster);
        return model;
    }

    DefaultSpawnerSkill& Cast() {
        dependencies = std::make_unique<Dependencies>(
            std::make_unique<const SkillData>(1.0f, 0.0f, config::DamageType::Physical, true, config,
                                              SkillData::ExtraStats{}),
            nullptr, nullptr, &world.world, &skills.monsterSpawner, &skills.environment, &skills.buffFactory, &routines,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        caster->CastSkill(kSpawnSkillId);
        return *skill;
    }
    // One battle step: the caster's skills, then the routines.
    void Step(int times = 1) {
        for (int i = 0; i < times; ++i) {
            caster->Update(kSpawnerStep);
            routines.Tick();
            seconds += kSpawnerStep;
        }
    }
    // Steps until the seconds have passed, noting when each monster appeared.
    std::vector<float> StepRecordingSummons(float until) {
        std::vector<float> times;
        while (seconds < until - 1e-4f) {
            const std::size_t before = summoned.size();
            Step();
            for (std::size_t i = before; i < summoned.size(); ++i) times.push_back(seconds);
        }
        return times;
    }
    const battle::CharacterMediatorComponent& MediatorOf(const core::Entity& monster) const {
        return *monster.GetComponent<battle::CharacterMediatorComponent>();
    }

    testing::SkillTestWorld skills;
    battle::testing::MovementTestWorld world;
    battle::testing::RecordingAnimation animation;
    testing::BeatableFighterRows rows;
    core::BlackBoard board;
    test_support::SteppedRoutineRunner routines;
    std::shared_ptr<SkillConfig> config = std::make_shared<SkillConfig>();
    std::shared_ptr<testing::RecordingFighter> caster;
    std::unique_ptr<Dependencies> dependencies;
    std::vector<std::unique_ptr<EventFrame>> frames;
    std::shared_ptr<DefaultSpawnerSkill> skill;
    std::vector<core::Entity*> summoned;
    float seconds = 0.0f;
};

class DefaultSpawnerSkillTest : public ::testing::Test, public SpawnerBattle {};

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
        const std::vector<float> times = battle.StepRecordingSummons(4.0f);
        ASSERT_EQ(times.size(), c.expected.size());
        for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.expected[i], 0.041f) << i;
    }
}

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
        const float originX = c.origin == CoordinateOrigin::CasterPosition ? 2.0f : 10.0f;
        const float originY = c.origin == CoordinateOrigin::CasterPosition ? 0.0f : -1.0f;
        const float baseX = originX + (c.facing == Direction::Left ? -2.0f : 2.0f);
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
        ASSERT_EQ(queue.size(), jumps ? 1u : 0u);
        if (!jumps) continue;
        const auto* jump = std::get_if<battle::JumpRequest>(&queue[0]);
        ASSERT_NE(jump, nullptr);
        EXPECT_FLOAT_EQ(jump->jumpData.jumpDistance, std::fabs(spawnX - destinationX));
        EXPECT_FLOAT_EQ(jump->jumpData.jumpHeight, 3.0f);
        EXPECT_FLOAT_EQ(jump->jumpData.jumpDurationReachMaxHeight, 0.4f);
        EXPECT_FLOAT_EQ(jump->jumpData.jumpDurationLandGround, 0.6f);
        EXPECT_EQ(jump->GetAccessLevel(), AccessLevel::HighAccess);
        const Direction toward = destinationX < spawnX ? Direction::Left : Direction::Right;
        EXPECT_EQ(battle.MediatorOf(monster).Direction(), toward);
        EXPECT_EQ(monster.GetComponent<battle::MovementComponent>()->Direction, toward);
    }
}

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

TEST_F(DefaultSpawnerSkillTest, WaitThenSuicideKillsAMonsterThatStillExists) {
    platform::engine::SceneObject& model = SummonedAt(0.0f, 0.0f);
    routines.StartRoutine(DefaultSpawnerSkill::WaitThenSuicide(0.5f, model.Handle()), true);
    for (int i = 0; i < 20; ++i) routines.Tick();
    auto& health = *summoned[0]->GetComponent<battle::HealthComponent>();
    EXPECT_NE(health.deathReason, battle::DeathReason::InstantKill);
    for (int i = 0; i < 10; ++i) routines.Tick();
    EXPECT_EQ(health.deathReason, battle::DeathReason::InstantKill);

    platform::engine::SceneObject& gone = SummonedAt(1.0f, 0.0f);
    routines.StartRoutine(DefaultSpawnerSkill::WaitThenSuicide(0.1f, gone.Handle()), true);
    platform::engine::SceneObject::Destroy(gone);
    world.scene.FlushDestroyed();
    for (int i = 0; i < 10; ++i) routines.Tick();
    EXPECT_NE(summoned[1]->GetComponent<battle::HealthComponent>()->deathReason, battle::DeathReason::InstantKill);
}

TEST_F(DefaultSpawnerSkillTest, TheMinionEffectMarksWhereTheMonsterAppearsAndEffectFramesAreMirrored) {
    skills.environment.SetEffectScene(&world.scene);
    caster->Face(Direction::Right);
    SeriesFields fields;
    fields.spawnDelay = 1.0f;
    frames.push_back(SeriesFrame(0.0f, fields, std::make_shared<ObjectTemplate>()));
    frames.push_back(EventFrame::OfVfx(0.0f, {std::make_shared<ObjectTemplate>()}, false, false, false,
                                       CoordinateOrigin::CasterPosition, {-3.0f, 0.5f}));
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
    std::sort(placed.begin(), placed.end(), [](Vector3 a, Vector3 b) { return a.x < b.x; });
    EXPECT_EQ(placed[0], (Vector3{4.0f, 1.0f, 0.0f}));  // the minion effect
    EXPECT_EQ(placed[1], (Vector3{5.0f, 0.5f, 0.0f}));  // the effect frame
    EXPECT_EQ(world.scene.FindRoot("vfx 3"), nullptr) << "a frame without a template shows nothing";
    EXPECT_TRUE(summoned.empty()) << "the monster comes after its delay";
}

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
