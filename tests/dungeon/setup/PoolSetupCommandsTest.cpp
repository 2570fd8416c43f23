/*
 * Tests the two set-up steps that fill the monster pool and the effect pool of a battle. The
 * shared fixture provides a scene, a binder, a blackboard and a store whose loads wait for the
 * test. Each step publishes its pool twice, in the binder and on the blackboard, and the tests
 * compare both. The monster step works from a finished table and ends within Execute, while the
 * effect step first has to wait for the loads named by its effect table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/DungeonBlackBoardName.h"
#include "battle/effects/EffectGameObjectItem.h"
#include "battle/effects/EffectPool.h"
#include "battle/templates/pool/MonsterObjectItem.h"
#include "battle/templates/pool/MonsterPool.h"
#include "dungeon/scene/DungeonService.h"
#include "core/subsystems/ResourcesSubSystem.h"
#include "dungeon/setup/InitEffectPoolCommand.h"
#include "dungeon/setup/InitMonsterPoolCommand.h"
#include "dungeon/setup/PreloadSkillPrefabMonsters.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/inject/InjectionBinder.h"
#include "skills/assembly/PreloadPool.h"
#include "skills/engine/status/HackToolsForEffector.h"
#include "support/core/LogCapture.h"
#include "support/dungeon/SetupDoubles.h"
#include "support/platform/resources/QueuedAssetStore.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneTemplate;

// The path doubles as the object's name, which is how InactiveRootsNamed finds the copies later.
// Path and components are pasted into the JSON unescaped, so both must already be valid there.
std::shared_ptr<const SceneTemplate> PoolTemplate(const std::string& path, const std::string& components) {
    return SceneTemplate::Parse(path, R"({"name": ")" + path + R"(", "components": [)" + components + "]}").Value();
}

// Keeps the order of the paths as well as blanks and repeats, since sorting those out is the job
// of the command under test.
skills::HackToolsForEffector EffectTable(const std::vector<std::string>& paths) {
    std::vector<skills::EffectEditorInfo> entries(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) entries[i].path = paths[i];
    return skills::HackToolsForEffector(std::move(entries));
}

// The EffectGameObjectItem component is what gets a template into the effect pool; a template
// without one is passed over. The initial size is the number of copies made up front.
std::shared_ptr<const SceneTemplate> PooledEffect(const std::string& path, int initialSize = 1) {
    return PoolTemplate(path, R"({"type": "EffectGameObjectItem", "initialSize": )" + std::to_string(initialSize) + "}");
}

// A battle scene with its binder and blackboard, and assets that load only
// when the test answers them.
class PoolSetupTest : public ::testing::Test {
protected:
    // StartUp comes before the tests add templates through the raw store pointer. The pool
    // components are registered here so that templates naming them can be turned into scene
    // objects.
    PoolSetupTest()
        : resources([this] {
              auto made = std::make_unique<test_support::QueuedAssetStore>();
              store = made.get();
              return made;
          }) {
        resources.StartUp();
        battle::RegisterEffectPoolComponents(registry);
        battle::RegisterMonsterPoolComponents(registry);
    }

    // Matches by prefix, so a copy still counts if something is appended to its name. Destroyed
    // roots are skipped because they can remain listed in the scene. What is left are the pooled
    // copies waiting to be used.
    int InactiveRootsNamed(const std::string& prefix) const {
        int count = 0;
        for (int i = 0; i < scene.RootCount(); ++i) {
            const auto& root = *scene.GetRoot(i);
            if (!root.IsDestroyed() && !root.ActiveSelf() && root.Name().starts_with(prefix)) ++count;
        }
        return count;
    }

    // Kept ahead of resources so that this null initialiser can't overwrite the pointer its
    // factory sets.
    test_support::QueuedAssetStore* store = nullptr;
    core::ResourcesSubSystem resources;
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::inject::InjectionBinder binder;
    dungeon::DungeonService board;
    dungeon_test::RecordingSceneLoader sceneLoader;
};

class InitMonsterPoolCommandTest : public PoolSetupTest {
protected:
    // Accepts a null table as well, which one test uses to see how the step fails.
    std::shared_ptr<dungeon::InitMonsterPoolCommand> MonsterPoolStep(
        std::shared_ptr<const dungeon::LoadedMonsterPrefabs> prefabs) {
        return std::make_shared<dungeon::InitMonsterPoolCommand>(
            dungeon::InitMonsterPoolCommand::Services{std::move(prefabs), &scene, &binder, &board, &sceneLoader});
    }
};

TEST_F(InitMonsterPoolCommandTest, PoolsEveryLoadedMonsterInEntryOrderWithItsLastCount) {
    auto goblin = PoolTemplate("Goblin", "");
    auto bat = PoolTemplate("Bat", R"({"type": "MonsterObjectItem"})");
    auto prefabs = std::make_shared<dungeon::LoadedMonsterPrefabs>();
    prefabs->Enter(goblin, 1);
    prefabs->Enter(bat, 1);
    // The goblin is also summoned by another monster: its place stays, its count is the last one entered.
    prefabs->Enter(goblin, 3);

    MonsterPoolStep(prefabs)->Execute();

    auto* pool = board.GetEntry<battle::MonsterPool*>(battle::DungeonBlackBoardName::MONSTER_ASSET_POOL);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(binder.Get<battle::MonsterPool>().get(), pool);
    // Definition ids start at 1 and follow the order of first entry. Entering the goblin a second
    // time raises its count to 3 but leaves it at id 1, ahead of the bat.
    EXPECT_EQ(pool->DefinitionIdOf(*goblin), 1);
    EXPECT_EQ(pool->DefinitionIdOf(*bat), 2);
    EXPECT_EQ(InactiveRootsNamed("Goblin"), 3);
    EXPECT_EQ(InactiveRootsNamed("Bat"), 1);
}

TEST_F(InitMonsterPoolCommandTest, ABattleWithoutMonstersGetsAnEmptyPool) {
    MonsterPoolStep(std::make_shared<dungeon::LoadedMonsterPrefabs>())->Execute();
    auto* pool = board.GetEntry<battle::MonsterPool*>(battle::DungeonBlackBoardName::MONSTER_ASSET_POOL);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(scene.RootCount(), 0);
    // Zero is the answer for a template the pool doesn't know, which is why real ids begin at 1.
    EXPECT_EQ(pool->DefinitionIdOf(*PoolTemplate("Goblin", "")), 0);
}

// A missing table is different from an empty one: it throws, and the scene loader records an error
// naming what was null.
TEST_F(InitMonsterPoolCommandTest, WithoutThePreloadsTableTheBattleIsLeft) {
    EXPECT_THROW(MonsterPoolStep(nullptr)->Execute(), std::exception);
    EXPECT_EQ(sceneLoader.errors,
              (std::vector<std::string>{"The battle could not be set up: LoadedMonsterPrefabs is null"}));
}

// The preload pool holds "Fx/Slash" (pooled, two initial copies) and
// "Fx/Trail" (not pooled); the effect table names "Fx/Hit", an empty path,
// "Fx/Slash" again and "Fx/Hit" again.
class InitEffectPoolCommandTest : public PoolSetupTest {
protected:
    // The preload is answered in full here, so the queue is empty when a test starts and its
    // pending counts cover the effect table's loads alone.
    InitEffectPoolCommandTest() {
        store->Add(PooledEffect("Fx/Slash", 2));
        store->Add(PoolTemplate("Fx/Trail", ""));
        store->Add(PooledEffect("Fx/Hit"));
        preloadPool.Preload();
        store->DeliverAll();
    }

    // The table is kept by address, so the caller needs a named object that lives as long as the
    // command. A temporary would dangle.
    std::shared_ptr<dungeon::InitEffectPoolCommand> Command(const skills::HackToolsForEffector& table) {
        return std::make_shared<dungeon::InitEffectPoolCommand>(dungeon::InitEffectPoolCommand::Services{
            &preloadPool, &resources, &table, &scene, &binder, &board, &sceneLoader});
    }
    // Null until the command has published its pool, which the tests use to tell whether it has
    // been built yet. PooledPaths dereferences this, so it needs a published pool.
    battle::EffectPool* Published() const {
        return board.GetEntry<battle::EffectPool*>(battle::DungeonBlackBoardName::VFX_POOL);
    }
    std::vector<std::string> PooledPaths() const {
        std::vector<std::string> paths;
        for (const auto& item : Published()->EffectPrefabs()) paths.push_back(item.prefabPath);
        return paths;
    }

    // The base fixture is fully constructed before this member, so resources has already been
    // started when the pool takes hold of it.
    skills::PreloadPool preloadPool{resources, [](const std::vector<std::string>&) {}, {"Fx/Slash", "Fx/Trail"}};
    skills::HackToolsForEffector table = EffectTable({"Fx/Hit", "", "Fx/Slash", "Fx/Hit"});
};

TEST_F(InitEffectPoolCommandTest, BuildsThePoolOnceEveryTableLoadHasArrivedInAnyOrder) {
    // The four table entries shrink to two loads: the blank is dropped and the second Fx/Hit is
    // folded into the first, with the order of first mention kept.
    EXPECT_EQ(dungeon::InitEffectPoolCommand::DistinctEffectPaths(table),
              (std::vector<std::string>{"Fx/Hit", "Fx/Slash"}));
    for (std::size_t last : {0u, 1u}) {
        // Without this the second round would find the pool of the first round on the blackboard,
        // and the null checks below would fail.
        board.ClearEntry();
        auto command = Command(table);
        command->Execute();
        EXPECT_TRUE(command->IsRetained());
        ASSERT_EQ(store->PendingCount(), 2u);
        EXPECT_EQ(Published(), nullptr);
        // With last = 0 this delivers position 1, Fx/Slash, and Fx/Hit follows. With last = 1 it
        // delivers Fx/Hit first. The remaining load is at position 0 either way.
        store->Deliver(1 - last);
        EXPECT_EQ(Published(), nullptr) << "one table load is still out";
        // The path already among the preloaded templates may be the last to arrive.
        store->Deliver(0);
        ASSERT_NE(Published(), nullptr);
        EXPECT_FALSE(command->IsRetained());
        EXPECT_EQ(binder.Get<battle::EffectPool>().get(), Published());
        // Preloaded templates come first and the table's additions after them, so the order is the
        // same for both arrival orders.
        EXPECT_EQ(PooledPaths(), (std::vector<std::string>{"Fx/Slash", "Fx/Hit"}))
            << "the unpooled template is left out and the repeated path kept once";
        EXPECT_TRUE(sceneLoader.errors.empty());
    }
}

TEST_F(InitEffectPoolCommandTest, AFailedLoadIsCountedThenTheBattleIsLeftNamingIt) {
    test_support::LogCapture capture;
    auto command = Command(table);
    command->Execute();
    ASSERT_EQ(store->PendingCount(), 2u);
    // Position 0 is Fx/Hit, so the delivery on the next line answers Fx/Slash and completes the
    // count.
    store->Fail(0, "no such file");
    store->Deliver(0);
    ASSERT_NE(Published(), nullptr) << "the failure counts as an answer";
    EXPECT_TRUE(capture.HasError("Cannot load prefab of path 'Fx/Hit', error: 'no such file'"));
    EXPECT_EQ(sceneLoader.errors, (std::vector<std::string>{"The battle could not be set up: missing effects Fx/Hit"}));
    EXPECT_TRUE(command->IsRetained()) << "the battle is left, not set up further";
    EXPECT_EQ(PooledPaths(), (std::vector<std::string>{"Fx/Slash"}));
    EXPECT_EQ(InactiveRootsNamed("Fx/Slash"), 2) << "its initial copies, made and put back";
}

// No load is started, so no later answer could finish the step: Execute itself has to build the
// pool and release. The preloaded Fx/Slash is still pooled.
TEST_F(InitEffectPoolCommandTest, AnEmptyTableBuildsThePoolAtOnce) {
    const skills::HackToolsForEffector empty = EffectTable({""});
    auto command = Command(empty);
    command->Execute();
    EXPECT_EQ(store->PendingCount(), 0u);
    ASSERT_NE(Published(), nullptr);
    EXPECT_FALSE(command->IsRetained());
    EXPECT_EQ(PooledPaths(), (std::vector<std::string>{"Fx/Slash"}));
}

}  // namespace GAME_FILE_LOCAL
