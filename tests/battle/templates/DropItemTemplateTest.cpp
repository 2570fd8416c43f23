/*
 * Builds dropped items and projectiles through the templates of a MonsterTemplateWorld and checks
 * the group, tag, components and scene objects that come out. Models are parsed in memory from a
 * small JSON text, so a test chooses the components a model carries, including one that cannot be
 * copied. The world is a member of the fixture, so each test starts with its own scene and
 * blackboard.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/BattleUtils.h"
#include "battle/DungeonBlackBoardName.h"
#include "battle/camera/MonsterNavigatorComponent.h"
#include "battle/effects/EffectPool.h"
#include "battle/movement/CharacterMediatorComponent.h"
#include "battle/templates/DropItemTemplateArgs.h"
#include "battle/view/CachingComponent.h"
#include "core/ecs/Entity.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "skills/assembly/SceneObjectTemplate.h"
#include "support/battle/MonsterTemplateWorld.h"
#include "support/core/Thrown.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::engine::Vector3;

// The components text is pasted unchanged between the JSON brackets, so it must be empty or a
// comma-separated list of objects. For example "DropRare" with "" gives the path "Effect/DropRare"
// and an empty component array.
std::shared_ptr<const platform::engine::SceneTemplate> DropModel(const std::string& name, const std::string& components) {
    // The position is off the origin, so a copy that kept it would fail the check that the model
    // sits at (0, 0, 0) on its root.
    auto parsed = platform::engine::SceneTemplate::Parse(
        "Effect/" + name, R"({"name": ")" + name + R"(", "position": [3, 3, 0], "components": [)" + components + "]}");
    EXPECT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    return parsed.Value();
}

class DropItemTemplateTest : public ::testing::Test {
protected:
    testing::MonsterTemplateWorld battle;
};

TEST_F(DropItemTemplateTest, ADropLiesWhereItFellWithItsModelArrowAndCache) {
    struct Case {
        const char* kind;
        std::shared_ptr<const platform::engine::SceneTemplate> model;
    };
    // A null model is a valid argument: the drop still gets its root, mediator, arrow and cache.
    for (const Case& c : {Case{"with a model", DropModel("DropRare", "")}, Case{"without a model", nullptr}}) {
        core::Entity& drop = battle.templates.CreateItemDropped(DropItemTemplateArgs(c.model, Vector3{4.0f, 1.0f, 0.0f}));
        EXPECT_EQ(drop.Group(), "") << c.kind;
        EXPECT_EQ(drop.Tag(), "") << c.kind;

        const auto* mediator = drop.GetComponent<CharacterMediatorComponent>();
        ASSERT_NE(mediator, nullptr) << c.kind;
        platform::engine::SceneObject* root = mediator->GetSceneObject();
        ASSERT_NE(root, nullptr) << c.kind;
        EXPECT_EQ(mediator->Position(), (Vector3{4.0f, 1.0f, 0.0f})) << c.kind;
        EXPECT_EQ(mediator->LayerMask(), "NormalEntity") << c.kind;
        // The model is a child of the root and not the root itself, hence one child with a model
        // and none without.
        ASSERT_EQ(root->ChildCount(), c.model ? 1 : 0) << c.kind;
        if (c.model) {
            EXPECT_EQ(root->GetChild(0)->GetTransform().LocalPosition(), (Vector3{0.0f, 0.0f, 0.0f}))
                << "the model sits on the root";
        }
        ASSERT_TRUE(drop.HasComponent<MonsterNavigatorComponent>()) << c.kind;
        EXPECT_FALSE(drop.GetComponent<MonsterNavigatorComponent>()->DisableWhenClearStage())
            << c.kind << ": the arrow stays after the stage is cleared";
        EXPECT_TRUE(drop.HasComponent<CachingComponent>()) << c.kind;
    }
}

TEST_F(DropItemTemplateTest, ADropWhoseModelCannotBeCopiedLeavesNothingBehind) {
    const int roots = battle.map.scene.RootCount();
    // Parsing accepts the unknown component type, so the failure comes only when the drop copies
    // the model.
    const auto broken = DropModel("Broken", R"({"type": "NoSuchComponent"})");
    const test_support::Thrown thrown = test_support::ThrownBy([&] {
        battle.templates.CreateItemDropped(DropItemTemplateArgs(broken, Vector3{}));
    });
    EXPECT_EQ(thrown.kind, "InvalidOperationError");
    EXPECT_NE(thrown.message.find("Drop model 'Effect/Broken' cannot be copied"), std::string::npos) << thrown.message;
    // Flush pending destruction first, so the count compares only the roots that stay in the
    // scene.
    battle.map.scene.FlushDestroyed();
    EXPECT_EQ(battle.map.scene.RootCount(), roots);
}

TEST_F(DropItemTemplateTest, AProjectileEntityIsItsMediatorInTheProjectileGroup) {
    // The board gets a raw pointer, so this local must keep the pool alive while the projectile is
    // built.
    auto pool = EffectPool::Create(battle.map.scene, {});
    battle.board.SetEntry<EffectPool*>(DungeonBlackBoardName::VFX_POOL, pool.get());
    auto arrow = std::make_shared<const skills::SceneObjectTemplate>(
        "Projectile/Arrow", DropModel("Arrow", R"({"type": "EffectGameObjectItem"})"));
    core::Entity& projectile = battle.templates.CreateProjectile(
        {std::shared_ptr<const skills::ObjectTemplate>(arrow), Vector3{1.0f, 2.0f, 0.0f}});
    EXPECT_EQ(projectile.Group(), BattleUtils::PROJECTILE);
    EXPECT_EQ(projectile.Tag(), "");
    EXPECT_TRUE(projectile.HasComponent<CharacterMediatorComponent>());
    EXPECT_EQ(projectile.ComponentKinds().count(), 1u) << "nothing but the mediator";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
