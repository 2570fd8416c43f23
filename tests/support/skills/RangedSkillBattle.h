/*
 * Sets up a ranged cast and lets a test read the shots back. Fields and Shot give default frame
 * data, Cast turns them into a frame and a skill, and Step advances that skill. Shots that go
 * through the entity factory get a bare entity and leave their spawn position in its list, while
 * Velocities reads the skill's live projectiles. Step and Velocities need a cast first, as both
 * dereference the skill.
 */
#pragma once

#include <memory>
#include <vector>

#include "battle/damage/AttackComponent.h"
#include "config/stats/EntityAbilities.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "skills/assembly/Dependencies.h"
#include "skills/assembly/ProjectileEntityFactory.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/assembly/SkillData.h"
#include "skills/assembly/records/SkillConfig.h"
#include "skills/engine/events/EventFrame.h"
#include "skills/engine/projectiles/Damage.h"
#include "skills/engine/projectiles/Projectile.h"
#include "skills/kinds/DefaultRangerSkill.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/skills/FakeEnvironment.h"
#include "support/skills/FighterEntityWorld.h"
#include "support/skills/HitPipelineDoubles.h"
#include "support/skills/SkillTestWorld.h"

namespace skills::testing {

inline constexpr float kRangedStep = 0.02f;
// A constant seed gives the environment the same starting point in every run, so results can be
// compared with exact values.
inline constexpr int32_t kRangedSeed = 7;

// Makes a bare entity for each shot and records where it was asked for.
class RecordingProjectileEntityFactory final : public ProjectileEntityFactory {
public:
    RecordingProjectileEntityFactory(const core::BlackBoard& blackBoard, core::EntityWorld& entities)
        : ProjectileEntityFactory(blackBoard), entities(entities) {}

    void CreateProjectileEntity(Character&, Skill&, EventFrame& eventFrame, Vector3 position, const Cookies& cookies,
                                const OnSuccessAction& onSuccessAction) override {
        positions.push_back(position);
        // The callback runs before this method returns, so the caller has its entity at once and
        // no step is needed in between. The position is recorded first, so it is in the list even
        // while the callback runs.
        onSuccessAction(eventFrame, entities.CreateEntity(), cookies);
    }

    // Held by reference, so the entity world must outlive the factory.
    core::EntityWorld& entities;
    std::vector<Vector3> positions;
};

// A ranged cast by a hero at (2, 0) in a map from -10 to 10, ground 0 and
// ceiling 6, stepped in 20 ms updates.
class RangedSkillBattle {
public:
    RangedSkillBattle() {
        config->animationName = "throw";
        config->skillStatsId = "1_1_1003";
        // Unlike the fighters made by Monster, the hero is not added to the environment.
        casterEntity = &fighters.Fighter("hero", {2.0f, 0.0f, 0.0f});
        config::EntityAbilities abilities;
        auto& attack = casterEntity->AddComponent(battle::AttackComponent(rows, abilities, nullptr));
        // The ability block is left at its defaults, so the attack value is written straight into
        // the component.
        attack.originalAttackDamage = 100.0f;
        Caster().Face(Direction::Left);
        // The order is left edge, right edge, ceiling, ground: the height 6 comes before the 0.
        environment.SetMap(-10.0f, 10.0f, 6.0f, 0.0f);
    }

    RecordingFighter& Caster() { return fighters.CharacterOf(*casterEntity); }

    core::Entity& Monster(Vector3 at) {
        core::Entity& monster = fighters.Fighter("monster", at);
        environment.AddFighter(fighters.CharacterOf(monster));
        return monster;
    }

    static RangerDamageFields Shot() {
        RangerDamageFields ranger;
        ranger.rangerProjectileVelocity = {5.0f, 1.0f};
        ranger.rangerProjectileHitboxRadius = 0.5f;
        ranger.speed = 10.0f;
        return ranger;
    }
    // The default spawn offset points left, the way the hero faces. The count given here is also
    // what Cast later sets on the frame's damage.
    static DamageFields Fields(ProjectileType type = ProjectileType::Ranger, int32_t count = 1,
                               Vector2 spawn = {-1.0f, 0.5f}, bool locked = true,
                               CoordinateOrigin anchor = CoordinateOrigin::CasterPosition) {
        DamageFields fields;
        fields.projectileType = type;
        fields.projectileCount = count;
        fields.timeToLive = 5.0f;
        fields.hitboxParams = HitboxParams(0, -1, 0, 5, true, false);
        fields.hitboxPositionParams = HitboxPositionParams(anchor, spawn, locked);
        return fields;
    }

    // Only one set is kept. A second call destroys the first, so a reference or skill from an
    // earlier call must not be used afterwards.
    const Dependencies& MakeDependencies() {
        dependencies = std::make_unique<Dependencies>(
            SkillData(2.0f, 10.0f, config::DamageType::Physical, true, config, extraStats),
            &projectiles, &entityFactory, &fighters.entities, &world.monsterSpawner, &environment, &world.buffFactory,
            &routines, std::make_shared<MarkingAdjustment>(), nullptr, nullptr, nullptr, nullptr, nullptr);
        return *dependencies;
    }
    // Casts a skill made with MakeDependencies' services, with one frame.
    DefaultRangerSkill& CastWith(std::shared_ptr<DefaultRangerSkill> made, std::unique_ptr<EventFrame> frame) {
        skill = std::move(made);
        // The frame goes in before OnCast, so the skill already has it when the cast begins.
        skill->AddEventFrame(std::move(frame));
        skill->OnCast(Caster());
        return *skill;
    }
    DefaultRangerSkill& Cast(DamageFields fields, RangerDamageFields ranger) {
        // Read before fields is moved into the frame, after which its content should not be relied
        // on.
        const int32_t count = fields.projectileCount;
        auto frame = EventFrame::OfDamageWithRangerProjectile(0.0f, std::move(fields), std::move(ranger));
        frame->Damage()->SetProjectileCount(count);
        return CastWith(std::make_shared<DefaultRangerSkill>(MakeDependencies()), std::move(frame));
    }
    void Step(int times = 1) {
        // One call advances 0.02 s, so Step(50) covers one second of flight.
        for (int i = 0; i < times; ++i) skill->Update(kRangedStep);
    }
    std::vector<Vector2> Velocities() const {
        std::vector<Vector2> velocities;
        for (const auto& projectile : skill->Projectiles()) {
            // Drops z, leaving plane vectors in the order in which the skill lists its
            // projectiles.
            velocities.push_back({projectile->Velocity().x, projectile->Velocity().y});
        }
        return velocities;
    }

    SkillTestWorld world;
    // Initialisation follows declaration order: the environment needs world's log, projectiles
    // needs the environment, and entityFactory needs blackBoard and fighters. Keep each below what
    // it uses.
    FakeEnvironment environment{world.log, kRangedSeed};
    FighterEntityWorld fighters;
    BeatableFighterRows rows;
    ProjectileFactory projectiles{environment, nullptr};
    core::BlackBoard blackBoard;
    RecordingProjectileEntityFactory entityFactory{blackBoard, fighters.entities};
    test_support::SteppedRoutineRunner routines;
    std::shared_ptr<SkillConfig> config = std::make_shared<SkillConfig>();
    // The relic stats of every skill made from here on.
    SkillData::ExtraStats extraStats;
    core::Entity* casterEntity = nullptr;
    std::unique_ptr<Dependencies> dependencies;
    // Declared after dependencies and the worlds, so it is destroyed before the services it was
    // built on.
    std::shared_ptr<DefaultRangerSkill> skill;
};

}  // namespace skills::testing
