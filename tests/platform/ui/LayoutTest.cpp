/*
 * Checks where Table and Grid put the children of a root object, and what bounds a Table reports
 * for them. Build makes the root, then its children, then the layout component; a test sets the
 * layout's fields, runs Reposition and reads the children's local positions back through At. The
 * fields come before Reposition because the expected places depend on them. The last test goes
 * through the scene's Update and LateUpdate instead, to pin down when a requested placing happens.
 * The y axis points up, so lower rows have more negative y.
 */
#include "platform/ui/Layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Widget.h"

namespace platform::ui {
namespace GAME_FILE_LOCAL {

using engine::SceneObject;
using engine::Vector2;

// The order of specs is the order of creation, which unsorted layouts place by. The pivot counts
// only for a child that gets a widget.
struct ChildSpec {
    const char* name;
    Vector2 size;  // 0 x 0: no widget
    Pivot pivot = Pivot::Center;
    bool active = true;
};

class LayoutTest : public ::testing::Test {
protected:
    // May be called several times in one test: each call makes a separate root in the same scene.
    // The layout is added last, so its children already exist when it is attached.
    template <class T>
    T& Build(const std::vector<ChildSpec>& children) {
        SceneObject& root = scene.CreateObject("root");
        for (const ChildSpec& spec : children) {
            SceneObject& child = scene.CreateObject(spec.name, &root);
            // Only the width decides, so a spec with no width gets no widget even if it has a
            // height.
            if (spec.size.x > 0.0f) {
                auto& widget = child.AddComponent<Widget>();
                widget.width = spec.size.x;
                widget.height = spec.size.y;
                widget.pivot = spec.pivot;
            }
            child.SetActive(spec.active);
        }
        return root.AddComponent<T>();
    }

    // The name must belong to a child of this layout, as the found object is used unchecked.
    // Inactive children are found too. Searching below the layout's owner keeps equal names under
    // other roots apart.
    Vector2 At(const Layout& layout, const char* name) const {
        const auto position = layout.Owner().FindChild(name)->GetTransform().LocalPosition();
        return {position.x, position.y};
    }

    // Declared before the scene, which is constructed from it and is destroyed first.
    engine::ComponentRegistry registry;
    engine::Scene scene{registry};
};

TEST_F(LayoutTest, TablePutsEachBoxAtItsCellsTopLeftInsideThePadding) {
    // Two columns: widths max(40, 30) = 40 and max(60, 20) = 60; rows 20 and 50 high.
    auto& table = Build<Table>({{"a", {40, 20}}, {"b", {60, 10}}, {"c", {30, 50}, Pivot::TopLeft}, {"d", {20, 20}}});
    table.columns = 2;
    table.padding = {5, 2};
    table.Reposition();
    struct Expected {
        const char* name;
        Vector2 position;
    };
    // A cell is its column's width and row's height plus padding on both sides. For d, the cell
    // starts at x = 40 + 2·5 = 50 and y = -(20 + 2·2) = -24; the box sits in the padded corner,
    // not mid-cell, so its centre is at (65, -36).
    const Expected expected[] = {
        {"a", {5 + 20, -2 - 10}},             // centre pivot: half the box in and down
        {"b", {40 + 10 + 5 + 30, -2 - 5}},    // second column starts after 40 + 2·5
        {"c", {5, -(20 + 4) - 2}},            // top-left pivot sits on the corner
        {"d", {50 + 5 + 10, -(24) - 2 - 10}},
    };
    for (const Expected& e : expected) {
        EXPECT_NEAR(At(table, e.name).x, e.position.x, 1e-4f) << e.name;
        EXPECT_NEAR(At(table, e.name).y, e.position.y, 1e-4f) << e.name;
    }
}

TEST_F(LayoutTest, TableLeavesHiddenChildrenOutAndSortsByName) {
    // "hidden" sorts after "c", so counting it in would not shift the others. Its own x, still 0,
    // is what shows it was left out.
    auto& table = Build<Table>({{"c", {10, 10}}, {"a", {10, 10}}, {"hidden", {10, 10}, Pivot::Center, false}, {"b", {10, 10}}});
    table.sorting = Layout::Sorting::Alphabetic;
    table.Reposition();
    EXPECT_NEAR(At(table, "a").x, 5.0f, 1e-4f);
    EXPECT_NEAR(At(table, "b").x, 15.0f, 1e-4f);
    EXPECT_NEAR(At(table, "c").x, 25.0f, 1e-4f);
    EXPECT_NEAR(At(table, "hidden").x, 0.0f, 1e-4f);  // not placed
}

TEST_F(LayoutTest, ContentBoundsSpanThePlacedBoxesOnly) {
    auto& table = Build<Table>({{"a", {40, 20}}, {"b", {60, 10}}, {"hidden", {500, 500}, Pivot::Center, false}});
    table.padding = {5, 2};
    table.Reposition();
    // The padding between a and b lies inside the bounds, the outer padding does not: 115 - 5 =
    // 110. Counting the hidden box would stretch them to at least 500.
    const engine::Rect bounds = table.ContentBounds();
    // a from 5 to 45, b from 55 to 115; both hang 2 below the top, a 20 deep.
    EXPECT_NEAR(bounds.x, 5.0f, 1e-4f);
    EXPECT_NEAR(bounds.width, 110.0f, 1e-4f);
    EXPECT_NEAR(bounds.YMax(), -2.0f, 1e-4f);
    EXPECT_NEAR(bounds.height, 20.0f, 1e-4f);

    // With no boxes to span, the bounds have no size.
    auto& empty = Build<Table>({});
    EXPECT_EQ(empty.ContentBounds().width, 0.0f);
    EXPECT_EQ(empty.ContentBounds().height, 0.0f);
}

TEST_F(LayoutTest, TheTablesPivotPlacesTheWholeBlockOnTheOrigin) {
    // One row 40 + 2·5 + 60 + 2·5 = 120 wide and 20 + 2·2 = 24 high.
    struct Case {
        Pivot pivot;
        Vector2 blockTopLeft;
    };
    // Pivot::Right puts the middle of the block's right edge on the origin: the top left is then
    // at (-120, 24 / 2 = 12), and the boxes start 5 further in and 2 lower, at (-115, 10). The
    // pivot shifts the block but leaves its width alone.
    for (const Case& c : {Case{Pivot::TopLeft, {0, 0}}, Case{Pivot::Right, {-120, 12}}, Case{Pivot::Center, {-60, 12}},
                          Case{Pivot::BottomRight, {-120, 24}}}) {
        auto& table = Build<Table>({{"a", {40, 20}}, {"b", {60, 10}}});
        table.padding = {5, 2};
        table.pivot = c.pivot;
        table.Reposition();
        const engine::Rect bounds = table.ContentBounds();
        EXPECT_NEAR(bounds.x, c.blockTopLeft.x + 5.0f, 1e-4f) << static_cast<int>(c.pivot);
        EXPECT_NEAR(bounds.YMax(), c.blockTopLeft.y - 2.0f, 1e-4f) << static_cast<int>(c.pivot);
        EXPECT_NEAR(bounds.width, 110.0f, 1e-4f);
    }
}

struct GridCase {
    const char* what;
    Grid::Arrangement arrangement;
    // 0 sets no limit: all children share one line.
    int maxPerLine;
    std::vector<Vector2> positions;  // of children 0..4
};

// With rows of two, child 4 is in row 4 / 2 = 2 at place 4 % 2 = 0, so at (0, -60). With columns
// of three it is in column 1 at place 1, so at (50, -30).
const GridCase kGridCases[] = {
    {"one row", Grid::Arrangement::Horizontal, 0, {{0, 0}, {50, 0}, {100, 0}, {150, 0}, {200, 0}}},
    {"rows of two", Grid::Arrangement::Horizontal, 2, {{0, 0}, {50, 0}, {0, -30}, {50, -30}, {0, -60}}},
    {"columns of three", Grid::Arrangement::Vertical, 3, {{0, 0}, {0, -30}, {0, -60}, {50, 0}, {50, -30}}},
};

TEST_F(LayoutTest, GridPlacesChildrenOnCellCorners) {
    for (const GridCase& c : kGridCases) {
        // The children have no widgets, so the spacing can come from the cell size alone.
        auto& grid = Build<Grid>({{"0", {}}, {"1", {}}, {"2", {}}, {"3", {}}, {"4", {}}});
        grid.cellWidth = 50;
        grid.cellHeight = 30;
        grid.arrangement = c.arrangement;
        grid.maxPerLine = c.maxPerLine;
        grid.Reposition();
        for (int i = 0; i < 5; ++i) {
            const std::string name = std::to_string(i);
            EXPECT_EQ(At(grid, name.c_str()).x, c.positions[i].x) << c.what << " child " << i;
            EXPECT_EQ(At(grid, name.c_str()).y, c.positions[i].y) << c.what << " child " << i;
        }
    }
}

TEST_F(LayoutTest, RepositionNextWaitsForTheLateUpdate) {
    auto& grid = Build<Grid>({{"0", {}}, {"1", {}}});
    grid.cellWidth = 10;
    scene.Update(0.02f);
    scene.LateUpdate(0.02f);  // the first placing, at start
    // Added after the first placing, so that only the requested one can move it: as child 2 it
    // goes to x = 2 · 10 = 20.
    SceneObject& added = scene.CreateObject("2", &grid.Owner());
    grid.RepositionNext();
    scene.Update(0.02f);
    EXPECT_EQ(added.GetTransform().LocalPosition().x, 0.0f);
    scene.LateUpdate(0.02f);
    EXPECT_EQ(added.GetTransform().LocalPosition().x, 20.0f);
    EXPECT_FALSE(grid.RepositionPending());
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::ui
