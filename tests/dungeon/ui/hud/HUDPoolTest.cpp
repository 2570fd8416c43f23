/*
 * Tests the pool that hands out HUD objects made from templates under one root. Warmup fills it
 * with inactive copies, Obtain activates a free one or makes another when none is left, and Return
 * deactivates it for the next caller. A template the pool was not built with takes another path:
 * its object is made on demand and destroyed on return.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dungeon/ui/hud/HUDPool.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using platform::engine::SceneTemplate;

// The JSON gives no name, so the copies take theirs from the last part of the path, as in
// HUDParent0.
std::shared_ptr<const SceneTemplate> HudTemplate(const std::string& name) {
    return SceneTemplate::Parse("GUIPrefabs/Dungeon/" + name, R"({"children": [{"name": "Part"}]})").Value();
}

// Members are initialised in the order they are declared, and the pool needs the scene, root and
// templates, so it comes last.
class HUDPoolTest : public ::testing::Test {
protected:
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    SceneObject& root = scene.CreateObject("HUDContainerRoot");
    std::vector<std::shared_ptr<const SceneTemplate>> templates{
        HudTemplate("HUDParent"), HudTemplate("SpawnDamageText"), HudTemplate("SpawnEffectText"),
        HudTemplate("SmallHpBar"), HudTemplate("MidHpBar")};
    dungeon::HUDPool pool{scene, &root, templates};

    int InactiveChildren() const {
        int inactive = 0;
        for (int i = 0; i < root.ChildCount(); ++i) inactive += root.GetChild(i)->ActiveSelf() ? 0 : 1;
        return inactive;
    }
};

TEST_F(HUDPoolTest, WarmupLeavesFiveInactiveCopiesOfEachTemplate) {
    pool.Warmup(dungeon::HUDPool::kWarmupCount);
    // Five templates with five copies each, numbered from 0 to 4.
    EXPECT_EQ(root.ChildCount(), 25);
    EXPECT_EQ(InactiveChildren(), 25);
    std::set<std::string> names;
    for (int i = 0; i < root.ChildCount(); ++i) names.insert(root.GetChild(i)->Name());
    EXPECT_TRUE(names.contains("HUDParent0"));
    EXPECT_TRUE(names.contains("MidHpBar4"));
}

TEST_F(HUDPoolTest, FightersReuseWarmObjectsAndThePoolGrowsPastThem) {
    pool.Warmup(dungeon::HUDPool::kWarmupCount);
    std::vector<SceneObject*> taken;
    for (int i = 0; i < 5; ++i) taken.push_back(&pool.Obtain(*templates[0]));
    EXPECT_EQ(root.ChildCount(), 25) << "five fighters make no new HUD";
    for (SceneObject* object : taken) EXPECT_TRUE(object->ActiveSelf());
    SceneObject& sixth = pool.Obtain(*templates[0]);
    EXPECT_EQ(root.ChildCount(), 26);
    // Numbering goes on from the warm copies, 0 to 4.
    EXPECT_EQ(sixth.Name(), "HUDParent5");

    pool.Return(*taken[2]);
    EXPECT_FALSE(taken[2]->ActiveSelf());
    // The other five copies are still in use, so the returned one is the only one free.
    EXPECT_EQ(&pool.Obtain(*templates[0]), taken[2]) << "the returned copy is handed out again";
}

TEST_F(HUDPoolTest, AnInUseHudThatHidItselfIsNotHandedOut) {
    SceneObject& first = pool.Obtain(*templates[1]);
    // Being inactive does not make a copy free; only Return does.
    first.SetActive(false);
    EXPECT_NE(&pool.Obtain(*templates[1]), &first);
}

TEST_F(HUDPoolTest, AnUnknownTemplateIsMadeUnpooledAndDestroyedOnReturn) {
    const auto name = HudTemplate("CharacterName");
    SceneObject& label = pool.Obtain(*name);
    EXPECT_EQ(label.Parent(), &root);
    EXPECT_EQ(label.GetComponent<dungeon::HUDPoolItem>(), nullptr);
    pool.Return(label);
    scene.FlushDestroyed();
    EXPECT_EQ(root.ChildCount(), 0);
}

}  // namespace GAME_FILE_LOCAL
