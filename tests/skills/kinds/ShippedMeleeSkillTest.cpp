/*
 * Casts one monster attack from shipped records and follows it until a damage request waits on the
 * hero it hits. The set-up ties together the services, a caster entity and a target that has both
 * an entity and a scene body; a loop then advances the caster and the routines step by step. The
 * test reads the pending request straight from the target's health component and compares caster,
 * target and amount.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/animation/CharacterEvent.h"
#include "battle/damage/AttackComponent.h"
#include "battle/damage/HealthComponent.h"
#include "battle/movement/ColliderManager.h"
#include "battle/movement/EntityReference.h"
#include "config/stats/EntityAbilities.h"
#include "core/BlackBoard.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/LayerMask.h"
#include "skills/assembly/DefaultCollision.h"
#include "skills/assembly/DefaultSkillCharacter.h"
#include "skills/assembly/DefaultSkillFactory.h"
#include "skills/assembly/ProjectileFactory.h"
#include "skills/assembly/SkillClassRegistry.h"
#include "skills/assembly/records/SkillEventFrameConfig.h"
#include "skills/kinds/DefaultMeleeSkill.h"
#include "support/battle/MovementTestWorld.h"
#include "support/battle/RecordingAnimation.h"
#include "support/core/SteppedRoutineRunner.h"
#include "support/skills/FakeTriggerWorld.h"
#include "support/skills/FightServices.h"
#include "support/skills/FighterEntityWorld.h"
#include "support/skills/ShippedSkillRecords.h"
#include "support/skills/SkillCharacterDoubles.h"
#include "support/skills/SkillTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

const std::string kGoblinAttack = "1002_1_1";

class GoblinSkillTable final : public DefaultSkillFactory::FactoryMonsterConfig {
public:
    // Gives the same row for any id. The row belongs to the table, which therefore has to outlive
    // whoever keeps the pointer.
    const config::AbsHeroConfig::SkillStats* FindSkillStatsById(const std::string&) override { return &row; }
    // The span views the constant at namespace scope, so it is still valid after the call returns.
    std::span<const std::string> ListAllActiveAndPassiveSkills(int32_t, int32_t) override { return {&kGoblinAttack, 1}; }
    std::optional<config::AbsHeroConfig::SkillListPlace> FindSkillPlace(int32_t, int32_t,
                                                                        const std::string& id) override {
        if (id != kGoblinAttack) return std::nullopt;
        return config::AbsHeroConfig::SkillListPlace{true, 0};
    }
    float ShowSkillCooldown(const std::string&) override { return 0.0f; }

private:
    // This is the 1 in the expected damage: 1 x 20, then x 1.5, gives 30.
    config::AbsHeroConfig::SkillStats row{.scalePower = 1.0};
};

TEST(ShippedMeleeSkillTest, TheGoblinsAttackBuiltThroughTheRegistryStrikesTheHeroInFrontOfIt) {
    // The skills the goblin keeps in the world point at these services, so
    // the services are made before the world and outlive it.
    testing::SkillTestWorld skills;
    testing::FighterCharacterOfEntity lookup;
    testing::BeatableFighterRows rows;
    GoblinSkillTable table;
    testing::LivingHeroBattleFacts facts;
    testing::FakeTriggerWorld triggers{skills.log};
    battle::testing::RecordingAnimation animation;
    battle::CharacterEvent events;
    test_support::SteppedRoutineRunner routines;
    core::BlackBoard board;
    battle::testing::MovementTestWorld world;
    // Built on the physics of world, so it must be declared after world and is destroyed before
    // it.
    battle::ColliderManager colliders{world.physics};
    DefaultCollision collision{colliders, lookup};
    ProjectileFactory projectiles{collision, nullptr};

    // The goblin at the origin facing left, its attack 20.
    core::Entity& goblin = world.AddFighter({0.0f, 0.0f, 0.0f});
    goblin.SetGroup("e");
    config::EntityAbilities abilities;
    abilities.HP = 100;
    goblin.AddComponent(battle::HealthComponent(rows, abilities, nullptr));
    battle::AttackComponent& goblinAttack = goblin.AddComponent(battle::AttackComponent(rows, abilities, nullptr));
    // Written through the reference that AddComponent returned, so the component on the goblin
    // gets the 20 that the expected damage starts from.
    goblinAttack.originalAttackDamage = 20.0f;

    const testing::FightServices fight{&projectiles, &skills.environment, &facts, &triggers, &skills.monsterSpawner,
                                       &routines, &world.world, &events, &animation, &board};
    DefaultSkillFactory::Services services = fight.FactoryServices(goblinAttack);
    // These three fields are filled in before services is moved into the factory below; a later
    // change to services would not reach the caster.
    services.monsterConfig = &table;
    services.skillEventFrameConfig = testing::ShippedSkillRecords("Characters/Group_1002/1/1002_1_Prefab");
    services.hd = &rows;
    DefaultSkillCharacter& caster =
        fight.AddSkillCharacter(goblin, std::make_shared<DefaultSkillFactory>(std::move(services)), nullptr, "e");
    testing::SkillTestWorld::AllowCasting(caster, kGoblinAttack);
    caster.SetFacingDirectionToLeft();

    // The hero where the goblin's hitbox lands (1 unit ahead of a goblin facing left, 1 up), with a
    // 1 x 1 body collider.
    core::Entity& hero = world.world.CreateEntity();
    hero.SetGroup("hero");
    hero.AddComponent(battle::HealthComponent(rows, abilities, nullptr));
    // The component and the environment are handed this fighter by pointer and by reference, so
    // the shared_ptr stays in scope for the whole run.
    auto heroCharacter = std::make_shared<testing::RecordingFighter>(nullptr, hero.Id(), "hero", skills.log);
    hero.AddComponent(testing::FighterCharacter(heroCharacter.get()));
    skills.environment.AddFighter(*heroCharacter);
    platform::engine::SceneObject& body = world.scene.CreateObject("Hero");
    body.SetLayer(platform::physics::LayerMask::NameToLayer("NormalEntity"));
    body.GetTransform().SetLocalPosition({-1.0f, 1.0f, 0.0f});
    body.AddComponent<platform::physics::BoxCollider>().SetSize({1, 1, 1});
    // Links the scene body, which carries the collider, to the entity, which carries the health,
    // so a hit on the collider can be led back to the hero.
    body.AddComponent<battle::EntityReference>().Attach(&hero);

    const std::shared_ptr<Skill> attack = caster.CastSkill(kGoblinAttack);
    // Also stops the test when the cast gives null, as a dynamic_cast of null is null.
    ASSERT_NE(dynamic_cast<DefaultMeleeSkill*>(attack.get()), nullptr);
    auto& health = *hero.GetComponent<battle::HealthComponent>();
    // Ends at the first pending request or after 40 steps, so an attack that misses fails the
    // assertion below instead of looping forever. Within a step the caster is updated before the
    // routines tick.
    for (int step = 0; step < 40 && !health.HasPendingDamage(); ++step) {
        caster.Update(battle::testing::MovementTestWorld::kStep);
        routines.Tick();
    }
    ASSERT_TRUE(health.HasPendingDamage());
    const battle::DamageInfo request = health.PopPendingDamage();
    EXPECT_EQ(request.casterId, goblin.Id());
    EXPECT_EQ(request.targetId, hero.Id());
    EXPECT_FLOAT_EQ(request.damage, 30.0f);  // (1 x 20 + 0) x the frame's 1.5
    // The first request was popped above, so one left now would be a second one queued by the same
    // step, the loop having stopped there.
    EXPECT_FALSE(health.HasPendingDamage()) << "one strike of a one-hit hitbox";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
