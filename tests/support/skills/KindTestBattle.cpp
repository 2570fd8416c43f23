/*
 * Builds a battle in which each fighter exists twice under one id: as an entity with health,
 * attack, movement and a physics body, and as a recording character in the test world. The
 * constructor makes the hero and the gizmo renderer, Monster adds targets, and MakeDependencies
 * wires these worlds into the services a skill is built on. Step then drives the skill cast last.
 */
#include "support/skills/KindTestBattle.h"

#include <utility>

#include "battle/camera/GizmoRenderer.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/movement/MovementComponent.h"
#include "battle/movement/MovementConfigData.h"
#include "battle/view/CachingComponent.h"
#include "battle/view/CharacterObjectCaching.h"
#include "config/stats/EntityAbilities.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/physics/Colliders.h"
#include "skills/assembly/SkillData.h"
#include "support/platform/GameLayers.h"
#include "support/skills/MeleeHitboxFrame.h"
#include "support/skills/HitPipelineDoubles.h"

namespace skills::testing {

KindTestBattle::KindTestBattle() {
    test_support::LoadGameLayers();
    config->animationName = "Skill1";
    config->skillStatsId = "4_1_1001";
    config->duration = 10.0f;
    casterEntity = &Fighter("hero", {0.0f, 0.0f, 0.0f});
    // Fighter has just appended the hero, so the last element is the caster.
    caster = fighters.back();
    caster->Face(Direction::Left);
    gizmos = &entities.CreateEntity().AddComponent(battle::GizmoRendererComponent(scene));
}

// Members are destroyed in reverse order of declaration, and fighters and caster are declared
// after skill. Without this reset they would let go of their characters before the skill is gone.
KindTestBattle::~KindTestBattle() { skill.reset(); }

core::Entity& KindTestBattle::Fighter(const std::string& group, Vector3 at) {
    core::Entity& entity = entities.CreateEntity();
    entity.SetGroup(group);
    config::EntityAbilities block;
    block.HP = 100;
    block.Atk = 100;
    entity.AddComponent(battle::HealthComponent(rows, block, nullptr));
    entity.AddComponent(battle::AttackComponent(rows, block, nullptr));
    platform::engine::SceneObject& body = scene.CreateObject(group + " body");
    auto& box = body.AddComponent<platform::physics::BoxCollider>();
    box.SetSize({1.0f, 2.0f, 1.0f});
    // The centre lies half the height above the feet, so a fighter at y 0 has a box from y 0 to 2.
    box.SetCenter({0.0f, 1.0f, 0.0f});
    entity.AddComponent(battle::CharacterMediatorComponent(at, body, "NormalEntity"));
    entity.AddComponent(battle::MovementComponent(std::make_shared<battle::MovementConfigData>(), 0.0f,
                                                  Direction::Right, true, false, 20.0f));
    // Sharing the entity's id lets a call log line such as "fighter 3 StopDash" be matched to its
    // entity.
    std::shared_ptr<RecordingFighter> fighter = world.AddFighter(entity.Id(), group, at);
    // The component gets a bare pointer; the fighters list below holds the shared ownership that
    // keeps it valid.
    entity.AddComponent(FighterCharacter(fighter.get()));
    fighters.push_back(std::move(fighter));
    return entity;
}

core::Entity& KindTestBattle::Monster(Vector3 at, const std::string& tag) {
    core::Entity& monster = Fighter("monster", at);
    if (!tag.empty()) monster.SetTag(tag);
    return monster;
}

void KindTestBattle::GiveView(core::Entity& fighter, float headHeight) {
    platform::engine::SceneObject& body = *fighter.GetComponent<battle::CharacterMediatorComponent>()->GetSceneObject();
    platform::engine::SceneObject& head = scene.CreateObject(battle::CharacterObjectCaching::HEAD_PIVOT, &body);
    // The head is placed under the body before the cache is built from that body in the next step.
    head.GetTransform().SetLocalPosition({0.0f, headHeight, 0.0f});
    fighter.AddComponent(battle::CachingComponent(battle::CharacterObjectCaching::On(body)));
}

RecordingFighter& KindTestBattle::CharacterOf(const core::Entity& entity) {
    // The downcast holds because Fighter puts nothing but RecordingFighter objects into this
    // component.
    return static_cast<RecordingFighter&>(*entity.GetComponent<FighterCharacter>()->character);
}

const Dependencies& KindTestBattle::MakeDependencies(std::shared_ptr<const SkillConfig> over) {
    // Each set is a separate heap object, so references returned earlier stay valid when the list
    // grows. A null over selects the battle's own configuration.
    dependencies.push_back(std::make_unique<Dependencies>(
        SkillData(2.0f, 10.0f, config::DamageType::Physical, true,
                                          over ? std::move(over) : config, extraStats),
        &projectiles, nullptr, &entities, &world.monsterSpawner, &world.environment, &world.buffFactory, &routines,
        std::make_shared<MarkingAdjustment>(), &events, nullptr, nullptr, &hero, nullptr));
    return *dependencies.back();
}

void KindTestBattle::Step(int times, float dt) {
    for (int i = 0; i < times; ++i) {
        // Before the first cast there is no skill and stepping does nothing. With the default dt,
        // 50 steps make one second.
        if (skill) skill->Update(dt);
    }
}

std::unique_ptr<EventFrame> KindTestBattle::HitboxFrame(float at, int32_t count, float ttl, bool showTrueGizmo) {
    return MeleeHitboxFrame(at, count, ttl, [showTrueGizmo](MeleeDamageFields& melee) {
        melee.showTrueGizmo = showTrueGizmo;
    });
}

}  // namespace skills::testing
