/*
 * Checks how tutorial anchors are looked up: a static table maps each anchor kind to a scene
 * object, filled either by code through Set or by a TutAnchorView on the object. The view
 * registers its object again on each frame while it is switched on, so it wins over entries
 * written by code. The table keeps handles, which is why a destroyed object reads as null.
 */
#include <gtest/gtest.h>

#include "dungeon/ui/tutorial/TutAnchorTable.h"
#include "dungeon/ui/tutorial/TutAnchorView.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace GAME_FILE_LOCAL {

using dungeon::TutAnchorObject;
using dungeon::TutAnchorTable;
using dungeon::TutAnchorView;
using platform::engine::SceneObject;

class TutAnchorViewTest : public ::testing::Test {
protected:
    // The table is static and outlives each test, so every kind is emptied first; otherwise one
    // test's anchors would show up in the next.
    void SetUp() override {
        for (int32_t kind = 0; kind < dungeon::kTutAnchorObjectCount; ++kind)
            TutAnchorTable::Set(static_cast<TutAnchorObject>(kind), {});
    }
    // Updates the components and then removes destroyed objects, so a lookup after it sees both
    // effects.
    void Frame() {
        scene.Update(0.02f);
        scene.FlushDestroyed();
    }

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
};

TEST_F(TutAnchorViewTest, TheTableAnswersTheLastRegistrationAndNeverForNone) {
    SceneObject& first = scene.CreateObject("First");
    SceneObject& second = scene.CreateObject("Second");
    TutAnchorTable::Set(TutAnchorObject::BTN_ADVENTURE, first.Handle());
    TutAnchorTable::Set(TutAnchorObject::BTN_ADVENTURE, second.Handle());
    TutAnchorTable::Set(TutAnchorObject::NONE, first.Handle());
    EXPECT_EQ(TutAnchorTable::Get(TutAnchorObject::BTN_ADVENTURE), &second);
    EXPECT_EQ(TutAnchorTable::Get(TutAnchorObject::NONE), nullptr);
    // A kind that was never registered reads as null, which relies on the clearing in SetUp.
    EXPECT_EQ(TutAnchorTable::Get(TutAnchorObject::BTN_RAID_BOSS), nullptr);
    // A value past the last kind is refused, not written past the table.
    TutAnchorTable::Set(static_cast<TutAnchorObject>(dungeon::kTutAnchorObjectCount), first.Handle());
    EXPECT_EQ(TutAnchorTable::Get(static_cast<TutAnchorObject>(dungeon::kTutAnchorObjectCount)), nullptr);
}

// A switched-off element stays registered; a destroyed one reads as absent.
TEST_F(TutAnchorViewTest, AnElementSwitchedOffStaysAndADestroyedOneIsGone) {
    SceneObject& button = scene.CreateObject("Start");
    TutAnchorTable::Set(TutAnchorObject::BTN_NODE_START, button.Handle());
    button.SetActive(false);
    // The lookup does not depend on the object being active.
    EXPECT_EQ(TutAnchorTable::Get(TutAnchorObject::BTN_NODE_START), &button);
    SceneObject::Destroy(button);
    Frame();
    EXPECT_EQ(TutAnchorTable::Get(TutAnchorObject::BTN_NODE_START), nullptr);
}

TEST_F(TutAnchorViewTest, AnAnchorViewRegistersFromTheFrameAfterItIsSwitchedOn) {
    SceneObject& map = scene.CreateObject("Map");
    // Writing the field directly sets the kind but registers nothing; that is left to the view's
    // updates.
    map.AddComponent<TutAnchorView>().type = TutAnchorObject::BTN_NODE_1_1;
    SceneObject& other = scene.CreateObject("Other");
    // The first frame after the view is switched on leaves the table alone, and the second one
    // registers the object.
    Frame();
    EXPECT_EQ(TutAnchorTable::Get(TutAnchorObject::BTN_NODE_1_1), nullptr);
    Frame();
    EXPECT_EQ(TutAnchorTable::Get(TutAnchorObject::BTN_NODE_1_1), &map);
    // Another element registered by code is replaced again the next frame
    // while the view's element stays on.
    TutAnchorTable::Set(TutAnchorObject::BTN_NODE_1_1, other.Handle());
    Frame();
    EXPECT_EQ(TutAnchorTable::Get(TutAnchorObject::BTN_NODE_1_1), &map);
    // Switched off, it stops registering.
    map.SetActive(false);
    TutAnchorTable::Set(TutAnchorObject::BTN_NODE_1_1, other.Handle());
    // Had the view still been updating, this frame would have put the map back.
    Frame();
    EXPECT_EQ(TutAnchorTable::Get(TutAnchorObject::BTN_NODE_1_1), &other);
    // A new kind registers at once.
    map.GetComponent<TutAnchorView>()->SetType(TutAnchorObject::BTN_NODE_1_2);
    // The map is still switched off and no frame has run, so SetType itself wrote the entry.
    EXPECT_EQ(TutAnchorTable::Get(TutAnchorObject::BTN_NODE_1_2), &map);
}

// The template names the kind by its member name; a wrong name is an error.
TEST_F(TutAnchorViewTest, ATemplateNamesTheKind) {
    // The scene builds components through this registry, so the type must be known there before a
    // template that names it is instantiated.
    dungeon::RegisterTutAnchorComponents(registry);
    const auto good = platform::engine::SceneTemplate::Parse(
        "good", R"({"name": "B", "components": [{"type": "TutAnchorView", "kind": "BTN_RAID_BOSS"}]})");
    ASSERT_TRUE(good.Ok());
    const auto made = scene.Instantiate(*good.Value());
    ASSERT_TRUE(made.Ok());
    EXPECT_EQ(made.Value()->GetComponent<TutAnchorView>()->type, TutAnchorObject::BTN_RAID_BOSS);
    const auto bad = platform::engine::SceneTemplate::Parse(
        "bad", R"({"name": "B", "components": [{"type": "TutAnchorView", "kind": "BTN_NOWHERE"}]})");
    // Parsing accepts the unknown kind because it checks only the template's form; the name is
    // resolved when the component is built, so the error comes from Instantiate.
    ASSERT_TRUE(bad.Ok());
    EXPECT_FALSE(scene.Instantiate(*bad.Value()).Ok());
}

}  // namespace GAME_FILE_LOCAL
