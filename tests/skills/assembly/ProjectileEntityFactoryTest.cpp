/*
 * Checks the launch of ranged projectiles: the factory takes an event frame's object template and
 * a position, has the entity template manager create the entity, and passes it to a callback
 * before the call returns. The factory finds the manager, and the manager the effect pool, on a
 * shared blackboard. The fixture sets that up with a scene, a world and one caster, and one test
 * builds incomplete setups to see which error each gives. The last test makes several launches in
 * a row through one factory to show that nothing of one carries over into the next.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "battle/effects/EffectPool.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/EntityTemplateManager.h"
#include "core/BlackBoard.h"
#include "core/Errors.h"
#include "core/ecs/Entity.h"
#include "core/ecs/EntityWorld.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "skills/assembly/ProjectileEntityFactory.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "skills/engine/events/EventFrame.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "support/battle/MovementTestWorld.h"
#include "support/core/Thrown.h"
#include "support/skills/SkillTestWorld.h"

namespace skills {
namespace GAME_FILE_LOCAL {

using platform::engine::Vector3;

std::shared_ptr<const ObjectTemplate> Arrow() {
    auto parsed = platform::engine::SceneTemplate::Parse(
        "Projectile/Arrow", R"({"name": "Arrow", "components": [{"type": "EffectGameObjectItem"}]})");
    return std::make_shared<SceneObjectTemplate>("Projectile/Arrow", parsed.Value());
}

// Builds the kind of frame a launch needs, ranged damage with an object template. The frame shares
// ownership of the template, which the last test uses to count its owners.
std::unique_ptr<EventFrame> ArrowFrame(std::shared_ptr<const ObjectTemplate> arrow) {
    DamageFields fields;
    fields.projectileType = ProjectileType::Ranger;
    RangerDamageFields ranger;
    ranger.rangerProjectileTemplate = std::move(arrow);
    return EventFrame::OfDamageWithRangerProjectile(0.2f, std::move(fields), std::move(ranger));
}

// A battle's entity world with its templates set up and its effect pool on
// the blackboard, and one fighter casting one skill.
class ProjectileEntityFactoryTest : public ::testing::Test {
protected:
    // Init comes last, once the pool is on the blackboard. The entries hold plain pointers, so the
    // fixture has to keep pool and templates alive.
    ProjectileEntityFactoryTest() {
        // The type is written out because get() and the address of a member are the pointers
        // stored; the entry is filed under exactly this pointer type.
        board.SetEntry<battle::EffectPool*>(battle::DungeonBlackBoardName::VFX_POOL, pool.get());
        board.SetEntry<battle::EntityTemplateManager*>(battle::DungeonBlackBoardName::ENTITY_TEMPLATE, &templates);
        templates.Init(world);
    }
    // Registers the components and layers and returns the same registry, so that this can happen
    // within the initialiser of scene, before the scene is built from it.
    static platform::engine::ComponentRegistry& PoolRegistry(platform::engine::ComponentRegistry& registry) {
        battle::RegisterEffectPoolComponents(registry);
        return battle::testing::MovementTestWorld::WithGameLayers(registry);
    }

    // The members depend on their order: scene needs the registry, physics and pool need the
    // scene, and templates and factory need the board. Destruction runs the other way round, so
    // each goes before what it refers to.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{PoolRegistry(registry)};
    platform::physics::PhysicsWorld2D physics{scene};
    std::shared_ptr<battle::EffectPool> pool = battle::EffectPool::Create(scene, {});
    core::BlackBoard board;
    core::EntityWorld world;
    battle::EntityTemplateManager templates{battle::TemplateServices{board}};
    // Built before the constructor body fills the board, so the factory must look up the manager
    // at launch and not when it is created.
    ProjectileEntityFactory factory{board};
    testing::SkillTestWorld skills;
    std::shared_ptr<testing::RecordingFighter> caster = skills.AddFighter(1, "a", {});
    std::shared_ptr<testing::TestSkill> skill = skills.MakeSkill(1.0f);
};

TEST_F(ProjectileEntityFactoryTest, TheEntityCarriesThePooledProjectileAndReachesTheCallbackBeforeTheCallReturns) {
    const auto arrow = Arrow();
    const auto frame = ArrowFrame(arrow);
    const ProjectileEntityFactory::Cookies cookies{Vector2{4, 0}, Vector3{2, 1, 0}};
    core::Entity* created = nullptr;
    const ProjectileEntityFactory::Cookies* passed = nullptr;
    factory.CreateProjectileEntity(*caster, *skill, *frame, Vector3{2, 1, 0}, cookies,
                                   [&](EventFrame& ef, core::Entity& entity, const auto& back) {
                                       EXPECT_EQ(&ef, frame.get());
                                       created = &entity;
                                       passed = &back;
                                   });
    ASSERT_NE(created, nullptr);
    // The addresses are compared, so a copy with equal contents would fail here.
    EXPECT_EQ(passed, &cookies) << "the callback gets the caller's own cookies";
    EXPECT_EQ(created->Group(), battle::BattleUtils::PROJECTILE);
    const auto* mediator = created->GetComponent<battle::CharacterMediatorComponent>();
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->Position(), (Vector3{2, 1, 0}));
    ASSERT_EQ(pool->ShowAllGameObjectItems().size(), 1u) << "the projectile's object comes from the effect pool";
}

TEST_F(ProjectileEntityFactoryTest, WrongFramesArgumentsAndMissingServicesFailClearly) {
    const auto melee = EventFrame::OfDamageWithMeleeProjectile(0.1f, DamageFields{}, MeleeDamageFields{});
    EXPECT_EQ(test_support::ThrownBy([&] {
                  // The null callback is never reached, since the call throws on the melee frame
                  // first.
                  factory.CreateProjectileEntity(*caster, *skill, *melee, {}, {}, nullptr);
              }).message,
              "Event frame damage is not a ranged damage");

    // The manager takes a loosely typed argument list. This one has a path text where the template
    // belongs and no position, and it is refused with one message for both.
    EXPECT_EQ(test_support::ThrownBy([&] { templates.CreateProjectile({std::string("Projectile/Arrow")}); }).message,
              "A projectile entity takes its object template and its position");

    core::BlackBoard empty;
    const auto frame = ArrowFrame(Arrow());
    EXPECT_EQ(test_support::ThrownBy([&] {
                  // Building the factory on an empty blackboard succeeds; only the launch asks for
                  // the manager and fails.
                  ProjectileEntityFactory(empty).CreateProjectileEntity(*caster, *skill, *frame, {}, {}, nullptr);
              }).message,
              "Entity template manager is null");

    // Init is never called on this manager, and that is reported before the pool missing from its
    // blackboard is noticed.
    battle::EntityTemplateManager unset{battle::TemplateServices{empty}};
    EXPECT_EQ(test_support::ThrownBy([&] { unset.CreateProjectile({Arrow(), Vector3{}}); }).message,
              "Entity templates are not initialised");

    core::EntityWorld poolless;
    battle::EntityTemplateManager withoutPool{battle::TemplateServices{empty}};
    // Init succeeds without a pool. The gap shows only when a projectile needs an object from it.
    withoutPool.Init(poolless);
    EXPECT_EQ(test_support::ThrownBy([&] { withoutPool.CreateProjectile({Arrow(), Vector3{}}); }).message,
              "Effect pool is null");
}

// Launches fill the arguments the factory keeps between them: each must
// still get its own template and position, a launch after a failed one too,
// and no template is held once a launch is over.
TEST_F(ProjectileEntityFactoryTest, EachLaunchGetsItsOwnTemplateAndPositionAndNoneIsHeldAfterwards) {
    const auto arrow = Arrow();
    auto bolt = std::make_shared<SceneObjectTemplate>(
        "Projectile/Bolt", platform::engine::SceneTemplate::Parse(
                               "Projectile/Bolt", R"({"name": "Bolt", "components": [{"type": "EffectGameObjectItem"}]})")
                               .Value());
    // A weak pointer can count the owners without being one.
    const std::weak_ptr<const ObjectTemplate> boltHeld = bolt;
    const auto arrowFrame = ArrowFrame(arrow);
    const auto boltFrame = ArrowFrame(bolt);
    // From here on only boltFrame owns the template, so any further owner found at the end would
    // have come from a launch.
    bolt.reset();
    const auto launch = [&](const EventFrame& frame, Vector3 at) {
        const battle::CharacterMediatorComponent* mediator = nullptr;
        // The call takes a modifiable frame while the lambda takes const ones. The cast is allowed
        // because the frames themselves were not created const.
        factory.CreateProjectileEntity(*caster, *skill, const_cast<EventFrame&>(frame), at, {},
                                       [&](EventFrame&, core::Entity& entity, const auto&) {
                                           mediator = entity.GetComponent<battle::CharacterMediatorComponent>();
                                       });
        // The far-off position stands for a callback that never ran, so such a launch fails its
        // comparison instead of reading a null pointer.
        return mediator ? mediator->Position() : Vector3{-99, -99, -99};
    };
    EXPECT_EQ(launch(*arrowFrame, {2, 1, 0}), (Vector3{2, 1, 0}));
    EXPECT_EQ(launch(*boltFrame, {5, 3, 0}), (Vector3{5, 3, 0}));
    const auto melee = EventFrame::OfDamageWithMeleeProjectile(0.1f, DamageFields{}, MeleeDamageFields{});
    // The failed launch comes between two good ones on purpose: the next must get its own position
    // and not 7, 7, 0.
    EXPECT_THROW(launch(*melee, {7, 7, 0}), core::InvalidCastError);
    EXPECT_EQ(launch(*arrowFrame, {-1, 0, 0}), (Vector3{-1, 0, 0}));

    std::vector<std::string> shown;
    for (const auto& item : pool->ShowAllGameObjectItems()) shown.push_back(item->Owner().Name());
    // The number counts up per template, so the second arrow is Arrow1. There are three objects
    // for four launches, which shows that the failed one took none from the pool.
    EXPECT_EQ(shown, (std::vector<std::string>{"Arrow0", "Bolt0", "Arrow1"}));
    EXPECT_EQ(boltHeld.use_count(), 1) << "the bolt frame alone holds its template between launches";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace skills
