#include "platform/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WrapContent.h"

namespace platform::ui {
namespace GAME_FILE_LOCAL {

using engine::SceneObject;

// Records every question and move; refuses moves to row places outside
// [first, last] so the list has ends.
class RecordingWrap : public WrapContent {
public:
    int32_t first = -1000;
    int32_t last = 1000;
    std::vector<std::pair<int32_t, Edge>> asked;
    std::vector<std::pair<int32_t, Edge>> moved;

protected:
    bool CheckUpdateItem(int32_t index, Edge pivot) override {
        asked.emplace_back(index, pivot);
        const float y = Ring()[static_cast<std::size_t>(index)]->GetTransform().LocalPosition().y;
        const float ring = itemSize * static_cast<float>(Ring().size());
        const int32_t target = RowPlaceAt(pivot == Edge::Top ? y + ring : y - ring);
        return target >= first && target <= last;
    }
    void UpdateItem(SceneObject& row, int32_t index, Edge pivot) override { moved.emplace_back(index, pivot); }
};

// A window 560 high (its top at the view's y = 280) over rows 130 apart,
// 400 wide and 120 high, hanging from their tops: 8 rows make the ring.
class ScrollViewTest : public ::testing::Test {
protected:
    void Build(int rows) {
        SceneObject& viewObject = scene.CreateObject("view");
        rowObjects.clear();
        panel = &viewObject.AddComponent<Panel>();
        panel->clipping = Panel::Clipping::SoftClip;
        panel->clipRegion = {-200.0f, -280.0f, 400.0f, 560.0f};
        view = &viewObject.AddComponent<ScrollView>();
        SceneObject& content = scene.CreateObject("content", &viewObject);
        content.GetTransform().SetLocalPosition({0.0f, 280.0f, 0.0f});
        wrap = &content.AddComponent<RecordingWrap>();
        wrap->itemSize = 130.0f;
        for (int i = 0; i < rows; ++i) {
            SceneObject& row = scene.CreateObject("Row" + std::to_string(i), &content);
            rowObjects.push_back(&row);
            row.GetTransform().SetLocalPosition({0.0f, -static_cast<float>(i), 0.0f});
            auto& widget = row.AddComponent<Widget>();
            widget.width = 400.0f;
            widget.height = 120.0f;
            widget.pivot = Pivot::Top;
        }
    }
    float RowY(int i) const { return rowObjects[static_cast<std::size_t>(i)]->GetTransform().LocalPosition().y; }
    float ViewY() const { return view->GetTransform().LocalPosition().y; }

    engine::ComponentRegistry registry;
    engine::Scene scene{registry};
    Panel* panel = nullptr;
    ScrollView* view = nullptr;
    RecordingWrap* wrap = nullptr;
    std::vector<SceneObject*> rowObjects;
};

TEST_F(ScrollViewTest, ScrollingSlidesTheContentUnderAWindowThatStaysPut) {
    Build(8);
    wrap->first = 0;
    wrap->last = 20;
    wrap->StartWrapping();
    const engine::Vector3 centre = view->WindowCentre();
    view->Scroll(100.0f);
    EXPECT_FLOAT_EQ(ViewY(), 100.0f);
    EXPECT_FLOAT_EQ(panel->clipOffset.y, -100.0f);
    EXPECT_FLOAT_EQ(view->WindowCentre().y, centre.y);
    EXPECT_FLOAT_EQ(view->ClippingHeight(), 560.0f);
    EXPECT_FLOAT_EQ(view->Offset(), 100.0f);
    view->ResetPosition();
    EXPECT_FLOAT_EQ(ViewY(), 0.0f);
    EXPECT_FLOAT_EQ(panel->clipOffset.y, 0.0f);
    EXPECT_FLOAT_EQ(view->Offset(), 0.0f);
    // A list that comes back scrolls by the offset it left at.
    view->Scroll(100.0f);
    EXPECT_FLOAT_EQ(panel->clipOffset.y, -100.0f);
}

TEST_F(ScrollViewTest, TheContentStaysInsideTheWindow) {
    struct Case {
        const char* name;
        int rows;
        float scroll;
        float expectedY;
    };
    const Case cases[] = {
        {"dragged down past the start", 8, -50.0f, 0.0f},
        // 8 rows span 7 * 130 + 120 = 1030; the window shows 560 of them.
        {"dragged up past the end", 8, 5000.0f, 1030.0f - 560.0f},
        {"content shorter than the window", 2, 200.0f, 0.0f},
        {"a locked view", 8, 100.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.rows);
        wrap->first = 0;
        wrap->last = c.rows - 1;
        wrap->StartWrapping();
        view->locked = std::string(c.name) == "a locked view";
        view->Scroll(c.scroll);
        EXPECT_NEAR(ViewY(), c.expectedY, 1e-3f);
    }
}

TEST_F(ScrollViewTest, RowsLeavingTheWindowMoveByTheRingsHeightWhenTheOwnerLets) {
    Build(8);
    // Unlimited: at the start the ring is centred on the window, so the two
    // rows deepest below it (more than 520 under the centre) go to the top.
    wrap->StartWrapping();
    EXPECT_FLOAT_EQ(RowY(7), 130.0f);
    EXPECT_FLOAT_EQ(RowY(6), 0.0f - 6 * 130.0f);
    ASSERT_EQ(wrap->moved.size(), 1u);
    EXPECT_EQ(wrap->moved[0], std::make_pair(7, WrapContent::Edge::Top));
}

TEST_F(ScrollViewTest, ARefusedMoveLeavesTheRowAndALongScrollLandsEveryRow) {
    Build(8);
    wrap->first = 0;
    wrap->last = 100;
    wrap->StartWrapping();
    EXPECT_TRUE(wrap->moved.empty());
    EXPECT_FALSE(wrap->asked.empty());  // asked about row 7 going above row 0
    EXPECT_FLOAT_EQ(RowY(7), -7 * 130.0f);
    // Three ring heights in one scroll: every row ends inside the ring's
    // reach of the window centre.
    view->Scroll(3 * 1040.0f);
    const float centre = -280.0f - ViewY();
    for (int i = 0; i < 8; ++i) EXPECT_LE(std::abs(RowY(i) - centre), 520.0f) << "Row" << i;
    for (const auto& [index, pivot] : wrap->moved) EXPECT_EQ(pivot, WrapContent::Edge::Bottom);
}

TEST_F(ScrollViewTest, TheKitsIndexRangeRefusesWithoutAskingTheOwner) {
    Build(8);
    wrap->minIndex = 0;
    wrap->maxIndex = 7;
    wrap->StartWrapping();
    EXPECT_TRUE(wrap->asked.empty());
    EXPECT_FLOAT_EQ(RowY(7), -7 * 130.0f);
}

TEST_F(ScrollViewTest, ADragOnAChildScrollsTheViewAbove) {
    Build(8);
    wrap->first = 0;
    wrap->last = 20;
    wrap->StartWrapping();
    SceneObject& cell = scene.CreateObject("cell", rowObjects[0]);
    auto& forward = cell.AddComponent<DragScrollView>();
    scene.Update(0.02f);  // starts the forwarder, which finds the view
    forward.OnUiDrag({0.0f, -40.0f});  // the touch moves up the screen
    EXPECT_FLOAT_EQ(ViewY(), 40.0f);
}

// The vertical bar sits beside the window, found below the view's parent;
// a view whose path names nothing has no bar.
TEST_F(ScrollViewTest, TheVerticalBarIsFoundBesideTheWindowAndItsThumbFollowsItsValue) {
    SceneObject& tab = scene.CreateObject("tab");
    SceneObject& viewObject = scene.CreateObject("view", &tab);
    auto& scroll = viewObject.AddComponent<ScrollView>();
    SceneObject& barObject = scene.CreateObject("Bar", &tab);
    barObject.AddComponent<Widget>().height = 300.0f;
    auto& bar = barObject.AddComponent<ScrollBar>();
    bar.direction = ScrollBar::Direction::Vertical;
    bar.barSize = 0.1f;
    SceneObject& thumb = scene.CreateObject("Thumb", &barObject);
    thumb.AddComponent<Widget>();
    bar.thumb = thumb.Handle();

    EXPECT_EQ(scroll.VerticalScrollBar(), nullptr) << "no path, no bar";
    scroll.verticalScrollBarPath = "Missing";
    EXPECT_EQ(scroll.VerticalScrollBar(), nullptr);
    scroll.verticalScrollBarPath = "Bar";
    ASSERT_EQ(scroll.VerticalScrollBar(), &bar);
    bar.SetValue(1.0f);
    const float bottom = thumb.GetTransform().LocalPosition().y;
    bar.SetValue(0.0f);
    scroll.UpdateScrollbars();
    EXPECT_GT(thumb.GetTransform().LocalPosition().y, bottom) << "back at the top";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::ui
