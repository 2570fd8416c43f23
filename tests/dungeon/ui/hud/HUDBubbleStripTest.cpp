/*
 * Drives a fighter's HUD view through AddObjectOnHead and checks the strip it builds above the
 * head: a table of objects with plus signs between them, a caption, and a background fitted to
 * that row. The fixture builds a small UI scene, and the tests advance it in fixed frames, because
 * the fade and the refit of the background happen over scene updates. Destroyed objects have to be
 * flushed before the table's children are counted or listed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "dungeon/ui/hud/HUDView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Sprite.h"
#include "support/platform/ui/UiTestScene.h"

namespace GAME_FILE_LOCAL {

using dungeon::HUDView;
using platform::engine::SceneObject;

// A fighter's HUD view without bar or emitters, whose strip takes the
// shipped interface atlas and a one-second fade.
class HUDBubbleStripTest : public ::testing::Test {
protected:
    // Tests measure their runs against this: half of it lands in the middle of the fade, and 0.1 s
    // more than it lands past the end.
    static constexpr float kFade = 1.0f;

    // The parent takes the UI root's layer, and the look is filled in before Initialization. No
    // strip exists yet at the end of this; the first AddObjectOnHead makes it.
    HUDBubbleStripTest() {
        atlases.LoadFolder(std::filesystem::path(GAME_SOURCE_DIR) / "data" / "ui" / "atlases");
        SceneObject& parent = ui.scene.CreateObject("HUDParent", &ui.Root());
        parent.SetLayer(ui.Root().Layer());
        view = &parent.AddComponent<HUDView>();
        view->bubbleLook.atlas = atlases.Find("UIInterface");
        view->bubbleLook.duration = kFade;
        view->Initialization(100.0f, 100.0f, battle::HpBarType::NONE, false, true);
    }

    // Stands in for an icon: the widget has no picture, only a size, which gives the table
    // something to measure when it lays out the row.
    SceneObject& Item(const std::string& name, float width) {
        SceneObject& item = ui.scene.CreateObject(name, &ui.Root());
        auto& box = item.AddComponent<platform::ui::Widget>();
        box.width = width;
        box.height = 40.0f;
        return item;
    }

    // The row's children from left to right.
    std::vector<SceneObject*> RowLeftToRight() const {
        SceneObject* table = view->BubbleTable();
        std::vector<SceneObject*> row;
        for (int i = 0; i < table->ChildCount(); ++i) row.push_back(table->GetChild(i));
        // Sorting by local x makes the name checks test the layout itself, not the order in which
        // children were added. The table must already exist, so call this only after
        // AddObjectOnHead.
        std::sort(row.begin(), row.end(), [](const SceneObject* a, const SceneObject* b) {
            return a->GetTransform().LocalPosition().x < b->GetTransform().LocalPosition().x;
        });
        return row;
    }

    void Run(float seconds) {
        // Counts down in steps of 0.02 s, so 0.5 s is 25 frames. The 1e-4 margin keeps a rounding
        // remainder from adding one more frame.
        for (float left = seconds; left > 1e-4f; left -= 0.02f) {
            ui.scene.Update(0.02f);
            ui.scene.LateUpdate(0.02f);
        }
        ui.scene.FlushDestroyed();
    }

    // Declared before the scene, so it is destroyed after it and the atlas pointer in the view's
    // look stays valid for as long as the view lives.
    platform::ui::AtlasLibrary atlases;
    test_support::UiTestScene ui;
    HUDView* view = nullptr;
};

TEST_F(HUDBubbleStripTest, ObjectsAreLaidOutInOrderWithPlusSignsThenTheCaptionOnABackgroundAsWideAsTheRow) {
    EXPECT_EQ(view->Bubble(), nullptr) << "made on first use";
    SceneObject& sword = Item("sword", 40.0f);
    SceneObject& shield = Item("shield", 50.0f);
    SceneObject& ring = Item("ring", 30.0f);
    view->AddObjectOnHead({&sword, &shield, &ring}, "Equip them");

    ASSERT_NE(view->Bubble(), nullptr);
    EXPECT_EQ(view->Bubble()->Parent()->Name(), HUDView::kHeadName);
    EXPECT_TRUE(view->Bubble()->ActiveSelf());
    std::vector<std::string> names;
    for (const SceneObject* element : RowLeftToRight()) names.push_back(element->Name());
    // Objects and signs share one running index: three objects take 0, 2 and 4, and the signs
    // between them 1 and 3. The caption carries no index and stands last.
    EXPECT_EQ(names, (std::vector<std::string>{"0_sword", "1_plus", "2_shield", "3_plus", "4_ring", "lb_desc"}));
    EXPECT_FLOAT_EQ(sword.GetTransform().LocalScale().x, HUDView::kBubbleObjectScale);

    const auto* plus = view->BubbleTable()->FindChild("1_plus")->GetComponent<platform::ui::Sprite>();
    EXPECT_NE(plus->Find(), nullptr) << "the sign is in its atlas";
    EXPECT_FLOAT_EQ(plus->height, HUDView::kBubblePlusHeight);
    const auto* caption = view->BubbleTable()->FindChild("lb_desc")->GetComponent<platform::ui::Label>();
    EXPECT_EQ(caption->text, "Equip them");
    EXPECT_EQ(caption->fontSize, 18);

    const auto* background = view->BubbleBackground()->GetComponent<platform::ui::Sprite>();
    EXPECT_NE(background->Find(), nullptr) << "the background is in its atlas";
    const float rowWidth = view->BubbleTable()->GetComponent<platform::ui::Table>()->ContentBounds().width;
    // The row width is cut to a whole number before the margin of 20 is added, so a row 163.7 wide
    // gets a background of 183.
    EXPECT_FLOAT_EQ(background->width, std::trunc(rowWidth) + 20.0f);
    EXPECT_GT(rowWidth, 0.9f * (40.0f + 50.0f + 30.0f)) << "the background spans every object";
    const platform::engine::Rect row = view->BubbleTable()->GetComponent<platform::ui::Table>()->ContentBounds();
    EXPECT_NEAR(row.XMax(), -1.0f, 1e-3f) << "the row ends at the table, inside its padding, as the background does";
    EXPECT_NEAR(row.y + row.height / 2.0f, 0.0f, 1e-3f) << "and is centred on it";

    // Once drawn, the caption has its printed width; the next frame fits the background to it.
    view->BubbleTable()->FindChild("lb_desc")->GetComponent<platform::ui::Label>()->width += 100.0f;
    Run(0.02f);
    const float printedWidth = view->BubbleTable()->GetComponent<platform::ui::Table>()->ContentBounds().width;
    EXPECT_FLOAT_EQ(printedWidth, rowWidth + 100.0f);
    EXPECT_FLOAT_EQ(background->width, std::trunc(printedWidth) + 20.0f);
}

TEST_F(HUDBubbleStripTest, TheStripFadesThenEmptiesAndTheNextRowReplacesTheLast) {
    SceneObject& first = Item("first", 40.0f);
    view->AddObjectOnHead(first, "One");
    // 25 frames, half the fade. Only a value strictly between 0 and 1 is required, so the shape of
    // the fade is left open.
    Run(kFade / 2.0f);
    const auto* box = view->BubbleTable()->GetComponent<platform::ui::Widget>();
    EXPECT_LT(box->alpha, 1.0f) << "fading";
    EXPECT_GT(box->alpha, 0.0f);

    SceneObject& second = Item("second", 40.0f);
    view->AddObjectOnHead(second, "Two");
    // The second row arrives while the first is still fading. The flush clears out destroyed
    // objects, so the children read next are those of the new row alone.
    ui.scene.FlushDestroyed();
    std::vector<std::string> names;
    for (const SceneObject* element : RowLeftToRight()) names.push_back(element->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"0_second", "lb_desc"})) << "a single object has no sign";
    // This widget was fetched before the second call, so the table itself has to survive the
    // change of row.
    EXPECT_FLOAT_EQ(box->alpha, 1.0f) << "the fade starts again";

    // When the fade is over the row is gone, but the strip stays as an inactive object, ready for
    // another row.
    Run(kFade + 0.1f);
    EXPECT_EQ(view->BubbleTable()->ChildCount(), 0);
    EXPECT_FALSE(view->Bubble()->ActiveSelf());
}

TEST_F(HUDBubbleStripTest, AViewGivenBackForgetsItsStrip) {
    view->AddObjectOnHead(Item("gift", 40.0f), "Gift");
    view->RemoveAll();
    ui.scene.FlushDestroyed();
    EXPECT_EQ(view->Bubble(), nullptr);
    // The same view is set up a second time without its look being assigned again, as happens when
    // a HUD is reused.
    view->Initialization(100.0f, 100.0f, battle::HpBarType::NONE, false, true);
    view->AddObjectOnHead(Item("next", 40.0f), "Next");
    ASSERT_NE(view->Bubble(), nullptr);
    // The new object and its caption, with nothing left over from the gift.
    EXPECT_EQ(view->BubbleTable()->ChildCount(), 2);
}

}  // namespace GAME_FILE_LOCAL
