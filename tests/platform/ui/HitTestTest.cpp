/*
 * Checks which object a touch reaches in a built scene, and whether the gesture then counts as a
 * click or a drag. Each test builds its own UiTestScene, adds buttons, and sends touches straight
 * into the scene's event system or through a TestDriver that finds objects by path. Handlers
 * record what arrives, and the expectations compare those records. Two tables hold the variations,
 * one of scene arrangements and one of finger movements. World (0, 0) is the middle of an 800 by
 * 600 screen, so a touch at (400, 300) lands on a button placed at the origin.
 */
#include "platform/ui/UiEventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "platform/engine/Camera.h"
#include "platform/engine/scene/Layers.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/Widget.h"
#include "support/platform/ui/UiTestScene.h"

namespace platform::ui {
namespace GAME_FILE_LOCAL {

using engine::SceneObject;
using test_support::UiTestScene;

// What happens to a tap on "UI/Target", a 100x60 button at (0, 0), after
// the case has changed the scene around it.
struct HitCase {
    const char* what;
    // Runs once the target and its click counter exist, so a case can change the target itself or
    // add rivals around it.
    std::function<void(UiTestScene&, SceneObject& target)> arrange;
    // Compared with what Tap returns. It is kept apart from the click count because a disabled
    // button still receives the touch, giving true with 0 clicks.
    bool reachesTarget;
    int targetClicks;
};

// The target spans x -50 to 50 and y -30 to 30, and the tap lands on its middle. AddButton takes a
// middle, a size and a depth, so the 200 by 200 cover at (10, 0) spans x -90 to 110 and lies over
// that point. Together the cases fix the precedence: camera first, then panel depth, then widget
// depth, and at equal depth the object made later.
const HitCase kHitCases[] = {
    {"alone it is hit", [](UiTestScene&, SceneObject&) {}, true, 1},
    {"covered by a deeper widget", [](UiTestScene& ui, SceneObject&) { ui.AddButton("Cover", {10, 0}, {200, 200}, 5); },
     false, 0},
    {"over a shallower widget made later",
     [](UiTestScene& ui, SceneObject&) { ui.AddButton("Below", {0, 0}, {200, 200}, -1); }, true, 1},
    {"same depth, the later made is on top",
     [](UiTestScene& ui, SceneObject&) { ui.AddButton("Later", {0, 0}, {200, 200}, 0); }, false, 0},
    {"covered by a deeper panel whatever the widget depths",
     [](UiTestScene& ui, SceneObject& target) {
         // Among widgets alone, 50 would beat the blocker's 0. The blocker wins because its panel
         // has depth 2.
         target.GetComponent<Widget>()->depth = 50;
         SceneObject& popup = ui.scene.CreateObject("Popup", &ui.Root());
         // The popup joins the root's layer so that the same camera draws it; a cover on a layer
         // no camera draws would block nothing.
         popup.SetLayer(ui.Root().Layer());
         popup.AddComponent<Panel>().depth = 2;
         ui.AddButton("Blocker", {0, 0}, {800, 600}, 0, &popup);
     },
     false, 0},
    {"a deeper panel of its own lifts it over",
     [](UiTestScene& ui, SceneObject& target) {
         // The target's own panel of depth 3 settles the contest before the cover's widget depth
         // of 40 is considered.
         target.AddComponent<Panel>().depth = 3;
         ui.AddButton("Cover", {0, 0}, {200, 200}, 40);
     },
     true, 1},
    {"a cover that is inactive does not block",
     [](UiTestScene& ui, SceneObject&) { ui.AddButton("Cover", {0, 0}, {200, 200}, 5).SetActive(false); }, true, 1},
    {"a cover whose touch area is disabled does not block",
     [](UiTestScene& ui, SceneObject&) {
         // Only the touch area is switched off; the cover's object stays active, which makes this
         // a separate condition from the inactive cover above.
         ui.AddButton("Cover", {0, 0}, {200, 200}, 5).GetComponent<TouchArea>()->SetEnabled(false);
     },
     true, 1},
    {"its own touch area disabled", [](UiTestScene&, SceneObject& target) {
         target.GetComponent<TouchArea>()->SetEnabled(false);
     },
     false, 0},
    {"a disabled button is pressed but not clicked",
     [](UiTestScene&, SceneObject& target) { target.GetComponent<Button>()->SetIsEnabled(false); }, true, 0},
    {"a cover on a layer no camera draws does not block",
     [](UiTestScene& ui, SceneObject&) {
         ui.AddButton("Ghostly", {0, 0}, {200, 200}, 5).SetLayer(engine::Layers::NameToLayer("Ghost"));
     },
     true, 1},
    {"a cover under a higher camera blocks whatever its depth",
     [](UiTestScene& ui, SceneObject&) {
         // Parenting the cover to the object that owns the UI2 camera puts it in that camera's
         // part of the interface, where even depth -10 wins over the target's 0.
         SceneObject& popupRoot = ui.Camera("UI2").Owner();
         ui.AddButton("PopupCover", {0, 0}, {200, 200}, -10, &popupRoot);
     },
     false, 0},
    {"a cover under a lower camera does not block",
     [](UiTestScene& ui, SceneObject&) {
         // The mirror of the case before: depth 90 loses because the camera order is settled
         // before depths are compared.
         SceneObject& backRoot = ui.Camera("UI0").Owner();
         ui.AddButton("BackCover", {0, 0}, {200, 200}, 90, &backRoot);
     },
     true, 1},
    {"a sphere area misses beyond its radius",
     [](UiTestScene& ui, SceneObject&) {
         SceneObject& cover = ui.AddButton("Round", {0, 60}, {100, 100}, 5);
         cover.GetComponent<TouchArea>()->shape = TouchArea::Shape::Sphere;  // reaches down to y = 10
     },
     true, 1},
    {"clipped away by its panel's soft clip",
     [](UiTestScene&, SceneObject& target) {
         auto& panel = target.AddComponent<Panel>();
         panel.clipping = Panel::Clipping::SoftClip;
         // The region covers x 60 to 160, while the target ends at x 50, so the tap at x 0 falls
         // outside it.
         panel.clipRegion = {60, -30, 100, 60};  // right of the target
     },
     false, 0},
    {"inside its panel's soft clip",
     [](UiTestScene&, SceneObject& target) {
         auto& panel = target.AddComponent<Panel>();
         panel.clipping = Panel::Clipping::SoftClip;
         // The region runs from -20 to 20 on both axes. It cuts the target's edges but keeps the
         // middle, where the tap lands.
         panel.clipRegion = {-20, -20, 40, 40};
     },
     true, 1},
    {"a panel that does not clip keeps all of it",
     [](UiTestScene&, SceneObject& target) { target.AddComponent<Panel>().clipRegion = {60, -30, 100, 60}; }, true, 1},
};

TEST(HitTestTest, ATapReachesTheTopmostEnabledActiveAreaOfTheHighestCamera) {
    for (const HitCase& c : kHitCases) {
        // A new scene for each case keeps one arrangement's covers and panels out of the next.
        UiTestScene ui;
        SceneObject& target = ui.AddButton("Target", {0, 0}, {100, 60});
        int clicks = 0;
        target.GetComponent<Button>()->onClick.Add([&] { ++clicks; });
        c.arrange(ui, target);
        TestDriver driver(ui.scene, ui.events);
        EXPECT_EQ(driver.Tap("UI/Target"), c.reachesTarget) << c.what;
        EXPECT_EQ(clicks, c.targetClicks) << c.what;
    }
}

// The button itself is never switched off; an inactive parent is enough. Tap returns false instead
// of throwing because the path still names an object, unlike a path that names nothing. LastHit is
// null since no earlier touch reached anything in this scene.
TEST(HitTestTest, AnInactiveObjectCannotBeFoundByATouch) {
    UiTestScene ui;
    SceneObject& parent = ui.scene.CreateObject("Pad", &ui.Root());
    parent.SetLayer(ui.Root().Layer());
    ui.AddButton("Attack", {0, 0}, {100, 100}, 0, &parent);
    parent.SetActive(false);
    TestDriver driver(ui.scene, ui.events);
    EXPECT_FALSE(driver.Tap("UI/Pad/Attack"));
    EXPECT_EQ(ui.events.LastHit(), nullptr);
    EXPECT_FALSE(driver.IsShown("UI/Pad/Attack"));
}

// An area told to follow its widget takes the widget's rectangle every tick,
// and keeps the last one it took once told to stop.
TEST(HitTestTest, AnAreaFollowsItsWidgetEachTickOnlyWhileToldTo) {
    UiTestScene ui;
    SceneObject& button = ui.AddButton("Grow", {0, 0}, {100, 60}, 0);
    TouchArea& area = *button.GetComponent<TouchArea>();
    Widget& widget = *button.GetComponent<Widget>();
    // Runs both update phases, so the expectations hold whichever of them copies the widget's
    // size.
    const auto tick = [&] {
        ui.scene.Update(0.02f);
        ui.scene.LateUpdate(0.02f);
    };
    tick();
    area.SetResizeToWidget(true);
    widget.width = 140;
    tick();
    EXPECT_EQ(area.size, (engine::Vector2{140, 60})) << "following";
    widget.height = 90;
    tick();
    EXPECT_EQ(area.size, (engine::Vector2{140, 90})) << "following on the next tick too";
    area.SetResizeToWidget(false);
    widget.width = 30;
    tick();
    EXPECT_EQ(area.size, (engine::Vector2{140, 90})) << "told to stop";
    // The width of 30 was set while the area was not following. Getting (30, 90) on the next tick
    // shows that it reads the widget's present size, not just changes made since following
    // resumed.
    area.SetResizeToWidget(true);
    tick();
    EXPECT_EQ(area.size, (engine::Vector2{30, 90})) << "following again";
}

// The button spans world x -400 to -300 and y 200 to 300, which is 0 to 100 on both screen axes.
// So (60, 60) hits it, while (60, 540), its mirror image from the bottom edge, would hit only if y
// were not flipped. ScreenPointOf gives the button's middle, (50, 50).
TEST(HitTestTest, ScreenPointsMapThroughTheCameraWithYDown) {
    UiTestScene ui;
    SceneObject& topLeft = ui.AddButton("TopLeft", {-350, 250}, {100, 100});
    EXPECT_EQ(ui.events.Raycast({60.0f, 60.0f}), topLeft.GetComponent<TouchArea>());
    EXPECT_EQ(ui.events.Raycast({60.0f, 540.0f}), nullptr);
    const auto point = ScreenPointOf(ui.scene, topLeft);
    ASSERT_TRUE(point.has_value());
    EXPECT_NEAR(point->x, 50.0f, 1e-3f);
    EXPECT_NEAR(point->y, 50.0f, 1e-3f);
}

// Press at the middle of a button, move by each step, then let go.
struct GestureCase {
    const char* what;
    // Each entry is a step from the previous place, not a position on the screen.
    std::vector<engine::Vector2> moves;
    bool clicked;
    bool dragged;
    engine::Vector2 dragTotal;
};

// A movement of 9 stays a click and one of 15 is a drag. In the third case the steps add up to 6,
// 12 and 20, and the expected total of 20 means that movement made before the threshold was passed
// is still delivered. In the fourth the net movement is 0, yet having once been a drag rules out
// the click.
const GestureCase kGestureCases[] = {
    {"no movement is a click", {}, true, false, {}},
    {"movement within the threshold is still a click", {{4, 0}, {3, 3}}, true, false, {}},
    {"past the threshold it is a drag", {{6, 0}, {6, 0}, {8, 0}}, false, true, {20, 0}},
    {"a drag back to the start is still no click", {{15, 0}, {-15, 0}}, false, true, {0, 0}},
    {"one move just under the threshold is a click", {{9, 0}}, true, false, {}},
};

TEST(ClickDragTest, ClicksUnlessDraggedAndDragsGoToThePressedObject) {
    for (const GestureCase& c : kGestureCases) {
        UiTestScene ui;
        SceneObject& button = ui.AddButton("Stick", {0, 0}, {100, 100});
        auto& listener = EventListener::Get(button);
        int clicks = 0;
        int starts = 0;
        int ends = 0;
        std::vector<bool> presses;
        engine::Vector2 dragged{};
        listener.onClick.Add([&] { ++clicks; });
        listener.onPress.Add([&](bool down) { presses.push_back(down); });
        listener.onDragStart.Add([&] { ++starts; });
        listener.onDrag.Add([&](engine::Vector2 delta) { dragged = dragged + delta; });
        listener.onDragEnd.Add([&] { ++ends; });

        engine::Vector2 at{400.0f, 300.0f};
        ui.events.ProcessTouch({0, at, {}, engine::TouchPhase::Began});
        for (const engine::Vector2 move : c.moves) {
            at = at + move;
            // The touch carries both its new position and the step that led there, so the two have
            // to be advanced together.
            ui.events.ProcessTouch({0, at, move, engine::TouchPhase::Moved});
        }
        ui.events.ProcessTouch({0, at, {}, engine::TouchPhase::Ended});
        EXPECT_EQ(clicks, c.clicked ? 1 : 0) << c.what;
        EXPECT_EQ(starts, c.dragged ? 1 : 0) << c.what;
        EXPECT_EQ(ends, c.dragged ? 1 : 0) << c.what;
        // Press and release are heard exactly once each, whether the gesture ends as a click or a
        // drag.
        EXPECT_EQ(presses, (std::vector<bool>{true, false})) << c.what;
        EXPECT_NEAR(dragged.x, c.dragTotal.x, 1e-4f) << c.what;
        EXPECT_NEAR(dragged.y, c.dragTotal.y, 1e-4f) << c.what;
    }
}

// The button covers only 380 to 420 across the screen, so both moves happen outside it and still
// reach it, adding up to (100, 50). The second half raises the threshold to 1000 so that a
// movement of 200 is no drag; the missing click then comes from the place of release alone.
TEST(ClickDragTest, ADragLeavingTheButtonKeepsGoingToItAndAReleaseElsewhereIsNoClick) {
    UiTestScene ui;
    SceneObject& button = ui.AddButton("Stick", {0, 0}, {40, 40});
    int clicks = 0;
    engine::Vector2 dragged{};
    auto& listener = EventListener::Get(button);
    listener.onClick.Add([&] { ++clicks; });
    listener.onDrag.Add([&](engine::Vector2 delta) { dragged = dragged + delta; });
    ui.events.ProcessTouch({0, {400, 300}, {}, engine::TouchPhase::Began});
    ui.events.ProcessTouch({0, {500, 300}, {100, 0}, engine::TouchPhase::Moved});
    ui.events.ProcessTouch({0, {500, 350}, {0, 50}, engine::TouchPhase::Moved});
    ui.events.ProcessTouch({0, {500, 350}, {}, engine::TouchPhase::Ended});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(dragged.x, 100.0f, 1e-4f);
    EXPECT_NEAR(dragged.y, 50.0f, 1e-4f);

    // Down on the button, up outside it without a drag: a press, no click.
    ui.events.dragThreshold = 1000.0f;
    ui.events.ProcessTouch({0, {400, 300}, {}, engine::TouchPhase::Began});
    ui.events.ProcessTouch({0, {600, 300}, {200, 0}, engine::TouchPhase::Ended});
    EXPECT_EQ(clicks, 0);
}

// All three handlers append to one list, so the comparison checks their order as well as their
// number.
TEST(ClickDragTest, GlobalHooksNameTheObjectTheTouchReached) {
    UiTestScene ui;
    SceneObject& button = ui.AddButton("Chest", {0, 0}, {100, 100});
    std::vector<std::string> seen;
    ui.events.onAnyPress.Add([&](SceneObject& object, bool down) { seen.push_back(object.Name() + (down ? " down" : " up")); });
    ui.events.onAnyClick.Add([&](SceneObject& object) { seen.push_back(object.Name() + " click"); });
    button.GetComponent<Button>()->onClick.Add([&] { seen.push_back("handler click"); });
    TestDriver driver(ui.scene, ui.events);
    EXPECT_TRUE(driver.Tap("UI/Chest"));
    // The hooks hear a touch before the object's own handlers.
    EXPECT_EQ(seen, (std::vector<std::string>{"Chest down", "Chest up", "Chest click", "handler click"}));
    EXPECT_EQ(ui.events.LastHit(), &button);
}

// The press changes both the scale and the widget's colour, and the release has to put both back.
// The restored scale is compared exactly with 1, so no drift is tolerated.
TEST(ClickDragTest, ButtonsShowThePressWhileHeld) {
    UiTestScene ui;
    SceneObject& object = ui.AddButton("Skill", {0, 0}, {100, 100});
    auto& button = *object.GetComponent<Button>();
    button.pressedScale = 1.2f;
    ui.events.ProcessTouch({0, {400, 300}, {}, engine::TouchPhase::Began});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.2f, 1e-6f);
    EXPECT_EQ(object.GetComponent<Widget>()->color, button.pressedColor);
    ui.events.ProcessTouch({0, {400, 300}, {}, engine::TouchPhase::Ended});
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(object.GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(object.GetComponent<Widget>()->color, button.normalColor);
}

// Both buttons share one click counter, which must stay at 0. They sit at world x -200 and 200,
// which is 200 and 600 on the screen, and are held by different touch ids so that the two gestures
// stay apart.
TEST(ClickDragTest, AButtonHiddenOrDestroyedWhileHeldGetsNoClick) {
    UiTestScene ui;
    SceneObject& hidden = ui.AddButton("Hidden", {-200, 0}, {100, 100});
    SceneObject& destroyed = ui.AddButton("Destroyed", {200, 0}, {100, 100});
    int clicks = 0;
    std::vector<bool> hiddenPresses;
    hidden.GetComponent<Button>()->onClick.Add([&] { ++clicks; });
    destroyed.GetComponent<Button>()->onClick.Add([&] { ++clicks; });
    EventListener::Get(hidden).onPress.Add([&](bool down) { hiddenPresses.push_back(down); });

    ui.events.ProcessTouch({0, {200, 300}, {}, engine::TouchPhase::Began});
    hidden.SetActive(false);
    ui.events.ProcessTouch({0, {200, 300}, {}, engine::TouchPhase::Ended});
    EXPECT_EQ(hiddenPresses, (std::vector<bool>{true, false}));  // it still hears the release

    ui.events.ProcessTouch({1, {600, 300}, {}, engine::TouchPhase::Began});
    SceneObject::Destroy(destroyed);
    // The move and the release arrive after Destroy but before FlushDestroyed, so the event system
    // has to cope with a held object in that state.
    ui.events.ProcessTouch({1, {600, 300}, {10, 0}, engine::TouchPhase::Moved});
    ui.events.ProcessTouch({1, {600, 300}, {}, engine::TouchPhase::Ended});
    ui.scene.FlushDestroyed();
    EXPECT_EQ(clicks, 0);
}

TEST(TestDriverTest, DragsShownStateAndTextsReadTheInterfaceAsAPlayerSeesIt) {
    UiTestScene ui;
    SceneObject& stick = ui.AddButton("Stick", {0, 0}, {100, 100});
    engine::Vector2 dragged{};
    int ticks = 0;
    EventListener::Get(stick).onDrag.Add([&](engine::Vector2 delta) { dragged = dragged + delta; });
    TestDriver driver(ui.scene, ui.events, [&] { ++ticks; });
    // Four steps split the movement into (10, -5) each. The callback given to the driver counts
    // the ticks it runs in between.
    EXPECT_TRUE(driver.Drag("UI/Stick", {40, -20}, 4));
    EXPECT_NEAR(dragged.x, 40.0f, 1e-4f);
    EXPECT_NEAR(dragged.y, -20.0f, 1e-4f);
    EXPECT_EQ(ticks, 5);  // one a step, and one before letting go

    EXPECT_TRUE(driver.IsShown("UI/Stick"));
    stick.GetComponent<Widget>()->alpha = 0.0f;
    EXPECT_FALSE(driver.IsShown("UI/Stick"));
    EXPECT_FALSE(driver.IsShown("UI/Nothing"));
    EXPECT_THROW(driver.Tap("UI/Nothing"), Error);
    EXPECT_THROW(driver.Text("UI/Stick"), Error);  // no label there
    // This object can be found by its path, so Tap throws here because of its layer and not
    // because of a missing name.
    SceneObject& unseen = ui.scene.CreateObject("Unseen");
    unseen.SetLayer(engine::Layers::NameToLayer("Ghost"));
    EXPECT_THROW(driver.Tap("Unseen"), Error);  // no interface camera draws it
    EXPECT_THROW(UiCamera::ForLayer(ui.scene, "Default", 800, 600), Error);
    EXPECT_EQ(&UiCamera::ForLayer(ui.scene, "UI", 800, 600), &ui.Camera("UI"));
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::ui
