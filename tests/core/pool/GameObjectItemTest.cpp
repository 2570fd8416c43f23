/*
 * Runs a pool whose items are components on scene objects copied from a template. Obtaining goes
 * through a factory that instantiates the template in the scene, names the copy and hands its item
 * component to the pool; obtaining and returning then switch the object on and off. The tests also
 * cover an object destroyed while the pool still holds its item, and templates that cannot yield
 * an item.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Errors.h"
#include "core/pool/Config.h"
#include "core/pool/GameObjectItem.h"
#include "core/pool/Pool.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace GAME_FILE_LOCAL {

using core::pool::GameObjectItem;
using core::pool::GameObjectItemDefinition;
using core::pool::GameObjectItemFactory;
using namespace platform::engine;

class GameObjectItemTest : public ::testing::Test {
protected:
    // The templates name GameObjectItem by type, so the type must be in the registry before one is
    // instantiated.
    GameObjectItemTest() { core::pool::RegisterPoolComponents(registry); }

    std::shared_ptr<const SceneTemplate> Template(const char* path, const char* text) {
        auto parsed = SceneTemplate::Parse(path, text);
        EXPECT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
        return parsed.Value();
    }

    core::pool::Pool MakePool(std::shared_ptr<const SceneTemplate> fx, bool expandable) {
        core::pool::Config config;
        config.AddDefinition(std::make_unique<GameObjectItemDefinition>(7, 2, expandable, std::move(fx)));
        return core::pool::Pool(std::move(config));
    }

    ComponentRegistry registry;
    Scene scene{registry};
};

TEST_F(GameObjectItemTest, ThePoolMakesNamedCopiesAndReusesReturnedOnes) {
    SceneObject& holder = scene.CreateObject("Pool");
    GameObjectItemFactory factory(scene, &holder);
    core::pool::Pool pool = MakePool(Template("Fx/FxHit", R"({"components": [{"type": "GameObjectItem"}]})"), false);

    GameObjectItem* first = pool.Obtain<GameObjectItem>(7, &factory);
    GameObjectItem* second = pool.Obtain<GameObjectItem>(7, &factory);
    // The name is the last part of the template path plus the item's index in its definition.
    EXPECT_EQ(first->Owner().Name(), "FxHit0");
    EXPECT_EQ(second->Owner().Name(), "FxHit1");
    EXPECT_EQ(first->Owner().Parent(), &holder);
    EXPECT_TRUE(first->IsActive());
    EXPECT_THROW(pool.Obtain<GameObjectItem>(7, &factory), core::InvalidOperationError) << "full and not expandable";

    pool.Return(first);
    EXPECT_FALSE(first->Owner().ActiveSelf());
    EXPECT_EQ(pool.Obtain<GameObjectItem>(7, &factory), first) << "the returned copy comes back";
    EXPECT_TRUE(first->Owner().ActiveSelf());
}

TEST_F(GameObjectItemTest, ADestroyedCopyIsNeverHandedOutAgain) {
    GameObjectItemFactory factory(scene);
    core::pool::Pool pool = MakePool(Template("Fx/Spark", R"({"components": [{"type": "GameObjectItem"}]})"), true);
    GameObjectItem* item = pool.Obtain<GameObjectItem>(7, &factory);
    pool.Return(item);
    SceneObject::Destroy(item->Owner());
    // After this flush the scene object is gone but the item is still called, so an item has to
    // outlive its object.
    scene.FlushDestroyed();
    EXPECT_TRUE(item->IsActive()) << "a gone object counts as in use, so the pool skips it";
    GameObjectItem* again = pool.Obtain<GameObjectItem>(7, &factory);
    EXPECT_NE(again, item);
    // The dead item still counts in the numbering, so the new copy gets 1 and not 0.
    EXPECT_EQ(again->Owner().Name(), "Spark1");
}

TEST_F(GameObjectItemTest, ADefinitionWithoutAUsableTemplateIsRefused) {
    GameObjectItemFactory factory(scene);
    core::pool::Pool missing = MakePool(nullptr, true);
    try {
        missing.Obtain<GameObjectItem>(7, &factory);
        FAIL() << "a definition without a template must be refused";
    } catch (const core::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Pool's config: GameObjectItem of definition id '7' is not set");
    }
    // This template parses but has no GameObjectItem component, so the failure comes only after a
    // copy has been made in the scene.
    core::pool::Pool bare = MakePool(Template("Fx/Bare", "{}"), true);
    EXPECT_THROW(bare.Obtain<GameObjectItem>(7, &factory), core::InvalidOperationError);
    scene.FlushDestroyed();
    // No holder object was created in this test, so a count of 0 means the failed copy is gone.
    EXPECT_EQ(scene.ObjectCount(), 0u) << "the copy without an item is destroyed";
}

}  // namespace
