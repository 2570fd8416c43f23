/*
 * Checks the geometry of widgets and what the interface pass makes of them: pivots, kept corners,
 * bounds, anchors, panel depths, and then the commands drawn for sprites, labels, model windows
 * and clipped panels. The fixture builds objects in a small test scene, runs a UiDrawPass over it
 * and reads the commands a recording device noted, so no screen is needed. Interface units have y
 * up, device rectangles have y down from the top left. Several tests read a kept value, change one
 * thing and read again, or count allocations after a first warming run.
 */
#include "platform/ui/Widget.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/render/ArtLibrary.h"
#include "platform/render/FontMetrics.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/WorldDrawPass.h"
#include "platform/render/headless/RecordingRenderDevice.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PanelDepth.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiDrawPass.h"
#include "support/core/AllocationCounter.h"
#include "support/core/LogCapture.h"
#include "support/platform/ui/UiTestScene.h"

namespace platform::ui {
namespace GAME_FILE_LOCAL {

using engine::Rect;
using engine::SceneObject;
using render::DrawCommand;
using test_support::UiTestScene;

// A label's runs as a list to compare.
std::vector<render::TextRun> RunsOf(const Label& label) {
    // The span looks into memory that the label reuses for its next parse. The copy keeps its
    // values when the label's text changes later.
    const std::span<const render::TextRun> runs = label.Runs();
    return {runs.begin(), runs.end()};
}

// Drawn rectangles pass through the camera's viewport, a few ulps off.
void ExpectRectNear(const Rect& actual, const Rect& expected, const std::string& what = "") {
    // One thousandth of a pixel is far above the rounding of the viewport's arithmetic and far
    // below a visible shift.
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

// Gives the tests a scene, helpers that put shown components in it, and a device of the scene's
// own size, so one interface unit is one pixel. The middle of the interface lands at pixel (400,
// 300): a 100 by 40 box there is drawn from (350, 280).
class WidgetTest : public ::testing::Test {
protected:
    // Makes an object under the given parent, or under the root when none is given, and adds a
    // component of a widget type to it. The object takes the root's layer, because a camera draws
    // only the layers in its mask. The scene owns the result, and the reference is good until the
    // object is destroyed.
    template <class T>
    T& AddShown(const std::string& name, engine::Vector2 position, engine::Vector2 size, int depth = 0,
                SceneObject* parent = nullptr) {
        SceneObject& object = ui.scene.CreateObject(name, parent != nullptr ? parent : &ui.Root());
        object.SetLayer(ui.Root().Layer());
        object.GetTransform().SetLocalPosition({position.x, position.y, 0.0f});
        auto& shown = object.AddComponent<T>();
        shown.width = size.x;
        shown.height = size.y;
        shown.depth = depth;
        return shown;
    }

    // Returns the object and not the widget, for tests that need it as a parent or an anchor's
    // target. They fetch the widget from it when they want its fields.
    SceneObject& AddWidget(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                           SceneObject* parent = nullptr) {
        return AddShown<Widget>(name, position, size, 0, parent).Owner();
    }

    // Draws one frame with a new pass, which therefore keeps nothing from earlier frames. The span
    // looks into the device's own record, so read it before drawing the next frame.
    std::span<const DrawCommand> Draw() {
        device.BeginFrame({});
        UiDrawPass pass;
        pass.Draw(ui.scene, device);
        device.EndFrame();
        return device.Commands();
    }

    // Makes a new atlas at each call. Its pure colours make tints easy to work out, and only frame
    // has a border, which the sliced sprite needs.
    static std::shared_ptr<const Atlas> TestAtlas() {
        return Atlas::FromJson("AtlasElement", json::Parse(R"({"sprites": {
            "bar": {"size": [200, 20], "color": "00FF00"},
            "orb": {"size": [64, 64], "color": "0000FFFF", "shape": "Circle"},
            "frame": {"size": [30, 30], "color": "FFFFFF", "border": [4, 4, 4, 4]}}})"),
                               "test");
    }

    // A 100 x 40 sprite of the test atlas at the middle of a scene of its own.
    static Sprite& AddSprite(UiTestScene& scene, const std::string& name, const std::string& spriteName) {
        // Works on the scene passed in and not on the fixture's, so a test can draw each case in a
        // scene where this sprite is alone.
        SceneObject& object = scene.scene.CreateObject(name, &scene.Root());
        object.SetLayer(scene.Root().Layer());
        auto& sprite = object.AddComponent<Sprite>();
        sprite.width = 100;
        sprite.height = 40;
        sprite.atlas = TestAtlas();
        sprite.spriteName = spriteName;
        return sprite;
    }

    UiTestScene ui;
    render::RecordingRenderDevice device{UiTestScene::kWidth, UiTestScene::kHeight};
};

struct PivotCase {
    Pivot pivot;
    Rect local;
};

TEST_F(WidgetTest, ThePivotPlacesTheRectangleAboutTheObject) {
    // The pivot is the point of the box that sits on the object, with y up. For a 100 by 40 box,
    // TopLeft gives x 0 to 100 and y -40 to 0, and BottomRight gives x -100 to 0 and y 0 to 40.
    const PivotCase cases[] = {
        {Pivot::Center, {-50, -20, 100, 40}},  {Pivot::TopLeft, {0, -40, 100, 40}},
        {Pivot::BottomRight, {-100, 0, 100, 40}}, {Pivot::Top, {-50, -40, 100, 40}},
        {Pivot::Left, {0, -20, 100, 40}},
    };
    for (const PivotCase& c : cases) {
        Widget& widget = *AddWidget("w", {10, 10}, {100, 40}).GetComponent<Widget>();
        widget.pivot = c.pivot;
        EXPECT_EQ(widget.LocalRect(), c.local) << static_cast<int>(c.pivot);
        const Rect world = widget.WorldRect();
        // The object stands at (10, 10) under an unmoved root, so the world rectangle is the local
        // one shifted by 10 each way, without rounding.
        EXPECT_EQ(world.x, c.local.x + 10);
        EXPECT_EQ(world.y, c.local.y + 10);
    }
}

// The corners straight from the transform, as every read worked them out
// before they were kept.
std::array<engine::Vector3, 4> CornersFromTheTransform(const Widget& widget) {
    // Gives the corners from the lower left over the upper left and upper right to the lower
    // right. WorldCorners must use the same order, as the arrays are compared element by element.
    const Rect local = widget.LocalRect();
    const engine::Transform& transform = widget.GetTransform();
    return {transform.TransformPoint({local.x, local.y, 0.0f}), transform.TransformPoint({local.x, local.YMax(), 0.0f}),
            transform.TransformPoint({local.XMax(), local.YMax(), 0.0f}),
            transform.TransformPoint({local.XMax(), local.y, 0.0f})};
}

struct CornerChange {
    const char* what;
    std::function<void(Widget&, SceneObject& parent, SceneObject& grandparent, SceneObject& elsewhere)> change;
};

TEST_F(WidgetTest, AWidgetsKeptCornersFollowEveryChangeOfItsRectangleAndOfItsChainOfParents) {
    // The rows cover both sources of the corners: the widget's own rectangle and the transforms up
    // its chain of parents. Scale with a negative factor, a rotation and a half turn are among
    // them, as these move corners past one another and not just along.
    const CornerChange changes[] = {
        {"nothing", [](Widget&, SceneObject&, SceneObject&, SceneObject&) {}},
        {"its width", [](Widget& w, SceneObject&, SceneObject&, SceneObject&) { w.width = 130.0f; }},
        {"its height", [](Widget& w, SceneObject&, SceneObject&, SceneObject&) { w.height = 7.5f; }},
        {"its pivot", [](Widget& w, SceneObject&, SceneObject&, SceneObject&) { w.pivot = Pivot::TopRight; }},
        {"its position",
         [](Widget& w, SceneObject&, SceneObject&, SceneObject&) { w.GetTransform().SetLocalPosition({3, -4, 0}); }},
        {"its parent's position",
         [](Widget&, SceneObject& p, SceneObject&, SceneObject&) { p.GetTransform().SetLocalPosition({-20, 9, 0}); }},
        {"its parent's scale",
         [](Widget&, SceneObject& p, SceneObject&, SceneObject&) { p.GetTransform().SetLocalScale({-2, 0.5f, 1}); }},
        {"its grandparent's rotation",
         [](Widget&, SceneObject&, SceneObject& g, SceneObject&) { g.GetTransform().SetLocalRotationZ(30.0f); }},
        {"its grandparent's turn",
         [](Widget&, SceneObject&, SceneObject& g, SceneObject&) { g.GetTransform().SetLocalEulerAngles({0, 180, 0}); }},
        {"its parent",
         [](Widget& w, SceneObject&, SceneObject&, SceneObject& e) { w.Owner().SetParent(&e, false); }},
    };
    // Builds a new chain for each change, so that a row starts from the same places whatever the
    // row before did. The parent's scale of 1.5 and the grandparent's offset make a forgotten link
    // show in the numbers.
    for (const CornerChange& c : changes) {
        SceneObject& grandparent = ui.scene.CreateObject("grandparent", &ui.Root());
        grandparent.GetTransform().SetLocalPosition({40, 10, 0});
        SceneObject& parent = ui.scene.CreateObject("parent", &grandparent);
        parent.GetTransform().SetLocalScale({1.5f, 1.5f, 1});
        SceneObject& elsewhere = ui.scene.CreateObject("elsewhere", &ui.Root());
        elsewhere.GetTransform().SetLocalPosition({-300, 200, 0});
        Widget& widget = *AddWidget("w", {10, 10}, {100, 40}, &parent).GetComponent<Widget>();
        // This first read is needed for more than its own check: it makes the widget keep its
        // corners. Without it the read after the change would be the first one and could not show
        // a stale value.
        EXPECT_EQ(widget.WorldCorners(), CornersFromTheTransform(widget)) << "before " << c.what;
        c.change(widget, parent, grandparent, elsewhere);
        EXPECT_EQ(widget.WorldCorners(), CornersFromTheTransform(widget)) << "after a change of " << c.what;
    }
}

TEST_F(WidgetTest, RelativeBoundsHoldEveryShownWidgetOfTheSubtree) {
    SceneObject& list = ui.scene.CreateObject("List", &ui.Root());
    list.GetTransform().SetLocalPosition({100, 0, 0});
    AddWidget("First", {0, 0}, {40, 20}, &list);
    AddWidget("Second", {50, -30}, {20, 20}, &list);
    AddWidget("Hidden", {500, 500}, {10, 10}, &list).SetActive(false);
    // First spans x -20 to 20 and y -10 to 10, Second x 40 to 60 and y -40 to -20. Together that
    // is x -20 to 60 and y -40 to 10, or 80 by 50. The hidden one at 500 is left out.
    EXPECT_EQ(RelativeBounds(list, list), (Rect{-20, -40, 80, 50}));
    // The first argument gives the space of the answer, the second the subtree measured. Seen from
    // the root the same box lies 100 further right, where the list stands.
    EXPECT_EQ(RelativeBounds(ui.Root(), list), (Rect{80, -40, 80, 50}));
    // With the flag set, hidden widgets count too. The one at 500 reaches to 505 both ways, so the
    // box grows to 505 + 20 = 525 by 505 + 40 = 545.
    EXPECT_EQ(RelativeBounds(list, list, true), (Rect{-20, -40, 525, 545}));
    SceneObject& empty = ui.scene.CreateObject("Empty", &list);
    empty.GetTransform().SetLocalPosition({5, 6, 0});
    // A subtree without a widget gives a box of no size at the object's own place, not at the
    // origin.
    EXPECT_EQ(RelativeBounds(list, empty), (Rect{5, 6, 0, 0}));
}

TEST_F(WidgetTest, AnchorsFollowTheTargetsEdgesWithTheirOffsets) {
    SceneObject& frame = AddWidget("Frame", {0, 0}, {400, 200});
    SceneObject& bar = AddWidget("Bar", {0, 0}, {10, 10});
    Widget& widget = *bar.GetComponent<Widget>();
    // The offsets go left, bottom, right, top, each from the target's edge of the same name. Left
    // is -200 + 70 = -130, bottom -100 - 2 = -102, right 200 - 80 = 120 and top 100 + 2 = 102,
    // which makes 250 by 204.
    widget.SetAnchor(&frame, 70, -2, -80, 2);
    widget.UpdateAnchors();
    // Frame spans x -200..200, y -100..100.
    EXPECT_EQ(widget.WorldRect(), (Rect{-130, -102, 250, 204}));

    // A left edge alone keeps the width and moves the widget.
    SceneObject& tag = AddWidget("Tag", {0, 0}, {50, 20});
    Widget& tagWidget = *tag.GetComponent<Widget>();
    tagWidget.pivot = Pivot::Left;
    // The number after the handle is the share of the way across the target: 1 is its right edge,
    // at 200. With 10 more the tag's left edge comes to 210.
    tagWidget.SetEdgeAnchor(Widget::Edge::Left, {frame.Handle(), 1.0f, 10.0f});
    tagWidget.UpdateAnchors();
    EXPECT_EQ(tagWidget.WorldRect().x, 210.0f);
    EXPECT_EQ(tagWidget.width, 50.0f);

    // Each tick by default; once at start when asked.
    tagWidget.SetAnchorTiming(Widget::AnchorUpdate::OnStart);
    frame.GetTransform().SetLocalPosition({100, 0, 0});
    // Starts and ticks both run inside Update. In this first one the tag follows its anchor for
    // the only time, with the frame already at 100: 200 + 100 + 10 = 310.
    ui.scene.Update(0.02f);
    EXPECT_EQ(widget.WorldRect().x, -30.0f);
    EXPECT_EQ(tagWidget.WorldRect().x, 310.0f);  // its start ran in this first tick
    frame.GetTransform().SetLocalPosition({0, 0, 0});
    ui.scene.Update(0.02f);
    EXPECT_EQ(widget.WorldRect().x, -130.0f);
    // The frame is back at 0 and the other widget went with it, but the tag's start is past, so it
    // keeps 310.
    EXPECT_EQ(tagWidget.WorldRect().x, 310.0f);
}

// A widget follows its anchors every tick from the tick they are set on,
// however they are set, after its start as before it; with none left to
// follow it stays where the last one put it.
TEST_F(WidgetTest, AnchorsSetAfterTheStartAreFollowedEveryTick) {
    SceneObject& frame = AddWidget("Frame", {0, 0}, {400, 200});
    Widget& edge = *AddWidget("Edge", {0, 0}, {10, 10}).GetComponent<Widget>();
    Widget& box = *AddWidget("Box", {0, 0}, {10, 10}).GetComponent<Widget>();
    Widget& late = *AddWidget("Late", {0, 0}, {10, 10}).GetComponent<Widget>();
    late.SetAnchorTiming(Widget::AnchorUpdate::OnStart);
    // Two ticks pass before an anchor is set, so the three widgets have started already. Anchors
    // set from here on cannot be followed by the start alone.
    ui.scene.Update(0.02f);
    ui.scene.Update(0.02f);

    edge.SetEdgeAnchor(Widget::Edge::Left, {frame.Handle(), 1.0f, 0.0f});
    box.SetAnchor(&frame, 0, 0, 0, 0);
    late.SetAnchor(&frame, 0, 0, 0, 0);
    // For a widget that followed its anchors at start only, the change of timing is what brings it
    // back to following each tick, as its start will not run again.
    late.SetAnchorTiming(Widget::AnchorUpdate::OnUpdate);
    for (const float x : {0.0f, 100.0f, -50.0f}) {
        frame.GetTransform().SetLocalPosition({x, 0, 0});
        ui.scene.Update(0.02f);
        // The frame is 400 wide, so its right edge lies 200 from its middle: at x 100 the widget's
        // left edge has to be at 300.
        EXPECT_EQ(edge.WorldRect().x, x + 200.0f) << x;
        EXPECT_EQ(box.WorldRect(), (Rect{x - 200.0f, -100, 400, 200})) << x;
        EXPECT_EQ(late.WorldRect(), box.WorldRect()) << x;
    }

    // A null target takes all four anchors away. The box was last placed with the frame at -50, so
    // it stays at -250 when the frame moves to 300.
    box.SetAnchor(nullptr, 0, 0, 0, 0);
    late.SetAnchorTiming(Widget::AnchorUpdate::OnStart);
    frame.GetTransform().SetLocalPosition({300, 0, 0});
    ui.scene.Update(0.02f);
    EXPECT_EQ(box.WorldRect(), (Rect{-250, -100, 400, 200})) << "no anchor left: where the last one put it";
    EXPECT_EQ(late.WorldRect(), box.WorldRect()) << "at start only: its start is past";
    // The edge widget still has its anchor and shows that this tick did move what follows the
    // frame: 300 + 200 = 500.
    EXPECT_EQ(edge.WorldRect().x, 500.0f);
}

// An orthographic camera's object spans what the camera shows, so a widget
// anchored to an interface camera follows the screen's edges as the window
// changes shape; a plain object is a point.
TEST_F(WidgetTest, AnchorsToACameraFollowTheEdgesOfItsView) {
    SceneObject& screen = ui.scene.CreateObject("Screen");
    auto& camera = screen.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    // The orthographic size is half the height seen, so the view is 720 units high and its bottom
    // lies at -360. The bottom anchor puts the widget 20 above that, at -340, whatever the
    // window's shape.
    camera.SetOrthographicSize(360);
    SceneObject& corner = AddWidget("Corner", {0, 0}, {100, 50});
    Widget& widget = *corner.GetComponent<Widget>();
    // Both anchors stand on one edge of each axis, so the size of 100 by 50 holds and the widget
    // is moved to meet them.
    widget.pivot = Pivot::BottomRight;
    widget.SetEdgeAnchor(Widget::Edge::Right, {screen.Handle(), 1.0f, -10.0f});
    widget.SetEdgeAnchor(Widget::Edge::Bottom, {screen.Handle(), 0.0f, 20.0f});
    struct Case {
        int pixelWidth;
        int pixelHeight;
        Rect expected;
    };
    // 1280 by 720 units at 16:9; 1560 at 19.5:9.
    for (const Case& c : {Case{1280, 720, {530, -340, 100, 50}}, Case{960, 540, {530, -340, 100, 50}},
                          Case{1170, 540, {670, -340, 100, 50}}}) {
        camera.SetPixelSize(c.pixelWidth, c.pixelHeight);
        widget.UpdateAnchors();
        ExpectRectNear(widget.WorldRect(), c.expected, std::to_string(c.pixelWidth));
    }
    // With the view gone the target is the point (0, 0). The right edge goes to -10 and the bottom
    // to 20, so the box starts at -110.
    camera.SetOrthographic(false);
    widget.UpdateAnchors();
    ExpectRectNear(widget.WorldRect(), {-110, 20, 100, 50}, "a perspective camera's object is a point");
}

// One change to what a following reads. The function gets the widget itself, the object holding
// it, the object anchored to and the camera, and most rows use just one of them.
struct AnchoredChange {
    const char* what;
    std::function<void(Widget&, SceneObject& holder, SceneObject& frame, engine::Camera& screen)> change;
};

// A widget following its anchors keeps what the last following set; after
// any change of what that reads, it must stand where a widget in the same
// state that never followed them is put.
TEST_F(WidgetTest, AnchorsFollowedAgainMatchAFirstFollowingAfterEveryChange) {
    // Rows that alter the widget by hand are as needed as those that move its targets: if only the
    // targets were compared with the last following, a width set to 7 would be left standing.
    const AnchoredChange changes[] = {
        {"nothing", [](Widget&, SceneObject&, SceneObject&, engine::Camera&) {}},
        {"the target widget's place",
         [](Widget&, SceneObject&, SceneObject& f, engine::Camera&) { f.GetTransform().SetLocalPosition({33, -7, 0}); }},
        {"the target widget's size", [](Widget&, SceneObject&, SceneObject& f, engine::Camera&) {
             f.GetComponent<Widget>()->width = 123.0f;
         }},
        {"the screen's size", [](Widget&, SceneObject&, SceneObject&, engine::Camera& c) { c.SetOrthographicSize(250); }},
        {"the window's width", [](Widget&, SceneObject&, SceneObject&, engine::Camera& c) { c.SetPixelSize(1170, c.PixelHeight()); }},
        {"its size, set by hand", [](Widget& w, SceneObject&, SceneObject&, engine::Camera&) {
             w.width = 7.0f;
             w.height = 3.0f;
         }},
        {"its pivot", [](Widget& w, SceneObject&, SceneObject&, engine::Camera&) { w.pivot = Pivot::TopRight; }},
        {"its place, set by hand",
         [](Widget& w, SceneObject&, SceneObject&, engine::Camera&) { w.GetTransform().SetLocalPosition({1, 2, 3}); }},
        {"its depth",
         [](Widget& w, SceneObject&, SceneObject&, engine::Camera&) { w.GetTransform().SetLocalPosition({0, 0, 9}); }},
        {"its holder's place",
         [](Widget&, SceneObject& h, SceneObject&, engine::Camera&) { h.GetTransform().SetLocalPosition({-20, 9, 1}); }},
        {"its holder's scale",
         [](Widget&, SceneObject& h, SceneObject&, engine::Camera&) { h.GetTransform().SetLocalScale({2, 0.5f, 1}); }},
        {"its holder", [](Widget& w, SceneObject&, SceneObject& f, engine::Camera&) { w.Owner().SetParent(&f, false); }},
        {"an anchor's offset", [](Widget& w, SceneObject&, SceneObject& f, engine::Camera&) {
             w.SetEdgeAnchor(Widget::Edge::Left, {f.Handle(), 0.25f, 3.0f});
         }},
        {"an anchor's target, a plain object", [](Widget& w, SceneObject& h, SceneObject&, engine::Camera&) {
             w.SetEdgeAnchor(Widget::Edge::Left, {h.Handle(), 0.0f, 3.0f});
         }},
        {"a camera added to the target widget's object", [](Widget&, SceneObject&, SceneObject& f, engine::Camera&) {
             auto& camera = f.AddComponent<engine::Camera>();
             camera.SetOrthographic(true);
             camera.SetOrthographicSize(100);
         }},
        {"a widget added to the screen, seen in perspective",
         [](Widget&, SceneObject&, SceneObject&, engine::Camera& c) {
             c.SetOrthographic(false);
             c.Owner().AddComponent<Widget>().width = 80.0f;
         }},
    };
    for (const AnchoredChange& c : changes) {
        // A new scene for each change, because some rows add components or turn the camera to
        // perspective, which would carry over into the rows after them.
        UiTestScene scene;
        SceneObject& screenObject = scene.scene.CreateObject("Screen");
        auto& screen = screenObject.AddComponent<engine::Camera>();
        screen.SetOrthographic(true);
        screen.SetOrthographicSize(360);
        screen.SetPixelSize(1280, 720);
        SceneObject& frame = scene.scene.CreateObject("Frame", &scene.Root());
        frame.GetTransform().SetLocalPosition({10, 20, 0});
        frame.AddComponent<Widget>().width = 300.0f;
        SceneObject& holder = scene.scene.CreateObject("Holder", &scene.Root());
        holder.GetTransform().SetLocalPosition({5, -5, 1});
        holder.GetTransform().SetLocalScale({1.5f, 1.5f, 1});
        // Makes one widget under the holder in one of two ways: all four edges on the screen, or
        // three edges spread over the frame and the screen. The holder is scaled by 1.5 and set
        // off, so the anchors' world places have to be taken back into its space.
        const auto addAnchored = [&](const char* name, bool toTheScreenOnly) -> Widget& {
            Widget& widget = scene.scene.CreateObject(name, &holder).AddComponent<Widget>();
            widget.width = 60.0f;
            widget.height = 30.0f;
            if (toTheScreenOnly) {
                widget.SetAnchor(&screenObject, 10, 20, -30, -40);
            } else {
                // Its top is free: its height holds.
                widget.SetEdgeAnchor(Widget::Edge::Left, {frame.Handle(), 0.0f, 5.0f});
                widget.SetEdgeAnchor(Widget::Edge::Right, {frame.Handle(), 1.0f, -5.0f});
                // With only the bottom held, the vertical axis is moved and not stretched, while
                // left and right both held set the width. One widget therefore takes both ways
                // through the following.
                widget.SetEdgeAnchor(Widget::Edge::Bottom, {screenObject.Handle(), 0.0f, 10.0f});
            }
            return widget;
        };
        for (const bool toTheScreenOnly : {false, true}) {
            Widget& widget = addAnchored("Followed", toTheScreenOnly);
            widget.UpdateAnchors();
            // The second call is the one that may reuse what the first kept, so the widget is in
            // the settled state when the change comes.
            widget.UpdateAnchors();
            c.change(widget, holder, frame, screen);
            // A twin in the state the change left, following for the first time.
            Widget& twin = scene.scene.CreateObject("Twin", widget.Owner().Parent()).AddComponent<Widget>();
            twin.GetTransform().SetLocalPosition(widget.GetTransform().LocalPosition());
            twin.GetTransform().SetLocalScale(widget.GetTransform().LocalScale());
            twin.width = widget.width;
            twin.height = widget.height;
            twin.pivot = widget.pivot;
            for (const Widget::Edge edge : {Widget::Edge::Left, Widget::Edge::Bottom, Widget::Edge::Right, Widget::Edge::Top}) {
                // Copies the anchors as they are now, free edges included, so a row that set a new
                // anchor is matched too.
                twin.SetEdgeAnchor(edge, widget.EdgeAnchor(edge));
            }
            widget.UpdateAnchors();
            twin.UpdateAnchors();
            const std::string what = std::string(c.what) + (toTheScreenOnly ? ", anchored to the screen" : ", half anchored");
            // Compared exactly: both widgets should go through the same arithmetic from the same
            // state, so even a last-bit difference would mean a kept value was used.
            EXPECT_EQ(widget.width, twin.width) << what;
            EXPECT_EQ(widget.height, twin.height) << what;
            EXPECT_EQ(widget.GetTransform().LocalPosition(), twin.GetTransform().LocalPosition()) << what;
            EXPECT_EQ(widget.WorldRect(), twin.WorldRect()) << what;
        }
    }
}

// A popup shown goes above every other panel under its camera's object and
// numbers the panels of its own subtree after its own, depth first in
// sibling order; its subtree's old depths do not count, and asking builds
// no list.
TEST_F(WidgetTest, APopupShownGoesAboveEveryOtherPanelOfItsInterface) {
    const auto panelOn = [&](const std::string& name, SceneObject& parent, int depth) -> Panel& {
        SceneObject& object = ui.scene.CreateObject(name, &parent);
        object.SetLayer(ui.Root().Layer());
        auto& panel = object.AddComponent<Panel>();
        panel.depth = depth;
        return panel;
    };
    Panel& popup = panelOn("Popup", ui.Root(), 500);
    // The popup's own 500 does not count. If it did, each showing would push the popup higher.
    EXPECT_EQ(CalculateNextPanelDepth(popup.Owner()), 29) << "no other panel";

    Panel& hud = panelOn("Hud", ui.Root(), 40);
    panelOn("Hud/Bar", hud.Owner(), 55);
    // Its 900 is the highest depth in the scene but lies inside the popup's subtree, so it must
    // not raise the answer.
    Panel& first = panelOn("Popup/First", popup.Owner(), 900);
    Panel& deeper = panelOn("Popup/First/Deeper", first.Owner(), 0);
    Panel& second = panelOn("Popup/Second", popup.Owner(), 0);
    EXPECT_EQ(InterfaceRootOf(popup.Owner()), &ui.Root());
    ShowPanelWithNextDepth(popup);
    // Counts from the second showing, when a first one has run. That second call must also reach
    // the same depths, which it would not if the depths given before were counted.
    const size_t before = testsupport::AllocationCount();
    ShowPanelWithNextDepth(popup);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    // The highest depth outside the popup is 55, on Hud/Bar, and the popup goes 30 above it. Its
    // subtree follows in steps of one: First, then the panel inside First, and only then Second.
    EXPECT_EQ(popup.depth, 85);
    EXPECT_EQ(first.depth, 86);
    EXPECT_EQ(deeper.depth, 87);
    EXPECT_EQ(second.depth, 88);

    SceneObject& unseen = ui.scene.CreateObject("Unseen", &ui.Root());
    // Puts the object on a layer the interface camera does not draw. Being a child of the root is
    // not enough to belong to its interface.
    unseen.SetLayer(ui.Root().Layer() + 1);
    EXPECT_EQ(InterfaceRootOf(unseen), nullptr);
    EXPECT_EQ(CalculateNextPanelDepth(unseen), 10) << "no camera draws its layer";
}

TEST_F(WidgetTest, DrawOrderIsHitOrderReversedAndAlphaMultipliesDownTheTree) {
    SceneObject& popup = ui.scene.CreateObject("Popup", &ui.Root());
    popup.SetLayer(ui.Root().Layer());
    auto& panel = popup.AddComponent<Panel>();
    panel.depth = 1;
    // Halves everything under the panel. Top has an alpha of 0.5 of its own, so it is drawn at
    // 0.25.
    panel.alpha = 0.5f;
    Sprite& top = AddShown<Sprite>("Top", {0, 0}, {10, 10}, 0, &popup);
    top.atlas = TestAtlas();
    top.spriteName = "bar";
    top.alpha = 0.5f;
    Sprite& deep = AddShown<Sprite>("Deep", {0, 0}, {20, 20}, 9);
    deep.atlas = TestAtlas();
    deep.spriteName = "bar";
    Sprite& shallow = AddShown<Sprite>("Shallow", {0, 0}, {30, 30}, 1);
    shallow.atlas = TestAtlas();
    shallow.spriteName = "bar";
    Sprite& faded = AddShown<Sprite>("Faded", {0, 0}, {40, 40}, 2);
    faded.atlas = TestAtlas();
    faded.spriteName = "bar";
    // An alpha of 0 makes no command at all, which is why four sprites give three commands.
    faded.alpha = 0.0f;

    const auto commands = Draw();
    ASSERT_EQ(commands.size(), 3u);
    // The widths tell the sprites apart. Depths are compared within a panel, and the panel's depth
    // comes before them: Top has depth 0 but is drawn last, because its panel has depth 1.
    EXPECT_NEAR(commands[0].rect.width, 30.0f, 1e-3f);  // depth 1
    EXPECT_NEAR(commands[1].rect.width, 20.0f, 1e-3f);  // depth 9
    EXPECT_NEAR(commands[2].rect.width, 10.0f, 1e-3f);  // the deeper panel, over all
    EXPECT_NEAR(commands[2].color.a, 0.25f, 1e-6f);
    EXPECT_EQ(commands[1].color.a, 1.0f);
    // The 30 by 30 box is centred on pixel (400, 300), so it starts 15 before it each way.
    ExpectRectNear(commands[0].rect, {385, 285, 30, 30});  // y down from the top left
}

// Cameras draw by depth, those of one depth in scene order, and a frame
// after the first orders them without allocating.
TEST_F(WidgetTest, CamerasDrawByDepthThenInSceneOrderWithoutAllocatingAfterTheFirstFrame) {
    struct Layer {
        const char* name;
        float depth;
        float width;  // of its one sprite, to tell the draws apart
    };
    // Two cameras share depth 2, and their names run against the order expected of them, so
    // sorting by name would give the wrong list.
    const Layer layers[] = {{"UI3", 2, 30}, {"UI2", 1, 20}, {"UI0", 2, 40}, {"UI4", 0, 50}};
    // Switches the usual interface camera off, leaving the four below as the ones that draw.
    ui.Camera("UI").Owner().SetActive(false);
    for (const Layer& layer : layers) {
        engine::Camera& camera = ui.Camera(layer.name);
        camera.depth = layer.depth;
        Sprite& shown = AddShown<Sprite>(layer.name, {0, 0}, {layer.width, 10}, 0, &camera.Owner());
        // Each sprite goes on its own camera's layer in place of the root's, so that one camera
        // draws one sprite.
        shown.Owner().SetLayer(camera.Owner().Layer());
        shown.atlas = TestAtlas();
        shown.spriteName = "bar";
    }
    UiDrawPass pass;
    const auto drawnWidths = [&] {
        device.BeginFrame({});
        pass.Draw(ui.scene, device);
        device.EndFrame();
        std::vector<float> widths;
        for (const DrawCommand& command : device.Commands()) widths.push_back(std::round(command.rect.width));
        return widths;
    };
    // Depth 0 draws first with width 50, then depth 1 with 20. The two of depth 2 follow in scene
    // order, 30 before 40. This frame also fills the lists that the counted frame below reuses.
    EXPECT_EQ(drawnWidths(), (std::vector<float>{50, 20, 30, 40}));
    device.BeginFrame({});
    // The count starts after BeginFrame and is read before EndFrame, so the device's own work at
    // those two does not fall into it.
    const size_t before = testsupport::AllocationCount();
    pass.Draw(ui.scene, device);
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    device.EndFrame();
}

TEST_F(WidgetTest, AFrameDrawsTheWorldThenTheInterfaceOverItAndEndsOnce) {
    SceneObject& eye = ui.scene.CreateObject("WorldCamera");
    // Moves the camera back along z, so the hero at the origin lies in front of it.
    eye.GetTransform().SetPosition({0, 0, -10});
    auto& worldCamera = eye.AddComponent<engine::Camera>();
    worldCamera.SetOrthographic(true);
    // Bit 0 stands for layer 0, where the hero is left. The label is on the root's layer and is
    // not drawn a second time by this camera.
    worldCamera.cullingMask = 1u;  // the default layer
    SceneObject& world = ui.scene.CreateObject("Hero");
    auto& shape = world.AddComponent<render::ShapeRenderer>();
    shape.label.text = "hero";
    Label& label = AddShown<Label>("Name", {0, 0}, {200, 40});
    label.text = "Lv 3";
    render::WorldDrawPass worldPass;
    UiDrawPass interfacePass;
    DrawFrame(worldPass, interfacePass, ui.scene, device);
    // Both passes share one frame. Had each begun and ended its own, the count would be 2.
    EXPECT_EQ(device.FrameCount(), 1);
    const DrawCommand* hero = device.FindText("hero");
    const DrawCommand* name = device.FindText("Lv 3");
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(name, nullptr);
    // Compares addresses: both commands lie in the device's one list, where a lower address was
    // drawn earlier.
    EXPECT_LT(hero, name);  // the interface is drawn after, over the world
}

// A model window draws the shapes of the models under it with the
// interface, at its own place among the widgets, the farthest first, scaled
// as the window is; a hidden model is not drawn, and a window of no size
// draws nothing.
TEST_F(WidgetTest, AModelViewDrawsTheModelsUnderItAmongTheWidgets) {
    SceneObject& window = ui.scene.CreateObject("ModelRoot", &ui.Root());
    window.SetLayer(ui.Root().Layer());
    // The window's scale turns model units into interface units, so a shape 1 wide is 100 pixels
    // wide on the screen.
    window.GetTransform().SetLocalScale({100, 100, 1});
    auto& view = window.AddComponent<ModelView>();
    view.width = 2;
    view.height = 3;
    view.depth = 1;
    SceneObject& hero = ui.scene.CreateObject("Hero", &window);
    // The shape sits one level below the hero's object, so the view has to go through the whole
    // subtree and not only its direct children.
    SceneObject& body = ui.scene.CreateObject("Body", &hero);
    body.GetTransform().SetLocalPosition({0, 1, 0});
    auto& bodyShape = body.AddComponent<render::ShapeRenderer>();
    bodyShape.size = {1, 2};
    bodyShape.color = {0, 0, 1, 1};
    SceneObject& pet = ui.scene.CreateObject("Pet", &window);
    // A z of 2 puts the pet behind the body, whose z is 0. It was made later than the body, so
    // drawing in scene order would put it in front.
    pet.GetTransform().SetLocalPosition({1, 0.5f, 2});
    auto& petShape = pet.AddComponent<render::ShapeRenderer>();
    petShape.shape = render::ShapeRenderer::Shape::Circle;
    petShape.size = {0.5f, 0.5f};
    petShape.color = {0, 1, 0, 1};
    SceneObject& hidden = ui.scene.CreateObject("Hidden", &window);
    hidden.AddComponent<render::ShapeRenderer>();
    hidden.SetActive(false);
    Sprite& over = AddShown<Sprite>("Over", {0, 0}, {10, 10}, 2);
    over.atlas = TestAtlas();
    over.spriteName = "bar";

    const auto commands = Draw();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].kind, DrawCommand::Kind::FillCircle);  // the pet stands farther back
    // The pet's centre is (100, 50) after the scale, or pixel (500, 250). Half a unit is 50
    // pixels, so the box starts at (475, 225).
    ExpectRectNear(commands[0].rect, {475, 225, 50, 50}, "pet");
    EXPECT_EQ(commands[1].kind, DrawCommand::Kind::FillRect);
    // The body is centred one unit up and is two high, so it spans y 0 to 200 in the interface.
    // Turned over for the device that is 100 to 300, with x from 350 to 450.
    ExpectRectNear(commands[1].rect, {350, 100, 100, 200}, "hero");
    EXPECT_EQ(commands[1].color.b, 1.0f);
    ExpectRectNear(commands[2].rect, {395, 295, 10, 10}, "the sprite of a higher depth, over the models");

    // A window of no width takes its models with it, so the sprite over it is the one command
    // left.
    view.width = 0;
    EXPECT_EQ(Draw().size(), 1u);
}

TEST_F(WidgetTest, ASoftClippingPanelClipsWhatIsUnderIt) {
    SceneObject& list = ui.scene.CreateObject("List", &ui.Root());
    list.SetLayer(ui.Root().Layer());
    auto& panel = list.AddComponent<Panel>();
    panel.clipping = Panel::Clipping::SoftClip;
    panel.clipRegion = {-100, -50, 200, 100};
    // Wider than the clip region by 50 on both sides. The command still carries the clip, and the
    // cutting is left to the device.
    Sprite& row = AddShown<Sprite>("Row", {0, 0}, {300, 20}, 0, &list);
    row.atlas = TestAtlas();
    row.spriteName = "bar";
    Sprite& outside = AddShown<Sprite>("Outside", {0, 200}, {10, 10});
    outside.atlas = TestAtlas();
    outside.spriteName = "bar";
    const auto commands = Draw();
    ASSERT_EQ(commands.size(), 2u);
    ASSERT_TRUE(commands[0].clip.has_value());
    // The region is given about the panel's object with y up. Its left edge at -100 is pixel 300
    // and its top at 50 is pixel 250.
    ExpectRectNear(*commands[0].clip, {300, 250, 200, 100});
    // A sprite that is not under the panel carries no clip, so the clip has to be dropped again
    // between the two commands.
    EXPECT_FALSE(commands[1].clip.has_value());
}

// One way to fill a sprite and the rectangle it must be drawn as. The side the fill starts from
// depends on direction, invert and flip together.
struct FillCase {
    const char* what;
    Sprite::FillDirection direction;
    bool invert;
    Sprite::Flip flip;
    Rect drawn;  // of a 100x40 box at the screen's middle, 30% filled
};

TEST_F(WidgetTest, FilledSpritesShowTheirShareFromTheRightSide) {
    // 30% is 30 pixels across or 12 up and down. Invert and a horizontal flip each move the start
    // to the other side, so both together cancel and the fill is on the left again at 350. From
    // the bottom the 12 rows are 308 to 320 on the device, from the top 280 to 292.
    const FillCase cases[] = {
        {"from the left", Sprite::FillDirection::Horizontal, false, Sprite::Flip::Nothing, {350, 280, 30, 40}},
        {"inverted from the right", Sprite::FillDirection::Horizontal, true, Sprite::Flip::Nothing, {420, 280, 30, 40}},
        {"flipped from the right", Sprite::FillDirection::Horizontal, false, Sprite::Flip::Horizontally, {420, 280, 30, 40}},
        {"flipped and inverted from the left", Sprite::FillDirection::Horizontal, true, Sprite::Flip::Both, {350, 280, 30, 40}},
        {"from the bottom", Sprite::FillDirection::Vertical, false, Sprite::Flip::Nothing, {350, 308, 100, 12}},
        {"flipped from the top", Sprite::FillDirection::Vertical, false, Sprite::Flip::Vertically, {350, 280, 100, 12}},
    };
    for (const FillCase& c : cases) {
        // A scene for itself keeps the sprites of earlier rows out of the drawing, so one command
        // is expected each time.
        UiTestScene fresh;
        Sprite& sprite = AddSprite(fresh, "Hp", "bar");
        sprite.type = Sprite::Type::Filled;
        sprite.fillAmount = 0.3f;
        sprite.fillDirection = c.direction;
        sprite.invert = c.invert;
        sprite.flip = c.flip;
        device.BeginFrame({});
        UiDrawPass().Draw(fresh.scene, device);
        ASSERT_EQ(device.Commands().size(), 1u) << c.what;
        ExpectRectNear(device.Commands()[0].rect, c.drawn, c.what);
    }
}

TEST_F(WidgetTest, SpritesDrawTheirAtlasShapeTintedAndGreyAndAMissingOneMagentaLoggedOnce) {
    Sprite& orb = AddShown<Sprite>("Orb", {0, 0}, {10, 10});
    orb.atlas = TestAtlas();
    orb.spriteName = "orb";
    // Sets the size to the sprite's own in the atlas, so the 10 by 10 given above becomes 64 by
    // 64.
    orb.MakePixelPerfect();
    orb.color = {1.0f, 1.0f, 0.5f, 1.0f};
    Sprite& grey = AddShown<Sprite>("Grey", {0, 0}, {10, 10}, 1);
    grey.atlas = TestAtlas();
    grey.spriteName = "bar";
    grey.grey = true;
    Sprite& missing = AddShown<Sprite>("Missing", {0, 0}, {10, 10}, 2);
    missing.atlas = orb.atlas;
    missing.spriteName = "nowhere";

    // Has to stand before the first drawing, or the warning about the missing sprite would be gone
    // before the test listens.
    test_support::LogCapture log;
    auto commands = Draw();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].kind, DrawCommand::Kind::FillCircle);
    EXPECT_NEAR(commands[0].rect.width, 64.0f, 1e-3f);
    // The atlas colour is multiplied by the sprite's, part by part: blue 1 x 0.5 is 0.5, while red
    // and green are 0 in the atlas and stay so.
    EXPECT_EQ(commands[0].color, (engine::Color{0.0f, 0.0f, 0.5f, 1.0f}));
    // The bar is pure green in the atlas. Made grey it keeps green's weight in the usual luma
    // formula, 0.587, alike in all three parts.
    EXPECT_NEAR(commands[1].color.r, 0.587f, 1e-5f);
    EXPECT_EQ(commands[1].color.r, commands[1].color.b);
    EXPECT_EQ(commands[2].color, Sprite::kMissingColor);
    // This one has no atlas, another fault with its own message. It comes after the first frame,
    // so its colour is not among those checked above.
    Sprite& unset = AddShown<Sprite>("Unset", {0, 0}, {10, 10}, 3);
    unset.spriteName = "icon";
    Draw();
    Draw();
    // Three frames were drawn with the missing sprite and two with the unset one, yet each is told
    // once. Otherwise a single bad name would fill the log every frame.
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"Sprite 'nowhere' is not in atlas 'AtlasElement'",
                                                        "Sprite 'icon' has no atlas"}));
}

// Sprites the art has a picture of ("ui/<atlas>/<sprite>") show it tinted
// by their colour: a sliced one in nine pieces whose corners keep the
// border's size, a filled one over its share; the others keep their shape.
TEST_F(WidgetTest, SpritesWithArtShowTheirPictureSlicedFilledAndTinted) {
    render::ArtLibrary art("/art", [](const std::filesystem::path& file, float) {
        // Stands in for reading files: an empty raster means there is no picture, and the sprite
        // is then drawn as its plain shape. That is the case for the orb and for anything outside
        // this atlas.
        if (file.parent_path().filename() != "AtlasElement" || file.stem() == "orb") return render::ArtLibrary::Raster{};
        // Four bytes a pixel, all 255, make an opaque white picture, so the colours of the
        // commands come from the sprites alone.
        return render::ArtLibrary::Raster{30, 30, std::vector<uint8_t>(30 * 30 * 4, 255)};
    });
    Sprite& frame = AddShown<Sprite>("Frame", {0, 0}, {100, 40});
    frame.atlas = TestAtlas();
    frame.spriteName = "frame";
    frame.type = Sprite::Type::Sliced;
    frame.color = {0.5f, 0.5f, 0.5f, 1.0f};
    Sprite& bar = AddShown<Sprite>("Bar", {0, 0}, {100, 40}, 1);
    bar.atlas = frame.atlas;
    bar.spriteName = "bar";
    bar.type = Sprite::Type::Filled;
    bar.fillAmount = 0.3f;
    bar.grey = true;
    Sprite& orb = AddShown<Sprite>("Orb", {0, 0}, {64, 64}, 2);
    orb.atlas = frame.atlas;
    orb.spriteName = "orb";

    device.BeginFrame({});
    UiDrawPass pass;
    pass.SetArt(&art);
    pass.Draw(ui.scene, device);
    const auto commands = device.Commands();
    // Nine pieces for the sliced frame, one for the bar and one for the orb, in the order of their
    // depths 0, 1 and 2.
    ASSERT_EQ(commands.size(), 11u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(commands[i].kind, DrawCommand::Kind::Image) << i;
    // The pieces go row by row from the top left. Corners keep the border's 4 by 4, and the middle
    // takes what is left of 100 by 40, which is 92 by 32. The last corner starts at 450 - 4 and
    // 320 - 4.
    ExpectRectNear(commands[0].rect, {350, 280, 4, 4}, "the top left corner");
    ExpectRectNear(commands[4].rect, {354, 284, 92, 32}, "the middle");
    ExpectRectNear(commands[8].rect, {446, 316, 4, 4}, "the bottom right corner");
    EXPECT_EQ(commands[0].color, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    // A filled picture covers the same 30% from the left that a plain filled shape would.
    ExpectRectNear(commands[9].rect, {350, 280, 30, 40}, "the bar's share");
    EXPECT_LT(commands[9].color.r, 1.0f) << "a grey sprite's picture is dimmed";
    EXPECT_EQ(commands[10].kind, DrawCommand::Kind::FillCircle);
}

// A label on a sprite drawn as art is outlined; on a plain box, it is not.
TEST_F(WidgetTest, TextOnArtIsOutlined) {
    render::ArtLibrary art("/art", [](const std::filesystem::path& file, float) {
        // Only frame has a picture, so the two rounds of the loop differ in nothing but what lies
        // under the label.
        if (file.stem() != "frame") return render::ArtLibrary::Raster{};
        return render::ArtLibrary::Raster{4, 4, std::vector<uint8_t>(64, 255)};
    });
    for (const char* under : {"frame", "bar"}) {
        SCOPED_TRACE(under);
        UiTestScene fresh;
        SceneObject& button = AddSprite(fresh, "Button", under).Owner();
        SceneObject& caption = fresh.scene.CreateObject("Caption", &button);
        caption.SetLayer(fresh.Root().Layer());
        auto& label = caption.AddComponent<Label>();
        label.text = "Go";
        // Above the sprite's depth of 0, so the text is the last command and the art is already
        // drawn when the label's turn comes.
        label.depth = 1;
        device.BeginFrame({});
        UiDrawPass pass;
        pass.SetArt(&art);
        pass.Draw(fresh.scene, device);
        const auto commands = device.Commands();
        ASSERT_FALSE(commands.empty());
        ASSERT_EQ(commands.back().kind, DrawCommand::Kind::Text);
        // Wrapped in a string because comparing the two plain pointers would compare addresses.
        // The label asks for no outline itself: the width of 1 comes from the art under it.
        EXPECT_EQ(commands.back().style.outlineWidth, std::string(under) == "frame" ? 1 : 0);
    }
}

TEST_F(WidgetTest, TheArtOfHiddenSpritesIsPreparedBeforeTheyShow) {
    std::vector<std::string> asked;
    render::ArtLibrary art("/art", [&asked](const std::filesystem::path& file, float) {
        // Notes the path relative to the art's folder with forward slashes, so the list compares
        // equal on each platform.
        asked.push_back(file.lexically_relative("/art").generic_string());
        return render::ArtLibrary::Raster{4, 4, std::vector<uint8_t>(64, 255)};
    });
    Sprite& frame = AddShown<Sprite>("Frame", {0, 0}, {100, 40});
    frame.atlas = TestAtlas();
    frame.spriteName = "frame";
    // Inactive from the start, so no drawing would ask for its picture. Preparing has to look at
    // hidden sprites too, or the first showing would have to wait for it.
    frame.Owner().SetActive(false);
    UiDrawPass pass;
    pass.SetArt(&art);
    pass.PrepareArt(ui.scene);
    // Prepared a second time to show that a picture already held is not asked for again.
    pass.PrepareArt(ui.scene);
    // The path is built from the atlas name and the sprite name, and the single entry stands for
    // both calls.
    EXPECT_EQ(asked, (std::vector<std::string>{"ui/AtlasElement/frame.svg"}));
    EXPECT_EQ(art.Pages().size(), 1u);
}

TEST_F(WidgetTest, LabelsDrawTheirRunsWithOutlineGradientAndFadedAlpha) {
    Label& label = AddShown<Label>("Damage", {0, 0}, {200, 40});
    // The markup makes three runs: a bold minus, a bold red 120, and plain text after the closing
    // tags. The tags themselves are gone from the drawn text.
    label.text = "[b]-[FF0000]120[-][/b] crit";
    label.alpha = 0.5f;
    label.outlineWidth = 2;
    label.outlineOffset = {6.0f, 2.0f};
    label.gradientBottom = engine::Color{1.0f, 1.0f, 0.0f, 1.0f};
    label.fontSize = 24;
    const auto commands = Draw();
    ASSERT_EQ(commands.size(), 1u);
    const DrawCommand& text = commands[0];
    EXPECT_EQ(text.text, "-120 crit");
    ASSERT_EQ(text.runs.size(), 3u);
    EXPECT_TRUE(text.runs[1].bold);
    // The colour from the markup takes the label's alpha as well, so a fading label does not leave
    // its coloured words behind. The same holds for the outline and the gradient below.
    EXPECT_EQ(text.runs[1].color, (engine::Color{1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_FALSE(text.runs[2].bold);
    EXPECT_EQ(text.style.outlineWidth, 2);
    EXPECT_EQ(text.style.outlineColor.a, 0.5f);
    EXPECT_EQ(text.style.outlineOffset, (engine::Vector2{6.0f, -2.0f})) << "up in the interface is down on the device";
    ASSERT_TRUE(text.style.gradientBottom.has_value());
    EXPECT_EQ(text.style.gradientBottom->a, 0.5f);
    EXPECT_EQ(text.style.fontSize, 24);
}

// The camera maps interface units to pixels: on a screen of half the
// camera's size the text is drawn at half its size, as the label's box is.
TEST_F(WidgetTest, LabelsScaleTheirTextWithTheScreen) {
    Label& label = AddShown<Label>("Name", {0, 0}, {200, 40});
    label.text = "Goblin";
    label.fontSize = 24;
    label.outlineWidth = 2;
    label.outlineOffset = {6.0f, 2.0f};
    // Half the size each way, with the scene unchanged, so the camera maps one interface unit to
    // half a pixel.
    render::RecordingRenderDevice half{UiTestScene::kWidth / 2, UiTestScene::kHeight / 2};
    half.BeginFrame({});
    UiDrawPass pass;
    pass.Draw(ui.scene, half);
    half.EndFrame();
    ASSERT_EQ(half.Commands().size(), 1u);
    const DrawCommand& text = half.Commands()[0];
    EXPECT_NEAR(text.rect.height, 20.0f, 1e-3f);
    // Size 24 becomes 12 and the outline 2 becomes 1. The offset (6, 2) is halved to (3, 1) and
    // its y turned over for the device.
    EXPECT_EQ(text.style.fontSize, 12);
    EXPECT_EQ(text.style.outlineWidth, 1);
    EXPECT_EQ(text.style.outlineOffset, (engine::Vector2{3.0f, -1.0f}));
}

TEST_F(WidgetTest, LabelsKeepAtMostTheirMaxLines) {
    Label& label = AddShown<Label>("Story", {0, 0}, {200, 40});
    label.text = "one\ntwo\nthree";
    label.maxLines = 2;
    // The break after the last line kept is dropped with the rest, so no empty third line is left
    // to be measured.
    EXPECT_EQ(RunsOf(label), (std::vector<render::TextRun>{{"one\ntwo"}}));
}

// A label parses its markup once per text: every change that alters the
// runs (text, colour, the markup switch, the line limit) parses it again,
// and an unchanged label answers the runs it kept.
TEST_F(WidgetTest, LabelsParseTheirMarkupAgainOnlyWhenWhatTheRunsComeFromChanges) {
    Label& label = AddShown<Label>("Story", {0, 0}, {200, 40});
    const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    label.color = white;
    label.text = "[b]Gold[-] 5";
    // The address of the run list serves as a mark. If it is the same at the next read, the kept
    // list was answered.
    const render::TextRun* kept = label.Runs().data();
    EXPECT_EQ(label.Runs().data(), kept);

    struct Change {
        const char* what;
        std::function<void(Label&)> apply;
        std::vector<render::TextRun> runs;
    };
    // The changes are made to the same label one after another, so each row's runs include the
    // earlier ones. From the second row on the word more is cut off, and from the third the text
    // is red. The closing [-] ends the last tag opened, here the bold.
    const std::vector<Change> changes{
        {"text", [](Label& l) { l.text = "[b]Gold[-] 7\nmore"; },
         {{"Gold", white, true}, {" 7\nmore", white}}},
        {"line limit", [](Label& l) { l.maxLines = 1; }, {{"Gold", white, true}, {" 7", white}}},
        {"colour", [&red](Label& l) { l.color = red; }, {{"Gold", red, true}, {" 7", red}}},
        {"markup switch", [](Label& l) { l.supportMarkup = false; }, {{"[b]Gold[-] 7", red}}},
        {"text to none", [](Label& l) { l.text.clear(); }, {}},
    };
    for (const Change& change : changes) {
        // One field is written directly, with no call to tell the label. It has to notice by
        // comparing when its runs are next asked for.
        change.apply(label);
        EXPECT_EQ(RunsOf(label), change.runs) << change.what;
    }
}

// A label whose text keeps changing (a damage number, a timer) parses each
// new text in the memory of its last runs: once it has held texts of as
// many runs and as long, a new one is parsed without allocating.
TEST_F(WidgetTest, ALabelParsesANewTextInTheMemoryOfItsLastRuns) {
    Label& label = AddShown<Label>("Damage", {0, 0}, {200, 40});
    const std::array<const char*, 3> texts{"[b]Critical[-] hit for 1,234 damage", "[FF0000]Poisoned[-] for 9 each second",
                                           "[b][i]Blocked[-] 56 of the damage[-]"};
    // A warming round: it lets the run list and the strings in it grow to the longest of the three
    // texts before anything is counted.
    for (const char* text : texts) {
        label.text = text;
        label.Runs();
    }
    // In the second round each text replaces another of similar shape, so the memory is
    // overwritten and neither grown nor given back.
    const size_t before = testsupport::AllocationCount();
    for (const char* text : texts) {
        label.text = text;
        label.Runs();
    }
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    // Checks that reuse leaves nothing behind. The first [-] closes the italic and leaves the
    // bold, so the second run is bold only, though its slot held other text and styles before.
    EXPECT_EQ(RunsOf(label), (std::vector<render::TextRun>{{"Blocked", label.color, true, true},
                                                          {" 56 of the damage", label.color, true}}));
}

// Floating texts are made faster than they end: a new label's first runs
// take the room lists of their size left when they ended, whoever owned
// them, rather than memory of their own.
TEST_F(WidgetTest, ANewLabelParsesIntoTheRoomThatEndedListsLeft) {
    const char* const twoRuns = "[b]Gold[-] 7";
    Label& first = AddShown<Label>("Gold", {0, 0}, {200, 40});
    first.text = twoRuns;
    // Parsing has working memory of its own for each thread. Using it here keeps its first growth
    // out of the count below.
    first.Runs();  // the thread's markup stacks, once
    Label& next = AddShown<Label>("Gold again", {0, 0}, {200, 40});
    next.text = twoRuns;
    {
        // A list grows one run, then two, as the parse adds them.
        memory::ObjectList<render::TextRun> ofOne(1);
        // Both lists end at the closing brace and leave room for one run and for two, the very
        // sizes the parse of this text asks for in turn.
        memory::ObjectList<render::TextRun> ofTwo(2);
    }
    // Counted from after the text was set, so only the parse is measured and not the copy of the
    // string.
    const size_t before = testsupport::AllocationCount();
    next.Runs();
    EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
    EXPECT_EQ(RunsOf(next), RunsOf(first));
}

// A fit measures again after a change of text, style or box, and keeps its
// result while nothing changes.
TEST_F(WidgetTest, LabelsFitAgainWhenTheirTextOrBoxChanges) {
    auto fonts = render::FontMetrics::Open();
    ASSERT_TRUE(fonts.Ok()) << fonts.ErrorMessage();
    const render::FontMetrics& metrics = *fonts.Value();
    Label& label = AddShown<Label>("Name", {0, 0}, {60, 20});
    // Large for a box of 60 by 20, so the shrinking rule has work to do and a longer text must
    // come out smaller.
    label.fontSize = 32;
    label.overflow = Label::Overflow::ShrinkContent;
    label.text = "Goblin";
    const int shortSize = label.Fit(metrics);
    // The second fit changes nothing and must agree with the first. It tells that the answer is
    // stable, not how it was found.
    EXPECT_EQ(label.Fit(metrics), shortSize);

    label.text = "Goblin Warlord";
    const int longSize = label.Fit(metrics);
    EXPECT_LT(longSize, shortSize);

    label.width = 600.0f;
    label.height = 200.0f;
    // In a box with room to spare the label goes back up to the size asked for. Shrinking starts
    // from fontSize each time and not from the last result.
    EXPECT_EQ(label.Fit(metrics), 32);

    label.overflow = Label::Overflow::ResizeFreely;
    label.Fit(metrics);
    label.text = "Goblin";
    label.Fit(metrics);
    // Freely resized, the label's box follows its text, so a shorter name must bring the width
    // down again to what the font measures.
    EXPECT_EQ(label.width, metrics.Measure(label.Runs(), label.Style(32)).x);
}

TEST_F(WidgetTest, LabelsFitTheirBoxByTheirOverflowRule) {
    auto fonts = render::FontMetrics::Open();
    ASSERT_TRUE(fonts.Ok()) << fonts.ErrorMessage();
    const render::FontMetrics& metrics = *fonts.Value();
    Label& label = AddShown<Label>("Name", {0, 0}, {60, 20});
    label.text = "Goblin Warlord";
    label.fontSize = 32;
    // Taken before any fit, as the later rules write the label's width and height. The check after
    // it makes sure the text is really too wide for the box.
    const engine::Vector2 printed = label.PrintedSize(metrics);
    ASSERT_GT(printed.x, 60.0f);

    label.overflow = Label::Overflow::ClampContent;
    // Clamping leaves both the size and the box as they are, although the text does not fit.
    EXPECT_EQ(label.Fit(metrics), 32);
    EXPECT_EQ(label.width, 60.0f);

    label.overflow = Label::Overflow::ShrinkContent;
    const int shrunk = label.Fit(metrics);
    EXPECT_LT(shrunk, 32);
    const engine::Vector2 fitted = metrics.Measure(label.Runs(), label.Style(shrunk));
    EXPECT_LE(fitted.x, 60.0f);
    EXPECT_LE(fitted.y, 20.0f);
    // The largest size that fits: one more does not.
    const engine::Vector2 larger = metrics.Measure(label.Runs(), label.Style(shrunk + 1));
    EXPECT_TRUE(larger.x > 60.0f || larger.y > 20.0f);

    // Only the height belongs to this rule. The width stays at 60 though the text is wider, and
    // the height becomes that of the print.
    label.overflow = Label::Overflow::ResizeHeight;
    label.Fit(metrics);
    EXPECT_EQ(label.width, 60.0f);
    EXPECT_EQ(label.height, printed.y);

    label.overflow = Label::Overflow::ResizeFreely;
    label.Fit(metrics);
    EXPECT_EQ(label.width, printed.x);
    // The size a widget has of its own accord is, for a label, that of its printed text.
    EXPECT_EQ(label.NativeSize(), printed);
}

// What a fit reads, each changed alone after a fit: the label is no longer
// current, and a fit makes it current again. The unchanged label and the
// box moved by hand where its rule does not own it stay current.
TEST_F(WidgetTest, ALabelsFitIsCurrentUntilSomethingItReadsChanges) {
    auto fonts = render::FontMetrics::Open();
    ASSERT_TRUE(fonts.Ok()) << fonts.ErrorMessage();
    const render::FontMetrics& metrics = *fonts.Value();
    struct Case {
        const char* what;
        Label::Overflow overflow;
        // A plain function pointer, so the changes in the table can be lambdas without captures
        // only. They reach nothing but the label passed in.
        void (*change)(Label&);
        bool current;
    };
    // Which part of the box counts depends on the rule. Shrinking reads the box, so a new width
    // calls for a new fit, while clamping does not. A rule that writes a side has to notice when
    // someone else moved it. Setting a field to the value it has is no change.
    const Case cases[] = {
        {"nothing", Label::Overflow::ResizeFreely, [](Label&) {}, true},
        {"text", Label::Overflow::ClampContent, [](Label& l) { l.text = "Goblin"; }, false},
        {"colour", Label::Overflow::ClampContent, [](Label& l) { l.color = {1.0f, 0.0f, 0.0f, 1.0f}; }, false},
        {"markup switch", Label::Overflow::ClampContent, [](Label& l) { l.supportMarkup = false; }, false},
        {"line limit", Label::Overflow::ClampContent, [](Label& l) { l.maxLines = 1; }, false},
        {"font size", Label::Overflow::ClampContent, [](Label& l) { l.fontSize = 20; }, false},
        {"bold", Label::Overflow::ClampContent, [](Label& l) { l.bold = true; }, false},
        {"italic", Label::Overflow::ClampContent, [](Label& l) { l.italic = true; }, false},
        {"horizontal alignment", Label::Overflow::ClampContent,
         [](Label& l) { l.horizontal = render::HorizontalAlignment::Left; }, false},
        {"vertical alignment", Label::Overflow::ClampContent,
         [](Label& l) { l.vertical = render::VerticalAlignment::Top; }, false},
        {"outline", Label::Overflow::ClampContent, [](Label& l) { l.outlineWidth = 2; }, false},
        {"outline colour", Label::Overflow::ClampContent, [](Label& l) { l.outlineColor = {1.0f, 1.0f, 1.0f, 1.0f}; },
         false},
        {"outline offset", Label::Overflow::ClampContent, [](Label& l) { l.outlineOffset = {1.0f, -1.0f}; }, false},
        {"gradient", Label::Overflow::ClampContent,
         [](Label& l) { l.gradientBottom = engine::Color{0.0f, 0.0f, 1.0f, 1.0f}; }, false},
        {"colour set to the same value", Label::Overflow::ClampContent, [](Label& l) { l.color = l.color; }, true},
        {"text set to the same text", Label::Overflow::ClampContent, [](Label& l) { l.text = std::string(l.text); },
         true},
        {"text parsed again without a fit", Label::Overflow::ClampContent,
         [](Label& l) {
             l.text = "Goblin";
             // Brings the runs up to date without a fit. The label must not take fresh runs as a
             // sign that its fit is fresh as well.
             l.Runs();
         },
         false},
        {"rule", Label::Overflow::ClampContent, [](Label& l) { l.overflow = Label::Overflow::ResizeFreely; }, false},
        {"box of a shrinking label", Label::Overflow::ShrinkContent, [](Label& l) { l.width = 90.0f; }, false},
        {"box of a clamped label", Label::Overflow::ClampContent, [](Label& l) { l.width = 90.0f; }, true},
        {"width of a freely resized label", Label::Overflow::ResizeFreely, [](Label& l) { l.width = 90.0f; }, false},
        {"height of a label resized in height", Label::Overflow::ResizeHeight, [](Label& l) { l.height = 5.0f; },
         false},
        {"width of a label resized in height", Label::Overflow::ResizeHeight, [](Label& l) { l.width = 90.0f; },
         true},
    };
    for (const Case& test : cases) {
        // A new label for each row, as the first check needs one that was never fitted.
        Label& label = AddShown<Label>(test.what, {0, 0}, {60, 20});
        // Has markup in it, so switching the markup off really alters the runs.
        label.text = "[b]Goblin[/b] Warlord";
        label.fontSize = 32;
        label.overflow = test.overflow;
        EXPECT_FALSE(label.FitIsCurrent()) << test.what << ": never fitted";
        label.Fit(metrics);
        EXPECT_TRUE(label.FitIsCurrent()) << test.what << ": just fitted";
        test.change(label);
        // Asks before fitting again, since the fit below makes the label current whatever the
        // answer was.
        EXPECT_EQ(label.FitIsCurrent(), test.current) << test.what;
        label.Fit(metrics);
        EXPECT_TRUE(label.FitIsCurrent()) << test.what << ": fitted again";
    }
}

// A laid-out label whose box is moved by hand is fitted again at the next
// layout, as is one whose text changed.
TEST_F(WidgetTest, LayingOutAgainFitsTheLabelsChangedSinceTheLastLayout) {
    auto fonts = render::FontMetrics::Open();
    ASSERT_TRUE(fonts.Ok()) << fonts.ErrorMessage();
    const render::FontMetrics& metrics = *fonts.Value();
    Label& resized = AddShown<Label>("Name", {0, 0}, {60, 20});
    Label& retitled = AddShown<Label>("Title", {0, 100}, {60, 20});
    for (Label* label : {&resized, &retitled}) {
        label->text = "Goblin Warlord";
        label->overflow = Label::Overflow::ResizeFreely;
    }
    // With metrics given, the pass can measure text, and LayOut fits labels without drawing. The
    // same pass runs twice, because what it keeps between the two is what is tested.
    UiDrawPass pass(&metrics);
    pass.LayOut(ui.scene);
    // Two ways to make a fit stale: one label's box is moved though its rule owns it, and the
    // other gets a new text.
    resized.width = 5.0f;
    retitled.text = "Goblin";
    pass.LayOut(ui.scene);
    EXPECT_EQ((engine::Vector2{resized.width, resized.height}), resized.PrintedSize(metrics));
    EXPECT_EQ((engine::Vector2{retitled.width, retitled.height}), retitled.PrintedSize(metrics));
}

// A layout keeps its list of the scene's labels between frames: a label made
// after it is fitted by the next one, and one freed since is not visited.
TEST_F(WidgetTest, LayingOutAgainSeesTheLabelsMadeAndFreedSinceTheLastLayout) {
    auto fonts = render::FontMetrics::Open();
    ASSERT_TRUE(fonts.Ok()) << fonts.ErrorMessage();
    const render::FontMetrics& metrics = *fonts.Value();
    UiDrawPass pass(&metrics);
    Label& gone = AddShown<Label>("Gone", {0, 0}, {60, 20});
    // Lets the pass take the first label into its list before that label is freed.
    pass.LayOut(ui.scene);
    SceneObject::Destroy(gone.Owner());
    // Destroying marks the object and the flush frees it at once, so the next layout meets a list
    // with a freed label. The reference must not be used after this line.
    ui.scene.FlushDestroyed();
    Label& late = AddShown<Label>("Late", {0, 100}, {60, 20});
    late.text = "Goblin Warlord";
    late.overflow = Label::Overflow::ResizeFreely;
    // The new label may even lie where the old one did, so the pass cannot tell them apart by
    // address alone.
    pass.LayOut(ui.scene);
    EXPECT_EQ((engine::Vector2{late.width, late.height}), late.PrintedSize(metrics));
}

// A layout keeps the labels that are active and enabled between frames: a
// label that starts being so, however, is fitted by the next one, and one
// that stops being so is no longer fitted.
TEST_F(WidgetTest, LayingOutAgainFollowsTheLabelsThatStartedOrStoppedShowing) {
    auto fonts = render::FontMetrics::Open();
    ASSERT_TRUE(fonts.Ok()) << fonts.ErrorMessage();
    const render::FontMetrics& metrics = *fonts.Value();
    // The label is made under an active parent; another object is inactive.
    using Step = std::function<void(Label&, SceneObject& parent, SceneObject& inactive)>;
    const Step nothing = [](Label&, SceneObject&, SceneObject&) {};
    // Each case sets the label up, lays out, makes one change and lays out again. The change comes
    // on the label, on its object, on the parent, or by moving it to another parent, as any of
    // these can decide whether it shows.
    const struct {
        const char* what;
        Step before;  // before the first layout
        Step change;  // between the layouts
        bool showsAfter;
    } cases[] = {
        {"enabled", [](Label& label, SceneObject&, SceneObject&) { label.SetEnabled(false); },
         [](Label& label, SceneObject&, SceneObject&) { label.SetEnabled(true); }, true},
        {"disabled", nothing, [](Label& label, SceneObject&, SceneObject&) { label.SetEnabled(false); }, false},
        {"its object activated", [](Label& label, SceneObject&, SceneObject&) { label.Owner().SetActive(false); },
         [](Label& label, SceneObject&, SceneObject&) { label.Owner().SetActive(true); }, true},
        {"its object deactivated", nothing,
         [](Label& label, SceneObject&, SceneObject&) { label.Owner().SetActive(false); }, false},
        {"its parent activated", [](Label&, SceneObject& parent, SceneObject&) { parent.SetActive(false); },
         [](Label&, SceneObject& parent, SceneObject&) { parent.SetActive(true); }, true},
        {"its parent deactivated", nothing, [](Label&, SceneObject& parent, SceneObject&) { parent.SetActive(false); },
         false},
        {"moved under an inactive object", nothing,
         [](Label& label, SceneObject&, SceneObject& inactive) { label.Owner().SetParent(&inactive); }, false},
        {"moved out from under an inactive object",
         [](Label& label, SceneObject&, SceneObject& inactive) { label.Owner().SetParent(&inactive); },
         [](Label& label, SceneObject& parent, SceneObject&) { label.Owner().SetParent(&parent); }, true},
    };
    for (const auto& test : cases) {
        SceneObject& parent = ui.scene.CreateObject("Parent", &ui.Root());
        SceneObject& inactive = ui.scene.CreateObject("Inactive", &ui.Root());
        inactive.SetActive(false);
        Label& label = AddShown<Label>(test.what, {0, 0}, {60, 20}, 0, &parent);
        label.text = "Goblin Warlord";
        label.overflow = Label::Overflow::ResizeFreely;
        test.before(label, parent, inactive);
        // A pass of its own for each case, used for both layouts, so that it has kept its list
        // from the first when the change comes.
        UiDrawPass pass(&metrics);
        pass.LayOut(ui.scene);
        // Unfitted by hand, so the second layout shows whether it fits.
        label.width = 60.0f;
        label.height = 20.0f;
        test.change(label, parent, inactive);
        pass.LayOut(ui.scene);
        // A label that shows has the size of its print. One that does not must still have the 60
        // by 20 set by hand, which the text does not measure.
        const engine::Vector2 expected = test.showsAfter ? label.PrintedSize(metrics) : engine::Vector2{60, 20};
        EXPECT_EQ((engine::Vector2{label.width, label.height}), expected) << test.what;
        SceneObject::Destroy(parent);
        // Destroyed on its own, since in one of the cases the label ends up under this object and
        // not under the parent.
        SceneObject::Destroy(inactive);
        ui.scene.FlushDestroyed();
    }
}

// A frame nobody sees still fits the text of the labels it would draw, as
// the interface reads their boxes; a label that does not show is left alone.
TEST_F(WidgetTest, AFrameLaidOutWithoutDrawingFitsTheLabelsItWouldDraw) {
    auto fonts = render::FontMetrics::Open();
    ASSERT_TRUE(fonts.Ok()) << fonts.ErrorMessage();
    const render::FontMetrics& metrics = *fonts.Value();
    Label& shown = AddShown<Label>("Name", {0, 0}, {60, 20});
    Label& faded = AddShown<Label>("Hint", {0, 100}, {60, 20});
    for (Label* label : {&shown, &faded}) {
        label->text = "Goblin Warlord";
        label->overflow = Label::Overflow::ResizeFreely;
    }
    // Active and enabled but fully faded, so it would not be drawn and the layout skips it too.
    faded.alpha = 0.0f;

    UiDrawPass(&metrics).LayOut(ui.scene);
    // The rule is to resize freely, so a label that was fitted has the very size of its text.
    EXPECT_EQ((engine::Vector2{shown.width, shown.height}), shown.PrintedSize(metrics));
    EXPECT_EQ((engine::Vector2{faded.width, faded.height}), (engine::Vector2{60, 20}));
}

// A layout fits the labels of the layers the interface cameras draw as they
// are at that layout: a camera, its interface part or its layer switched off
// since the last layout stops the fitting, and a camera that has gained an
// interface part since starts it; a camera without one draws nothing.
TEST_F(WidgetTest, LayingOutAgainFollowsTheInterfaceCamerasAsTheyAreNow) {
    auto fonts = render::FontMetrics::Open();
    ASSERT_TRUE(fonts.Ok()) << fonts.ErrorMessage();
    const render::FontMetrics& metrics = *fonts.Value();
    // `other` is a second camera drawing the label's layer, with no interface part.
    using Step = std::function<void(UiTestScene&, SceneObject& other)>;
    // For the cases where one of the two steps is left out.
    const Step nothing = [](UiTestScene&, SceneObject&) {};
    const Step interfacePartOff = [](UiTestScene& s, SceneObject&) {
        s.Root().GetComponent<UiCamera>()->SetEnabled(false);
    };
    const Step cameraOff = [](UiTestScene& s, SceneObject&) {
        s.Root().GetComponent<engine::Camera>()->SetEnabled(false);
    };
    // A label is fitted only when a camera that is on, has an enabled interface part and draws the
    // label's layer is there at that layout. Each row takes one of these away or gives it back.
    const struct {
        const char* what;
        Step before;  // before the first layout
        Step change;  // between the layouts
        bool fittedAfter;
    } cases[] = {
        {"nothing", nothing, nothing, true},
        {"the camera disabled", nothing, cameraOff, false},
        {"the camera enabled", cameraOff,
         [](UiTestScene& s, SceneObject&) { s.Root().GetComponent<engine::Camera>()->SetEnabled(true); }, true},
        {"its interface part disabled", nothing, interfacePartOff, false},
        {"its layer no longer drawn", nothing,
         [](UiTestScene& s, SceneObject&) { s.Root().GetComponent<engine::Camera>()->cullingMask = 0; }, false},
        {"another camera without an interface part", interfacePartOff, nothing, false},
        {"an interface part added to another camera", interfacePartOff,
         [](UiTestScene&, SceneObject& other) { other.AddComponent<UiCamera>(); }, true},
    };
    for (const auto& test : cases) {
        UiTestScene scene;
        SceneObject& other = scene.scene.CreateObject("Other");
        // The same mask as the interface camera, so in the last rows this camera lacks nothing but
        // the interface part.
        other.AddComponent<engine::Camera>().cullingMask = scene.Root().GetComponent<engine::Camera>()->cullingMask;
        SceneObject& object = scene.scene.CreateObject(test.what, &scene.Root());
        object.SetLayer(scene.Root().Layer());
        Label& label = object.AddComponent<Label>();
        label.text = "Goblin Warlord";
        label.overflow = Label::Overflow::ResizeFreely;
        test.before(scene, other);
        UiDrawPass pass(&metrics);
        // Fills whatever the pass keeps about cameras and labels, so the second layout has
        // something that could be out of date.
        pass.LayOut(scene.scene);
        // Unfitted by hand, so the second layout shows whether it fits.
        label.width = 60.0f;
        label.height = 20.0f;
        test.change(scene, other);
        pass.LayOut(scene.scene);
        const engine::Vector2 expected = test.fittedAfter ? label.PrintedSize(metrics) : engine::Vector2{60, 20};
        EXPECT_EQ((engine::Vector2{label.width, label.height}), expected) << test.what;
    }
}

TEST_F(WidgetTest, ProgressBarsClampAndShowTheValueOnTheForeground) {
    Sprite& fill = AddShown<Sprite>("Fill", {0, 0}, {200, 20});
    fill.atlas = TestAtlas();
    fill.spriteName = "bar";
    fill.type = Sprite::Type::Filled;
    Widget& plain = *AddWidget("Plain", {0, 0}, {200, 20}).GetComponent<Widget>();
    SceneObject& barObject = ui.scene.CreateObject("HpBar", &ui.Root());
    auto& filled = barObject.AddComponent<ProgressBar>();
    filled.foreground = fill.Owner().Handle();
    // The second bar has a plain widget as its foreground. There is no fill amount to set on it,
    // so the value is shown by its width.
    auto& sized = ui.scene.CreateObject("Other", &ui.Root()).AddComponent<ProgressBar>();
    sized.foreground = plain.Owner().Handle();
    std::vector<float> changes;
    filled.onChange.Add([&](float value) { changes.push_back(value); });

    // The rows run in order on the same bars. Values outside 0 to 1 are brought to the nearer end,
    // and one that is not a number becomes 0, so it never reaches the sprite or the width.
    const struct {
        float set;
        float value;
    } cases[] = {{0.25f, 0.25f}, {-3.0f, 0.0f}, {7.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto& c : cases) {
        filled.SetValue(c.set);
        sized.SetValue(c.set);
        EXPECT_EQ(filled.Value(), c.value) << c.set;
        EXPECT_EQ(fill.fillAmount, c.value) << c.set;
        // The share is taken of the full width of 200, not of the width just shown: after 0 the
        // value 1 gives 200 again, which a product with the current width could not.
        EXPECT_EQ(plain.width, 200.0f * c.value) << c.set;
    }
    // Listeners get the value after clamping. The four values differ from one to the next, so each
    // setting is told.
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.0f, 1.0f, 0.0f}));
}

// The value shows on the foreground as it is when set: a filled sprite that
// joined it, or another foreground.
TEST_F(WidgetTest, ProgressBarsShowTheValueOnTheForegroundAsItIsNow) {
    SceneObject& bare = ui.scene.CreateObject("Bare", &ui.Root());
    auto& bar = ui.scene.CreateObject("HpBar", &ui.Root()).AddComponent<ProgressBar>();
    bar.foreground = bare.Handle();
    // The foreground is an object with no widget on it, so there is nothing to show the value on,
    // and setting it must do no harm.
    bar.SetValue(0.5f);
    Sprite& fill = bare.AddComponent<Sprite>();
    fill.type = Sprite::Type::Filled;
    // The sprite was added after the bar had already looked at this object. The bar has to look
    // again at each setting and not keep what it found first.
    bar.SetValue(0.25f);
    EXPECT_EQ(fill.fillAmount, 0.25f) << "a filled sprite that joined the foreground";

    Widget& plain = *AddWidget("Plain", {0, 0}, {200, 20}).GetComponent<Widget>();
    bar.foreground = plain.Owner().Handle();
    // The foreground was changed by writing the field, and the next setting goes to the new one:
    // 0.75 of 200 is 150.
    bar.SetValue(0.75f);
    EXPECT_EQ(plain.width, 150.0f) << "another foreground";
    // It keeps the value it showed last, as the bar no longer writes to it.
    EXPECT_EQ(fill.fillAmount, 0.25f) << "the old foreground";
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::ui
