/*
 * Casts a shipped melee combo step and checks the damage it leaves pending on a monster. The
 * fixture picks the step's config out of the shipped records, puts two fighters into the entity
 * world and gives each a RecordingFighter with the same id for the fake environment to serve.
 * Cast() then wires factory, buffs and dependencies to the fixture's members and starts the skill.
 * The test steps that skill by hand and reads the outcome from the monster's HealthComponent, so
 * the fixture must outlive the skill.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/damage/HealthComponent.h"
#include "battle/fighter/FighterWorld.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/fighter/FighterTriggerWorld.h"
#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/assembly/SkillBuffFactory.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/kinds/DefaultMeleeSkill.h"
#include "support/battle/FighterPortWorld.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/core/LogCapture.h"
#include "support/skills/FakeEnvironment.h"
#include "support/skills/HitPipelineDoubles.h"
#include "support/skills/RecordingFighter.h"
#include "support/skills/ShippedSkillRecords.h"
#include "support/skills/TestDoubles.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using skills::testing::RecordingFighter;
using testing::FighterPortWorld;

// Hero 1's first combo step as the game ships it, cast by a hero at the
// origin facing right at a monster in front of it, both fighters built by
// hand in the battle's entity world and seen by skills through the fighter
// world: its buffs go through the fighter world's modifier world, its
// triggers through its trigger world.
class ShippedMeleeHit : public ::testing::Test {
protected:
    // The order matters: combo must be found before MeleeOffsetX() reads its frames, and the
    // entities must exist before Character() takes their id and position.
    ShippedMeleeHit() {
        skills::RegisterSkillRecordTypes();
        records = skills::testing::ShippedSkillRecords("Characters/Group_1/1/1_1_Prefab");
        for (const auto& config : records->SkillConfigs()) {
            // This shared_ptr points at the one config but shares ownership of the whole record
            // set, so nothing is copied and combo cannot dangle. The loop does not stop at a
            // match; if two configs had this id, the later one would be used.
            if (config.skillStatsId == "1_1_1") combo = std::shared_ptr<const skills::SkillConfig>(records, &config);
        }
        // Without this throw the next statement would dereference a null combo.
        if (!combo) throw std::runtime_error("hero 1 ships no first combo step");
        // Hitbox offsets are authored with x negative in front of the
        // fighter: the monster stands where the box lands for a hero facing
        // right.
        const float boxX = -MeleeOffsetX();
        // An authored offset of -1.5, for example, gives boxX = 1.5, ahead of a hero at x = 0 who
        // faces right.
        heroEntity = &world.AddFighter({0.0f, 0.0f, 0.0f});
        monsterEntity = &world.AddFighter({boxX, 0.0f, 0.0f});
        hero = Character(*heroEntity, "a");
        monster = Character(*monsterEntity, "e");
        hero->Face(skills::Direction::Right);
    }

    // Takes the offset from the first damage frame and ignores later ones. With no such frame it
    // records a failure and returns 0, so setup goes on with the monster on top of the hero, but
    // the test is already marked as failed.
    float MeleeOffsetX() const {
        for (const auto& frame : combo->eventFrameConfigs) {
            if (frame.eventType == static_cast<int32_t>(skills::EventType::Damage)) {
                return frame.actionFrameConfig.meleeRelativePositionToCharacter.x;
            }
        }
        ADD_FAILURE() << "the combo step has no damage frame";
        return 0.0f;
    }

    // Wraps an entity in the fighter that skills see. It reuses the entity's id, which lets the
    // test compare the ids in a hit with entity ids, and it takes the position once, so a later
    // move of the entity is not passed on here. The returned pointer survives growth of the
    // vector, because the vector holds unique_ptrs and not the fighters themselves.
    RecordingFighter* Character(const core::Entity& entity, const std::string& group) {
        auto& fighter = *characters.emplace_back(std::make_unique<RecordingFighter>(factory, entity.Id(), group, log));
        fighter.Place(world.Port(entity).Position());
        environment.AddFighter(fighter);
        return &fighter;
    }

    // Builds the skill from the combo's config and casts it from the hero. Call it once per test:
    // a second call replaces buffs, skillFactory and dependencies, and so destroys the objects the
    // first skill was built with.
    std::unique_ptr<skills::Skill> Cast() {
        skills::DefaultSkillFactory::Services services;
        services.environment = &environment;
        services.skillEventFrameConfig = records;
        services.entityWorld = &world.battle.world;
        services.triggerWorld = &world.fighters.Triggers();
        // The buff factory has to exist before its raw pointer goes into both the services and the
        // dependencies below.
        buffs = skills::CreateBattleBuffFactory(environment.BattleRandom(), world.fighters);
        services.buffFactory = buffs.get();
        // The services are moved from here and must not be read afterwards.
        skillFactory = std::make_unique<skills::DefaultSkillFactory>(std::move(services));
        dependencies = std::make_unique<skills::Dependencies>(
            skills::SkillData(1.0f, 0.0f, config::DamageType::Physical, false, combo,
                                                      skills::SkillData::ExtraStats{}),
            &projectiles, nullptr, &world.battle.world, &spawner, &environment, buffs.get(), &routines, adjustment,
            nullptr, nullptr, nullptr, nullptr, nullptr);
        auto skill = skills::SkillClassRegistry::Shipped().Construct(
            skills::DefaultSkillFactory::ConstructSkillClassFullName(combo->skillClassName), *dependencies);
        // Only damage frames are added, so the step's other event frames do not take part in this
        // test. They go in before OnCast, so the skill has its hit frames when the cast begins.
        for (const auto& frame : combo->eventFrameConfigs) {
            if (frame.eventType != static_cast<int32_t>(skills::EventType::Damage)) continue;
            skill->AddEventFrame(skillFactory->CreateDamageFrame(frame, combo->scaleTime, 0, 0.0f));
        }
        skill->OnCast(*hero);
        return skill;
    }

    // Declaration order is construction order: log comes before environment and spawner, which
    // take it, and environment before projectiles. Destruction runs the other way, so dependencies
    // goes before the buff factory it points to, and world goes last.
    FighterPortWorld world;
    std::shared_ptr<skills::testing::CallLog> log = std::make_shared<skills::testing::CallLog>();
    std::shared_ptr<skills::testing::LambdaSkillFactory> factory = std::make_shared<skills::testing::LambdaSkillFactory>();
    skills::testing::FakeEnvironment environment{log, 3};
    skills::ProjectileFactory projectiles{environment, nullptr};
    test_support::SteppedRoutineRunner routines;
    skills::testing::RecordingMonsterSpawner spawner{log};
    std::shared_ptr<skills::testing::MarkingAdjustment> adjustment = std::make_shared<skills::testing::MarkingAdjustment>();
    std::shared_ptr<skills::SkillEventFrameConfig> records;
    std::shared_ptr<const skills::SkillConfig> combo;
    std::vector<std::unique_ptr<RecordingFighter>> characters;
    // The four raw pointers below own nothing: the entities belong to world, the fighters to
    // characters. They are null until the constructor sets them.
    core::Entity* heroEntity = nullptr;
    core::Entity* monsterEntity = nullptr;
    RecordingFighter* hero = nullptr;
    RecordingFighter* monster = nullptr;
    std::unique_ptr<skills::DefaultSkillFactory> skillFactory;
    std::unique_ptr<skills::BuffFactory> buffs;
    std::unique_ptr<skills::Dependencies> dependencies;
};

TEST_F(ShippedMeleeHit, TheFirstComboStepQueuesItsHitOnTheMonsterForTheDamageStep) {
    // The capture starts before Cast(), so problems logged while the skill is built and cast count
    // as well.
    test_support::LogCapture logged;
    const std::unique_ptr<skills::Skill> skill = Cast();
    HealthComponent& health = world.Health(*monsterEntity);
    // Stops at the first pending hit, or after 30 steps of 0.02, which is 0.6 seconds of skill
    // time. The bound keeps a skill that never hits from looping forever.
    for (int step = 0; step < 30 && !health.HasPendingDamage(); ++step) skill->Update(0.02f);
    EXPECT_TRUE(logged.Problems().empty()) << logged.Text();

    ASSERT_TRUE(health.HasPendingDamage()) << "the hitbox at frame 8 reaches the monster in front";
    // Popping takes the hit out of the queue, so the next check would find a second hit on the
    // same target.
    const DamageInfo hit = health.PopPendingDamage();
    EXPECT_FALSE(health.HasPendingDamage()) << "one hit per target";
    EXPECT_EQ(hit.casterId, heroEntity->Id());
    EXPECT_EQ(hit.targetId, monsterEntity->Id());
    EXPECT_EQ(hit.damageSource, skills::DamageSource::BasicAttack);
    EXPECT_EQ(hit.damageType, config::DamageType::Physical);
    EXPECT_GT(hit.damage, 0.0f);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(hit.collidedProjectileSize, (skills::Vector2{2.0f, 1.5f})) << "the shipped hitbox";
    EXPECT_FLOAT_EQ(hit.collidedProjectilePosition.x, monsterEntity->GetComponent<CharacterMediatorComponent>()->Position().x)
        << "the hit lands where the hitbox stood";
    EXPECT_EQ(world.fighters.Triggers().DamageSourceOf(*skill), skills::DamageSource::BasicAttack)
        << "triggers count the combo's hits as basic attacks, as the skill does";
    // The hero stands within the same world as the hitbox, so this checks that the caster does not
    // hit itself.
    EXPECT_FALSE(world.Health(*heroEntity).HasPendingDamage());
    // Health is still full although a hit was queued, because nothing in this test runs the step
    // that applies damage.
    EXPECT_EQ(world.fighters.GetEntity(monsterEntity->Id())->CurHealth(), 1000.0f)
        << "the hit waits for the damage step";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
