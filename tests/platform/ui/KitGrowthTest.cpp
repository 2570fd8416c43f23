#include <gtest/gtest.h>

#include <limits>
#include <span>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/json/Json.h"
#include "platform/render/headless/RecordingRenderDevice.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiDrawPass.h"
#include "platform/ui/Widget.h"
#include "support/platform/ui/UiTestScene.h"

namespace platform::ui {
namespace GAME_FILE_LOCAL {

using engine::SceneObject;
using test_support::UiTestScene;

// A 300-unit track with a thumb covering a tenth of it: the thumb slides
// over 270 units.
struct Track {
    explicit Track(UiTestScene& ui) {
        SceneObject& object = ui.AddButton("Track", {0, 0}, {300, 20});
        bar = &object.AddComponent<ScrollBar>();
        SceneObject& thumbObject = ui.scene.CreateObject("Thumb", &object);
        thumbObject.SetLayer(object.Layer());
        thumb = &thumbObject.AddComponent<Widget>();
        bar->thumb = thumbObject.Handle();
        bar->barSize = 0.1f;
        bar->onChange.Add([this](float value) { changes.push_back(value); });
    }
    ScrollBar* bar = nullptr;
    Widget* thumb = nullptr;
    std::vector<float> changes;
};

TEST(ScrollBarTest, ValuesClampAndOnlyChangesAreRaised) {
    UiTestScene ui;
    Track track(ui);
    const struct {
        float set;
        float value;
        float thumbX;
    } cases[] = {{0.5f, 0.5f, 0.0f},   {0.5f, 0.5f, 0.0f},     {1.0f, 1.0f, 135.0f},
                 {7.0f, 1.0f, 135.0f}, {-2.0f, 0.0f, -135.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f, -135.0f}};
    for (const auto& c : cases) {
        track.bar->SetValue(c.set);
        EXPECT_EQ(track.bar->Value(), c.value) << c.set;
        EXPECT_NEAR(track.thumb->Owner().GetTransform().LocalPosition().x, c.thumbX, 1e-3f) << c.set;
        EXPECT_NEAR(track.thumb->width, 30.0f, 1e-4f);
    }
    // Setting the same value twice, or a clamped value it already has, raises nothing.
    EXPECT_EQ(track.changes, (std::vector<float>{0.5f, 1.0f, 0.0f}));
}

TEST(ScrollBarTest, DraggingMovesTheValueByTheShareOfTheThumbsRun) {
    UiTestScene ui;
    Track track(ui);
    ui.events.ProcessTouch({0, {400, 300}, {}, engine::TouchPhase::Began});
    ui.events.ProcessTouch({0, {535, 300}, {135, 0}, engine::TouchPhase::Moved});
    EXPECT_NEAR(track.bar->Value(), 0.5f, 1e-5f);
    ui.events.ProcessTouch({0, {935, 300}, {400, 0}, engine::TouchPhase::Moved});
    EXPECT_EQ(track.bar->Value(), 1.0f);
    ui.events.ProcessTouch({0, {935, 300}, {}, engine::TouchPhase::Ended});

    // A thumb as wide as the track leaves nothing to drag.
    track.bar->barSize = 1.0f;
    track.bar->OnUiDrag({-100, 0});
    EXPECT_EQ(track.bar->Value(), 1.0f);
}

// A vertical track runs from its top (0) to its bottom (1): the thumb takes
// its share of the height, and a drag upwards lowers the value.
TEST(ScrollBarTest, AVerticalTrackRunsFromTopToBottom) {
    UiTestScene ui;
    SceneObject& object = ui.AddButton("Column", {0, 0}, {20, 300});
    auto& bar = object.AddComponent<ScrollBar>();
    bar.direction = ScrollBar::Direction::Vertical;
    SceneObject& thumbObject = ui.scene.CreateObject("Thumb", &object);
    auto& thumb = thumbObject.AddComponent<Widget>();
    bar.thumb = thumbObject.Handle();
    bar.barSize = 0.1f;
    const struct {
        float set;
        float thumbY;
    } cases[] = {{0.0f, 135.0f}, {0.5f, 0.0f}, {1.0f, -135.0f}};
    for (const auto& c : cases) {
        bar.SetValue(c.set);
        EXPECT_NEAR(thumbObject.GetTransform().LocalPosition().y, c.thumbY, 1e-3f) << c.set;
        EXPECT_NEAR(thumbObject.GetTransform().LocalPosition().x, 0.0f, 1e-6f);
        EXPECT_NEAR(thumb.height, 30.0f, 1e-4f);
    }
    // Drags come in screen pixels, y down: the thumb follows the finger up.
    bar.OnUiDrag({0, -135});
    EXPECT_NEAR(bar.Value(), 0.5f, 1e-5f);
    bar.OnUiDrag({0, 67.5f});
    EXPECT_NEAR(bar.Value(), 0.75f, 1e-5f) << "and down";
    bar.OnUiDrag({500, 0});
    EXPECT_NEAR(bar.Value(), 0.75f, 1e-5f) << "a sideways drag moves nothing";
}

TEST(TweenFillTest, FillsTheSpriteWithinZeroAndOne) {
    UiTestScene ui;
    SceneObject& object = ui.scene.CreateObject("Save", &ui.Root());
    auto& sprite = object.AddComponent<Sprite>();
    auto& fill = object.AddComponent<tween::TweenFill>();
    fill.from = 0.0f;
    fill.to = 1.0f;
    fill.duration = 2.0f;
    fill.ResetToBeginning();
    EXPECT_EQ(sprite.fillAmount, 0.0f);
    fill.PlayForward();
    fill.Advance(0.5f);
    EXPECT_NEAR(sprite.fillAmount, 0.25f, 1e-5f);
    fill.Advance(5.0f);
    EXPECT_EQ(sprite.fillAmount, 1.0f);
    fill.to = 3.0f;  // an overshooting end still fills no more than all
    fill.Sample(1.0f, true);
    EXPECT_EQ(sprite.fillAmount, 1.0f);
}

TEST(SiblingIndexTest, ReadsAndMovesThePlaceAmongSiblings) {
    UiTestScene ui;
    SceneObject& parent = ui.scene.CreateObject("Parent", &ui.Root());
    SceneObject& a = ui.scene.CreateObject("A", &parent);
    SceneObject& b = ui.scene.CreateObject("B", &parent);
    SceneObject& c = ui.scene.CreateObject("C", &parent);
    EXPECT_EQ(a.GetSiblingIndex(), 0);
    EXPECT_EQ(c.GetSiblingIndex(), 2);
    c.SetSiblingIndex(0);
    EXPECT_EQ(c.GetSiblingIndex(), 0);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    EXPECT_EQ(b.GetSiblingIndex(), 2);
    a.SetSiblingIndex(99);  // clamped to the last place
    EXPECT_EQ(a.GetSiblingIndex(), 2);
    const int root = ui.Root().GetSiblingIndex();
    EXPECT_EQ(ui.scene.GetRoot(root), &ui.Root());
}

// The interface draws a camera's picture into the camera's viewport
// rectangle: a camera narrowed to the middle 90% of the width squeezes a
// full-width widget into it.
TEST(CameraViewportTest, TheInterfaceDrawsIntoTheCamerasRectangle) {
    UiTestScene ui;
    SceneObject& object = ui.scene.CreateObject("Strip", &ui.Root());
    object.SetLayer(ui.Root().Layer());
    auto& strip = object.AddComponent<Sprite>();
    strip.atlas = Atlas::FromJson("Strip", json::Parse(R"({"sprites": {"bar": {"size": [8, 8]}}})"), "test");
    strip.spriteName = "bar";
    strip.width = 800.0f;
    strip.height = 100.0f;
    auto drawn = [&] {
        render::RecordingRenderDevice device{UiTestScene::kWidth, UiTestScene::kHeight};
        device.BeginFrame({});
        UiDrawPass pass;
        pass.Draw(ui.scene, device);
        device.EndFrame();
        std::vector<render::DrawCommand> commands(device.Commands().begin(), device.Commands().end());
        return commands;
    };
    auto full = drawn();
    ASSERT_FALSE(full.empty());
    EXPECT_NEAR(full.back().rect.x, 0.0f, 1e-2f);
    EXPECT_NEAR(full.back().rect.width, 800.0f, 1e-2f);

    ui.Camera("UI").rect = {0.05f, 0.0f, 0.9f, 1.0f};
    auto narrowed = drawn();
    ASSERT_FALSE(narrowed.empty());
    EXPECT_NEAR(narrowed.back().rect.x, 40.0f, 1e-2f);
    EXPECT_NEAR(narrowed.back().rect.width, 720.0f, 1e-2f);
    EXPECT_NEAR(narrowed.back().rect.height, 100.0f, 1e-2f);
}

// Touches follow the narrowed picture: a small button 300 units right of the
// middle is drawn at x = 40 + 700 * 0.9 = 670 and is hit there, no longer at
// x = 700 where the full-width camera would draw it.
TEST(CameraViewportTest, TouchesFollowTheCamerasRectangle) {
    UiTestScene ui;
    SceneObject& button = ui.AddButton("Small", {300, 0}, {20, 20});
    int clicks = 0;
    EventListener::Get(button).onClick.Add([&] { ++clicks; });
    auto tap = [&](float x) {
        ui.events.ProcessTouch({0, {x, 300}, {}, engine::TouchPhase::Began});
        ui.events.ProcessTouch({0, {x, 300}, {}, engine::TouchPhase::Ended});
    };
    tap(700.0f);
    EXPECT_EQ(clicks, 1);
    ui.Camera("UI").rect = {0.05f, 0.0f, 0.9f, 1.0f};
    tap(700.0f);
    EXPECT_EQ(clicks, 1);
    tap(670.0f);
    EXPECT_EQ(clicks, 2);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::ui
