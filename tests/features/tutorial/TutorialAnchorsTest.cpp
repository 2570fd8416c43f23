/*
 * Checks that an anchor registered through the tutorial tools is the same object in the shared
 * anchor table, and that unregistered inventory anchors read as null.
 */
#include <gtest/gtest.h>

#include "dungeon/ui/tutorial/TutAnchorTable.h"
#include "features/tutorial/TutorialTools.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace GAME_FILE_LOCAL {

using features::TutAnchorObject;
using features::TutorialTools;
using platform::engine::SceneObject;

class TutorialAnchorsTest : public ::testing::Test {
protected:
    // The anchor table is static and outlives the fixture, so each slot is given an empty handle
    // first; otherwise a handle from an earlier test's scene could still be registered.
    void SetUp() override {
        for (int32_t kind = 0; kind < features::kTutAnchorObjectCount; ++kind)
            TutorialTools::SetAnchorObj(static_cast<TutAnchorObject>(kind), {});
    }
    void Frame() {
        scene.Update(0.02f);
        scene.FlushDestroyed();
    }

    // Declared before scene, which is built on it and so is destroyed first.
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
};

// The tools answer the battle's and the menus' shared table.
TEST_F(TutorialAnchorsTest, TheToolsAnswerWhatTheScreensRegistered) {
    SceneObject& button = scene.CreateObject("Adventure");
    TutorialTools::SetAnchorObj(TutAnchorObject::BTN_ADVENTURE, button.Handle());
    // Read once from the table and once through the tools, so a separate copy kept by either would
    // show.
    EXPECT_EQ(dungeon::TutAnchorTable::Get(TutAnchorObject::BTN_ADVENTURE), &button);
    EXPECT_EQ(TutorialTools::GetAnchorObj(TutAnchorObject::BTN_ADVENTURE), &button);
}

TEST_F(TutorialAnchorsTest, TheInventoryAnchorsAreNoneWhileTheirPopupsWereNeverOpened) {
    EXPECT_EQ(TutorialTools::GetAnchorObj(TutAnchorObject::INVENTORY_RUNE), nullptr);
    EXPECT_EQ(TutorialTools::GetAnchorObj(TutAnchorObject::INVENTORY_HIGHEST_WEAPON), nullptr);
}

}  // namespace GAME_FILE_LOCAL
