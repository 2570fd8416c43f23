#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/render/headless/RecordingRenderDevice.h"
#include "platform/ui/DevGui.h"
#include "platform/ui/SceneScriptScreen.h"
#include "support/core/LogCapture.h"

namespace GAME_FILE_LOCAL {

using platform::engine::Touch;
using platform::engine::TouchPhase;
using platform::engine::Vector2;

// Two buttons side by side and a label; counts each button's clicks.
struct TwoButtons final : platform::ui::DevGuiBehaviour {
    void OnDevGui(platform::ui::DevGui& gui) override {
        gui.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
        if (gui.Button({0, 0, 100, 50}, "Left")) ++left;
        if (gui.Button({100, 0, 100, 50}, "Right")) ++right;
        gui.Label({0, 60, 200, 20}, "clicks " + std::to_string(left + right));
    }
    int left = 0;
    int right = 0;
};

struct Throws final : platform::ui::DevGuiBehaviour {
    void OnDevGui(platform::ui::DevGui&) override { throw std::runtime_error("broken control"); }
};

class DevGuiPass : public testing::Test {
protected:
    void Pass(std::vector<Touch> touches) { gui.RunPass(scene, touches, 1280.0f, 720.0f); }
    // A touch that goes down at one point and is let go at another, over two passes.
    void Tap(Vector2 down, Vector2 up) {
        Pass({Touch{0, down, {}, TouchPhase::Began}});
        Pass({Touch{0, up, {}, TouchPhase::Ended}});
    }

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    TwoButtons& buttons = scene.CreateObject("Gui").AddComponent<TwoButtons>();
    platform::ui::DevGui gui;
};

// A button is clicked when a touch that went down on it is let go on it;
// a touch that slides off, or onto it, clicks nothing.
TEST_F(DevGuiPass, AButtonClicksWhenATouchGoesDownAndUpOnIt) {
    struct Case {
        const char* name;
        Vector2 down;
        Vector2 up;
        int left;
        int right;
    };
    const Case cases[] = {
        {"down and up on the left button", {10, 10}, {90, 40}, 1, 0},
        {"down and up on the right button", {150, 10}, {150, 10}, 0, 1},
        {"slides from one button to the other", {10, 10}, {150, 10}, 0, 0},
        {"let go off every button", {10, 10}, {10, 300}, 0, 0},
        {"down outside, up on a button", {10, 300}, {10, 10}, 0, 0},
    };
    for (const Case& c : cases) {
        buttons.left = buttons.right = 0;
        Tap(c.down, c.up);
        EXPECT_EQ(buttons.left, c.left) << c.name;
        EXPECT_EQ(buttons.right, c.right) << c.name;
    }
}

// Each pass holds what was drawn in it, with the content colour set; an
// inactive behaviour draws nothing, and one that throws is logged while the
// others still draw.
TEST_F(DevGuiPass, EachPassHoldsWhatTheActiveBehavioursDrew) {
    Pass({});
    ASSERT_EQ(gui.Elements().size(), 3u);
    EXPECT_EQ(gui.Elements()[0].text, "Left");
    EXPECT_EQ(gui.Elements()[0].color, (platform::engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(gui.Elements()[2].kind, platform::ui::DevGui::Element::Kind::Label);
    EXPECT_EQ(gui.ScreenHeight(), 720.0f);

    Tap({10, 10}, {10, 10});
    EXPECT_NE(gui.Find("clicks 1"), nullptr);
    EXPECT_EQ(gui.Find("clicks 0"), nullptr);

    buttons.Owner().SetActive(false);
    test_support::LogCapture log;
    scene.CreateObject("Broken").AddComponent<Throws>();
    Pass({});
    EXPECT_TRUE(gui.Elements().empty());
    EXPECT_TRUE(log.HasError("A developer control failed: broken control"));
}

// With every behaviour gone a pass still forgets the last one's elements and
// takes its touches; a behaviour made later is asked again.
TEST_F(DevGuiPass, APassWithoutBehavioursStillBeginsAndALaterBehaviourIsAsked) {
    Pass({});
    ASSERT_EQ(gui.Elements().size(), 3u);
    platform::engine::SceneObject::Destroy(buttons.Owner());
    scene.FlushDestroyed();
    Pass({Touch{0, {10, 10}, {}, TouchPhase::Began}});
    EXPECT_TRUE(gui.Elements().empty());

    TwoButtons& again = scene.CreateObject("Again").AddComponent<TwoButtons>();
    Pass({Touch{0, {10, 10}, {}, TouchPhase::Ended}});
    EXPECT_EQ(gui.Elements().size(), 3u);
    EXPECT_EQ(again.left, 1) << "the touch that went down with no behaviour about was lost";
}

// A script finds an element by "DevGui/<text>" at its rectangle's middle,
// reads its text, and taps a button there; the frame draws the last pass's
// elements over everything else.
TEST_F(DevGuiPass, ScriptsFindTheElementsAndFramesDrawThem) {
    Pass({});
    const platform::ui::SceneScriptScreen screen{scene, nullptr, &gui};
    EXPECT_EQ(screen.Locate("DevGui/Right"), (Vector2{150, 25}));
    EXPECT_EQ(screen.TextAt("DevGui/clicks 0"), "clicks 0");
    EXPECT_EQ(screen.Locate("DevGui/Nothing"), std::nullopt);
    EXPECT_EQ(screen.Locate("Right"), std::nullopt);
    EXPECT_EQ(screen.Describe("DevGui/Left"), "a developer control there showing 'Left'");

    const Vector2 at = *screen.Locate("DevGui/Right");
    Tap(at, at);
    EXPECT_EQ(buttons.right, 1);

    platform::render::RecordingRenderDevice device(1280, 720);
    device.BeginFrame({});
    gui.Draw(device);
    device.EndFrame();
    const auto* text = device.FindText("Left");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->rect, (platform::engine::Rect{0, 0, 100, 50}));
    EXPECT_NE(device.FindText("clicks 1"), nullptr);
}

}  // namespace GAME_FILE_LOCAL
