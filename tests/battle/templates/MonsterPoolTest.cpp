/*
 * Exercises a pool that copies monster templates into a scene, hands the copies out and takes them
 * back for reuse. A copy goes from WarmUp or Obtain into battle and returns through Return or the
 * CorpsePool interface, which leave it inactive until a later Obtain picks it up. The
 * MonsterObjectItem on a copy ties it to the pool and carries its recycle count and undo action.
 * Templates the pool was not built with can still be copied, but those copies are not kept.
 */
#include "battle/templates/pool/MonsterPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/templates/pool/MonsterObjectItem.h"
#include "core/Errors.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "support/core/Thrown.h"

namespace battle {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using platform::engine::SceneTemplate;

// The components text is spliced unchanged into a JSON array, so it must be empty or hold valid
// JSON objects. The failure check is non-fatal because gtest's fatal ones need a function
// returning void.
std::shared_ptr<const SceneTemplate> MonsterModel(const std::string& name, const std::string& components = "") {
    auto parsed = SceneTemplate::Parse("Characters/" + name, R"({"name": ")" + name + R"(", "components": [)" +
                                                                  components + "]}");
    EXPECT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    return parsed.Value();
}

// A scene with the monster models of a dungeon run: the goblin is pooled
// without naming the item, the orc names it, the bat is never pooled.
class MonsterPoolTest : public ::testing::Test {
protected:
    // Runs after the members below are built, the pool included, yet before a test body copies a
    // template that names MonsterObjectItem.
    MonsterPoolTest() { RegisterMonsterPoolComponents(registry); }

    MonsterPool& Pool() { return pool; }
    // Objects destroyed but not yet flushed are still listed as roots, so they are skipped here
    // and in LiveRoots.
    int InactiveCopiesNamed(const std::string& prefix) const {
        int count = 0;
        for (int i = 0; i < scene.RootCount(); ++i) {
            const SceneObject& root = *scene.GetRoot(i);
            if (!root.IsDestroyed() && !root.ActiveSelf() && root.Name().starts_with(prefix)) ++count;
        }
        return count;
    }
    int LiveRoots() const {
        int count = 0;
        for (int i = 0; i < scene.RootCount(); ++i) count += scene.GetRoot(i)->IsDestroyed() ? 0 : 1;
        return count;
    }

    // The order matters: the scene needs the registry, and the pool needs the scene and the
    // templates, so the pool comes last and is destroyed first.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    std::shared_ptr<const SceneTemplate> goblin = MonsterModel("Goblin");
    std::shared_ptr<const SceneTemplate> orc = MonsterModel("Orc", R"({"type": "MonsterObjectItem"})");
    std::shared_ptr<const SceneTemplate> bat = MonsterModel("Bat");
    // The null and the repeated goblin are deliberate: ids must come out as goblin 1 and orc 2,
    // with 0 left for a template not in the list.
    MonsterPool pool{scene, {goblin, nullptr, orc, goblin}};
};

TEST_F(MonsterPoolTest, TemplatesAreNumberedInListOrderOnceEach) {
    EXPECT_EQ(Pool().DefinitionIdOf(*goblin), 1);
    EXPECT_EQ(Pool().DefinitionIdOf(*orc), 2) << "the null entry takes no id";
    EXPECT_EQ(Pool().DefinitionIdOf(*bat), 0);
    EXPECT_TRUE(MonsterPool::CarriesItem(*orc));
    EXPECT_FALSE(MonsterPool::CarriesItem(*goblin));
}

TEST_F(MonsterPoolTest, WarmUpLeavesInactiveNamedCopiesThatAreReusedLater) {
    Pool().WarmUp({{goblin, 3}, {orc, 1}});
    EXPECT_EQ(InactiveCopiesNamed("Goblin"), 3);
    EXPECT_EQ(InactiveCopiesNamed("Orc"), 1);
    for (const char* name : {"Goblin0", "Goblin1", "Goblin2", "Orc0"}) {
        const SceneObject* copy = scene.FindRoot(name);
        ASSERT_NE(copy, nullptr) << name;
        const auto* item = copy->GetComponent<MonsterObjectItem>();
        ASSERT_NE(item, nullptr) << name << " carries its pool item";
        // The goblin's item is added by the pool, while the orc's comes from its template; exactly
        // one shows that the pool does not add a second.
        EXPECT_EQ(copy->GetComponents<MonsterObjectItem>().size(), 1u) << name;
        EXPECT_EQ(item->RecycledCount(), 0) << "warm-up returns are not recycles";
    }

    SceneObject& obtained = Pool().Obtain(*goblin, false);
    EXPECT_EQ(&obtained, scene.FindRoot("Goblin0")) << "the first inactive copy is reused";
    EXPECT_TRUE(obtained.ActiveSelf());
    EXPECT_EQ(obtained.GetComponent<MonsterObjectItem>()->Owner().Name(), "Goblin0");
    // Three goblins and one orc from the warm-up, with the obtained one still among them.
    EXPECT_EQ(LiveRoots(), 4) << "no copy was made";
    EXPECT_EQ(InactiveCopiesNamed("Goblin"), 2);
}

TEST_F(MonsterPoolTest, ObtainingMakesACopyWhenAskedOrWhenNoneIsFree) {
    SceneObject& first = Pool().Obtain(*goblin, false);
    SceneObject& second = Pool().Obtain(*goblin, false);
    EXPECT_NE(&first, &second) << "the first one is still in battle";
    Pool().Return(first.GetComponent<MonsterObjectItem>(), true);
    // True forces a new copy. Goblin0 is free at this point, yet the result is Goblin2; the next
    // call with false goes back to Goblin0.
    SceneObject& third = Pool().Obtain(*goblin, true);
    EXPECT_EQ(third.Name(), "Goblin2") << "asked for a new copy although one is free";
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(&Pool().Obtain(*goblin, false), &first);
}

// The recycle count runs 1, 1, 2, 2 over four returns: recorded, unrecorded, recorded, and a
// repeat while the copy is already back.
TEST_F(MonsterPoolTest, ReturnsAfterBattleAreCountedAndRunTheUndoActionOnce) {
    SceneObject& copy = Pool().Obtain(*orc, false);
    auto* item = copy.GetComponent<MonsterObjectItem>();
    int undone = 0;
    item->SetUndoAction([&] { ++undone; });
    EXPECT_FALSE(item->IsRecycled());

    Pool().Return(item, true);
    EXPECT_EQ(undone, 1);
    // The action is dropped once it has run, so a copy reused for another monster does not undo
    // the earlier one's setup again.
    EXPECT_FALSE(item->HasUndoAction());
    EXPECT_TRUE(item->IsRecycled());
    EXPECT_FALSE(copy.ActiveSelf());

    EXPECT_EQ(&Pool().Obtain(*orc, false), &copy);
    Pool().Return(item, false);
    EXPECT_EQ(undone, 1) << "the action ran at its own return only";
    EXPECT_EQ(item->RecycledCount(), 1) << "a return without record is not counted";
    Pool().Obtain(*orc, false);
    Pool().Return(item, true);
    EXPECT_EQ(item->RecycledCount(), 2);
    Pool().Return(item, true);
    EXPECT_EQ(item->RecycledCount(), 2) << "an object already back is not counted again";
}

TEST_F(MonsterPoolTest, ClearedCorpsesWithAnItemComeBackCountedAndOthersAreLeftToBeDestroyed) {
    SceneObject& goblinBody = Pool().Obtain(*goblin, false);
    SceneObject& batBody = Pool().Obtain(*bat, false);
    // The same pool seen through the interface for clearing corpses; a true result means the body
    // was taken back, false that the caller keeps it.
    CorpsePool& corpses = Pool();
    EXPECT_TRUE(corpses.ReturnToPool(goblinBody));
    EXPECT_FALSE(goblinBody.ActiveSelf());
    EXPECT_EQ(goblinBody.GetComponent<MonsterObjectItem>()->RecycledCount(), 1);
    EXPECT_EQ(&Pool().Obtain(*goblin, false), &goblinBody) << "handed out again";
    EXPECT_FALSE(corpses.ReturnToPool(batBody));
    EXPECT_TRUE(batBody.ActiveSelf()) << "the death system destroys it";
}

TEST_F(MonsterPoolTest, TemplatesThePoolDoesNotKnowAreCopiedFreshAndNotKept) {
    SceneObject& copy = Pool().Obtain(*bat, false);
    EXPECT_EQ(copy.Name(), "Bat");
    EXPECT_FALSE(copy.HasComponent<MonsterObjectItem>());

    // This template carries an item but is not in the pool's list, so having an item is not enough
    // for a copy to be kept.
    auto itemBat = MonsterModel("ItemBat", R"({"type": "MonsterObjectItem"})");
    SceneObject& marked = Pool().Obtain(*itemBat, false);
    Pool().Return(marked.GetComponent<MonsterObjectItem>(), true);
    EXPECT_TRUE(marked.IsDestroyed()) << "nothing would hand the copy out again";

    Pool().WarmUp({{bat, 2}, {itemBat, 2}});
    // Needed before counting, so that the returned copy and the four warm-up copies are really
    // gone from the scene.
    scene.FlushDestroyed();
    EXPECT_EQ(LiveRoots(), 1) << "only the first bat is left; warm-up copies of unknown templates are destroyed";
}

TEST_F(MonsterPoolTest, ACopyDestroyedInBattleIsNotHandedOutAgain) {
    Pool().WarmUp({{goblin, 1}});
    SceneObject& copy = Pool().Obtain(*goblin, false);
    // Shared ownership keeps the item alive after its object is flushed, so the late Return below
    // gets a valid pointer.
    auto item = copy.GetSharedComponent<MonsterObjectItem>();
    SceneObject::Destroy(copy);
    scene.FlushDestroyed();
    Pool().Return(item.get(), true);
    EXPECT_EQ(item->RecycledCount(), 0) << "a destroyed copy is not taken back";
    SceneObject& next = Pool().Obtain(*goblin, false);
    EXPECT_FALSE(next.IsDestroyed());
    // Numbering goes on after a loss: the name Goblin0 is not given out a second time.
    EXPECT_EQ(next.Name(), "Goblin1");
}

TEST_F(MonsterPoolTest, FaultsAreReported) {
    EXPECT_EQ(test_support::ThrownBy([&] { Pool().Return(nullptr, true); }),
              (test_support::Thrown{"ArgumentError", "Returning item is null"}));

    // The unknown component type passes parsing and fails only when the template is copied, so the
    // error comes from Obtain and names the template's path.
    auto broken = MonsterModel("Broken", R"({"type": "NoSuchComponent"})");
    MonsterPool withBroken{scene, {broken}};
    const test_support::Thrown thrown = test_support::ThrownBy([&] { withBroken.Obtain(*broken, false); });
    EXPECT_EQ(thrown.kind, "InvalidOperationError");
    EXPECT_NE(thrown.message.find("Monster template 'Characters/Broken' cannot be copied"), std::string::npos)
        << thrown.message;
    // The failed copy must not leave a half-built object behind in the scene.
    EXPECT_EQ(LiveRoots(), 0);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace battle
