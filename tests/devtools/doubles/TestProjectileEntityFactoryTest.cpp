/*
 * Makes a projectile from a ranged damage frame in a small world of its own and checks what the
 * callback receives, where the entity lives and what the pool holds. The arrow's template is
 * parsed from text and carried by the frame, the factory takes the copy from the effect pool, and
 * the new entity goes into the entity world the factory was built with. A melee frame sent down
 * the same path must end in an exception.
 */
#include "devtools/doubles/TestProjectileEntityFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/BattleUtils.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "battle/effects/EffectPool.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "skills/engine/events/EventFrame.h"
#include "support/battle/MovementTestWorld.h"
#include "support/core/Thrown.h"
#include "support/skills/SkillTestWorld.h"

namespace devtools {
namespace GAME_FILE_LOCAL {

using platform::engine::Vector3;

// The template carries the pool's item component, and the frame shares ownership of it, so the
// template lives as long as the frame does.
std::unique_ptr<skills::EventFrame> ArrowFrame() {
    auto parsed = platform::engine::SceneTemplate::Parse(
        "Projectile/Arrow", R"({"name": "Arrow", "components": [{"type": "EffectGameObjectItem"}]})");
    skills::DamageFields fields;
    fields.projectileType = skills::ProjectileType::Ranger;
    skills::RangerDamageFields ranger;
    ranger.rangerProjectileTemplate = std::make_shared<skills::SceneObjectTemplate>("Projectile/Arrow", parsed.Value());
    return skills::EventFrame::OfDamageWithRangerProjectile(0.2f, std::move(fields), std::move(ranger));
}

// A preview's own world and effect pool, with no battle around them.
struct PreviewWorld {
    // Runs inside the scene's initializer, because the members below are built in order: the
    // registry must know the pool's component types and the game layers before the scene, and then
    // the pool, are made from it.
    static platform::engine::ComponentRegistry& PoolRegistry(platform::engine::ComponentRegistry& registry) {
        battle::RegisterEffectPoolComponents(registry);
        return battle::testing::MovementTestWorld::WithGameLayers(registry);
    }

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{PoolRegistry(registry)};
    platform::physics::PhysicsWorld2D physics{scene};
    std::shared_ptr<battle::EffectPool> pool = battle::EffectPool::Create(scene, {});
    core::EntityWorld world;
    // Holds on to the world and pool declared above it, so it must stay below them: members are
    // destroyed in reverse order, and the factory goes first.
    TestProjectileEntityFactory factory{world, *pool};
    // The caster and the skill come from this separate helper, not from the world above, so
    // finding the projectile in that world shows that the factory's own world was used.
    skills::testing::SkillTestWorld skills;
    std::shared_ptr<skills::testing::RecordingFighter> caster = skills.AddFighter(1, "a", {});
    std::shared_ptr<skills::testing::TestSkill> skill = skills.MakeSkill(1.0f);
};

// The projectile is made in the preview's own world from its pool, and the
// callback has it before the call returns; a frame that is not ranged is
// refused with the battle factory's words.
TEST(TestProjectileEntityFactory, MakesRangedProjectilesInItsOwnWorldAndRefusesOtherFrames) {
    PreviewWorld preview;
    const auto frame = ArrowFrame();
    const skills::ProjectileEntityFactory::Cookies cookies{skills::Vector2{4, 0}, Vector3{3, 1, 0}};
    // Stays null unless the callback runs during the call. The lambda captures locals by
    // reference, so the assertions after the call rely on it having run by then.
    core::Entity* created = nullptr;
    preview.factory.CreateProjectileEntity(*preview.caster, *preview.skill, *frame, Vector3{3, 1, 0}, cookies,
                                           [&](skills::EventFrame& ef, core::Entity& entity, const auto& back) {
                                               // Addresses are compared, not values: the frame and
                                               // the cookies must reach the callback as the same
                                               // objects, not as copies.
                                               EXPECT_EQ(&ef, frame.get());
                                               EXPECT_EQ(&back, &cookies);
                                               created = &entity;
                                           });
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Group(), battle::BattleUtils::PROJECTILE);
    EXPECT_EQ(preview.world.GetEntity(created->Id()), created) << "made in the world the factory was given";
    ASSERT_NE(created->GetComponent<battle::CharacterMediatorComponent>(), nullptr);
    EXPECT_EQ(created->GetComponent<battle::CharacterMediatorComponent>()->Position(), (Vector3{3, 1, 0}));
    // One projectile takes exactly one item from the pool's point of view.
    EXPECT_EQ(preview.pool->ShowAllGameObjectItems().size(), 1u);

    const auto melee =
        skills::EventFrame::OfDamageWithMeleeProjectile(0.1f, skills::DamageFields{}, skills::MeleeDamageFields{});
    // The callback is null and the other arguments are empty, as the call is expected to throw
    // over the kind of frame before there is an entity to hand over.
    EXPECT_EQ(test_support::ThrownBy([&] {
                  preview.factory.CreateProjectileEntity(*preview.caster, *preview.skill, *melee, {}, {}, nullptr);
              }).message,
              "Event frame damage is not a ranged damage");
}

}  // namespace
}  // namespace devtools
