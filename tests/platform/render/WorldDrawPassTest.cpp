/*
 * Checks how a WorldDrawPass turns the shapes of a scene into device commands: which cameras and
 * shapes are drawn, in what order, where on the screen and in what colour. The fixture builds
 * cameras and labelled shapes, draws one frame into a recording device and reads the result back
 * through the labels. A shape's command comes directly before its label's, and the lookup helpers
 * depend on that. The final test covers shapes written in templates and the messages for bad
 * values.
 */
#include "platform/render/WorldDrawPass.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/render/RenderComponents.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/headless/RecordingRenderDevice.h"
#include "support/core/AllocationCounter.h"

namespace platform::render {
namespace GAME_FILE_LOCAL {

using Kind = DrawCommand::Kind;

constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr int kOverlayLayer = 5;

// A 960x540 device: an orthographic camera of size 5 maps a world unit to
// 54 pixels, the camera's position to the centre (480, 270).
class WorldDrawPassTest : public ::testing::Test {
protected:
    // The layers are a bit mask: bit n set means the camera sees objects on layer n. From the
    // default place at z = -10 the camera looks towards greater z, so a shape at z = 0 is 10 units
    // away.
    engine::Camera& AddCamera(const std::string& name, float depth, uint32_t layers, engine::Vector3 position = {0, 0, -10}) {
        engine::SceneObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(position);
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5.0f);
        camera.depth = depth;
        camera.cullingMask = layers;
        return camera;
    }

    // The name doubles as the label, which lets a test recognise the shape among the commands.
    // Names must therefore differ within a scene, or ShapeOf finds the first of them.
    ShapeRenderer& AddShape(const std::string& name, engine::Vector3 position, int sortingOrder = 0,
                            engine::SceneObject* parent = nullptr) {
        engine::SceneObject& object = scene.CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        auto& shape = object.AddComponent<ShapeRenderer>();
        shape.sortingOrder = sortingOrder;
        shape.label.text = name;
        return shape;
    }

    // The labels in the order drawn: each follows its shape.
    std::vector<std::string> DrawnLabels() const {
        std::vector<std::string> labels;
        for (const DrawCommand& command : device.Commands()) {
            if (command.kind == Kind::Text) labels.push_back(command.text);
        }
        return labels;
    }

    // Finds a label's text and returns the command just before it, which is its shape. The search
    // starts at 1 so that there is a command before the match.
    const DrawCommand& ShapeOf(const std::string& label) const {
        const auto commands = device.Commands();
        for (std::size_t i = 1; i < commands.size(); ++i) {
            if (commands[i].kind == Kind::Text && commands[i].text == label) return commands[i - 1];
        }
        ADD_FAILURE() << "no shape labelled " << label;
        return commands.front();
    }

    void Draw() { pass.Draw(scene, device); }

    engine::ComponentRegistry registry;
    engine::Scene scene{registry};
    RecordingRenderDevice device{960, 540};
    WorldDrawPass pass;
};

TEST_F(WorldDrawPassTest, CamerasDrawByDepthAndShapesByZThenSortingOrderThenCreation) {
    // The overlay camera is made first but has the greater depth.
    AddCamera("Overlay", 1.0f, 1u << kOverlayLayer);
    AddCamera("World", 0.0f, 1u << 0);
    // Shapes are made out of their drawing order on purpose, so creation order alone cannot give
    // the expected result.
    AddShape("front, order 2", {0, 0, 0}, 2);
    AddShape("front, order 0", {0, 0, 0}, 0);
    AddShape("front, order 0, made later", {0, 0, 0}, 0);
    // The highest sorting order of all, yet drawn first: the greater z decides before the sorting
    // order is looked at.
    AddShape("behind", {0, 0, 5}, 9);
    // Only the overlay camera's mask has bit 5, so the badge is drawn once, after everything the
    // world camera sees.
    AddShape("badge", {0, 0, 0}).Owner().SetLayer(kOverlayLayer);
    AddShape("switched off", {0, 0, 0}).SetEnabled(false);
    AddShape("hidden", {0, 0, 0}).Owner().SetActive(false);
    engine::SceneObject& folded = scene.CreateObject("Folded");
    AddShape("under a hidden parent", {0, 0, 0}, 0, &folded);
    // The shape below stays switched on itself; it must be left out because its parent is
    // inactive.
    folded.SetActive(false);

    Draw();
    EXPECT_EQ(DrawnLabels(), (std::vector<std::string>{"behind", "front, order 0", "front, order 0, made later",
                                                        "front, order 2", "badge"}));
    EXPECT_EQ(device.ClearColor(), WorldDrawPass::kBackground);
    // Both cameras draw within a single device frame, so the second does not clear away what the
    // first drew.
    EXPECT_EQ(device.FrameCount(), 1);
}

TEST_F(WorldDrawPassTest, ShapesLandWhereTheCameraSeesThemAtTheirSizeAndScale) {
    engine::Camera& camera = AddCamera("World", 0.0f, 0xFFFFFFFFu, {1, 0, -10});
    ShapeRenderer& box = AddShape("box", {2, 2, 0});
    box.size = {2.0f, 1.0f};
    box.color = kRed;
    ShapeRenderer& ball = AddShape("ball", {1, -1, 0});
    ball.shape = ShapeRenderer::Shape::Circle;
    ball.Owner().GetTransform().SetLocalScale({-3.0f, 3.0f, 1.0f});  // flipped: the same size

    Draw();
    const DrawCommand& drawnBox = ShapeOf("box");
    EXPECT_EQ(drawnBox.kind, Kind::FillRect);
    // The box lies one unit right of the camera and two above it, so its centre is at 480 + 54 =
    // 534 and 270 - 108 = 162, as screen y grows downwards. Its size of 2 by 1 units is 108 by 54
    // pixels, which puts the corner at 480, 135.
    EXPECT_EQ(drawnBox.rect, (engine::Rect{480.0f, 135.0f, 108.0f, 54.0f}));
    EXPECT_EQ(drawnBox.color, kRed);
    const DrawCommand& drawnBall = ShapeOf("ball");
    EXPECT_EQ(drawnBall.kind, Kind::FillCircle);
    // A scale of -3 counts as 3, so one unit becomes 162 pixels. The ball is level with the camera
    // in x and one unit below it: centre 480, 324, and corner 399, 243.
    EXPECT_EQ(drawnBall.rect, (engine::Rect{399.0f, 243.0f, 162.0f, 162.0f}));
    // The label is set in the shape's box.
    EXPECT_EQ(device.FindText("box")->rect, drawnBox.rect);

    // A shake moves the picture, not the world.
    camera.SetViewOffset({1.0f, 0.0f, 0.0f});
    Draw();
    // Moving the view one unit to the right shifts the picture 54 pixels left, from 480 to 426,
    // with the size unchanged.
    EXPECT_EQ(ShapeOf("box").rect, (engine::Rect{426.0f, 135.0f, 108.0f, 54.0f}));
}

TEST_F(WorldDrawPassTest, APerspectiveCameraShrinksWithDistanceAndLeavesOutWhatIsBehindIt) {
    engine::Camera& camera = AddCamera("Battle", 0.0f, 0xFFFFFFFFu);
    camera.SetOrthographic(false);
    camera.SetFieldOfView(90.0f);  // half the height seen equals the distance
    AddShape("near", {0, 0, 0});
    AddShape("far", {0, 0, 10});
    // The camera stands at z = -10 and looks the other way, so this shape has a negative distance.
    // It must be dropped before any division by distance, which would mirror it into view.
    AddShape("behind", {0, 0, -20});

    Draw();
    EXPECT_EQ(DrawnLabels(), (std::vector<std::string>{"far", "near"}));
    EXPECT_NEAR(ShapeOf("near").rect.height, 27.0f, 1e-3f);  // 540 pixels for 20 units
    // At a distance of 20 the camera sees 40 units over 540 pixels, so one unit is 13.5 pixels,
    // half the size of the near shape.
    EXPECT_NEAR(ShapeOf("far").rect.height, 13.5f, 1e-3f);
}

TEST_F(WorldDrawPassTest, TheMaterialsTintTheShapeAndAFlashMovesItTowardsTheFlashColour) {
    struct Case {
        const char* label;
        std::vector<std::pair<const char*, engine::Color>> colors;
        std::vector<std::pair<const char*, float>> floats;
        engine::Color expected;
    };
    const engine::Color base{0.5f, 1.0f, 0.0f, 0.8f};
    // The main colour multiplies channel by channel, alpha included: 0.8 * 0.5 = 0.4. A flash
    // moves red, green and blue part of the way to the flash colour: half way from 0.5 to 1 is
    // 0.75. It leaves alpha at 0.8, even when the flash colour's own alpha is 0. An amount of 3
    // acts as 1, and an amount without a colour changes nothing.
    const Case cases[] = {
        {"no material property", {}, {}, base},
        {"main colour multiplies", {{"_MainColor", {0.5f, 0.5f, 1.0f, 0.5f}}}, {}, {0.25f, 0.5f, 0.0f, 0.4f}},
        {"half a white flash", {{"_flashColor", {1.0f, 1.0f, 1.0f, 1.0f}}}, {{"_flashValue", 0.5f}},
         {0.75f, 1.0f, 0.5f, 0.8f}},
        {"a flash beyond full is full", {{"_flashColor", {1.0f, 0.0f, 0.0f, 0.0f}}}, {{"_flashValue", 3.0f}},
         {1.0f, 0.0f, 0.0f, 0.8f}},
        {"a flash amount without a flash colour", {}, {{"_flashValue", 1.0f}}, base},
    };
    AddCamera("World", 0.0f, 0xFFFFFFFFu);
    for (const Case& c : cases) {
        ShapeRenderer& shape = AddShape(c.label, {0, 0, 0});
        shape.color = base;
        auto material = std::make_shared<engine::Material>("Body");
        for (const auto& [name, value] : c.colors) material->SetColor(name, value);
        for (const auto& [name, value] : c.floats) material->SetFloat(name, value);
        // The empty first slot shows that null materials are passed over and that the properties
        // of a later one still count.
        shape.SetSharedMaterials({nullptr, material});
        Draw();
        const engine::Color drawn = ShapeOf(c.label).color;
        EXPECT_NEAR(drawn.r, c.expected.r, 1e-6f) << c.label;
        EXPECT_NEAR(drawn.g, c.expected.g, 1e-6f) << c.label;
        EXPECT_NEAR(drawn.b, c.expected.b, 1e-6f) << c.label;
        EXPECT_NEAR(drawn.a, c.expected.a, 1e-6f) << c.label;
        engine::SceneObject::Destroy(shape.Owner());
        // Clears the shape away before the next case, so each frame holds one shape and its label.
        scene.FlushDestroyed();
    }
}

TEST_F(WorldDrawPassTest, FramesOfAnUnchangedSceneAllocateNothing) {
    AddCamera("Near", 1.0f, 0xFFFFFFFFu);
    AddCamera("Far", 0.0f, 0xFFFFFFFFu);
    for (int i = 0; i < 40; ++i) {
        // Depths and sorting orders repeat in different cycles, so the pass has real sorting to do
        // with many ties, and two cameras draw all 40 shapes each frame.
        AddShape("A label of fighter number " + std::to_string(i), {0, 0, static_cast<float>(i % 3)}, i % 4);
    }
    // The first draw lets the pass and the device grow their buffers. The frames after it must get
    // by with those.
    Draw();
    const size_t before = testsupport::AllocationCount();
    for (int frame = 0; frame < 5; ++frame) Draw();
    EXPECT_EQ(testsupport::AllocationCount(), before);
}

TEST_F(WorldDrawPassTest, AShapeAtNoDepthIsLeftOutAndTheOthersKeepTheirOrder) {
    AddCamera("World", 0.0f, 0xFFFFFFFFu);
    AddShape("second", {0, 0, 0}, 1);
    // NaN compares false with every number, so a sort by z that let it in would have no consistent
    // order, and even the valid shapes could come out wrong.
    AddShape("nowhere", {0, 0, std::numeric_limits<float>::quiet_NaN()});
    AddShape("first", {0, 0, 0}, 0);
    Draw();
    EXPECT_EQ(DrawnLabels(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(WorldDrawPassTest, WithoutACameraTheFrameIsOnlyCleared) {
    AddShape("unseen", {0, 0, 0});
    Draw();
    EXPECT_TRUE(device.Commands().empty());
    // With no camera the pass still begins and ends a frame, so the device shows the background
    // rather than an old picture.
    EXPECT_EQ(device.FrameCount(), 1);
}

TEST(ShapeRendererTemplate, TemplatesNameTheShapeWithItsFieldsAndBadValuesAreContentErrors) {
    engine::ComponentRegistry registry;
    RegisterRenderComponents(registry);
    engine::Scene scene(registry);
    const auto parsed = engine::SceneTemplate::Parse("Shapes/Coin", R"({"components": [{"type": "ShapeRenderer",
        "shape": "Circle", "width": 0.5, "height": 0.25, "color": "#FFCC0080", "sortingOrder": 3,
        "label": "Coin", "labelColor": "000000", "labelSize": 12}]})");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    auto made = scene.Instantiate(*parsed.Value());
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    const auto* coin = made.Value()->GetComponent<ShapeRenderer>();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->shape, ShapeRenderer::Shape::Circle);
    EXPECT_EQ(coin->size, (engine::Vector2{0.5f, 0.25f}));
    // Each pair of hex digits is divided by 255: CC is 204 / 255 = 0.8 and the last pair, 80, is
    // an alpha of 128 / 255. The label's colour shows that the # may be left out, and that six
    // digits mean full alpha.
    EXPECT_EQ(coin->color, (engine::Color{1.0f, 0.8f, 0.0f, 128.0f / 255.0f}));
    EXPECT_EQ(coin->sortingOrder, 3);
    EXPECT_EQ(coin->label, (TextRun{"Coin", {0.0f, 0.0f, 0.0f, 1.0f}}));
    EXPECT_EQ(coin->labelSize, 12);

    const std::pair<const char*, const char*> bad[] = {
        {R"({"type": "ShapeRenderer", "shape": "Hexagon"})", "Field 'shape' of a ShapeRenderer is 'Hexagon': it is Rect or Circle"},
        {R"({"type": "ShapeRenderer", "color": "red"})", "Field 'color' is 'red': colours are written RRGGBB or RRGGBBAA"},
    };
    for (const auto& [component, message] : bad) {
        const auto broken = engine::SceneTemplate::Parse("Shapes/Broken", std::string(R"({"components": [)") + component + "]}");
        // A bad field value does not stop the template from parsing. It comes to light when the
        // component is made, so the error is expected from Instantiate.
        ASSERT_TRUE(broken.Ok()) << broken.ErrorMessage();
        const auto failed = scene.Instantiate(*broken.Value());
        ASSERT_FALSE(failed.Ok()) << component;
        // Looks for the message inside the reported text, which leaves room for words around it
        // that say where the fault lies.
        EXPECT_NE(failed.ErrorMessage().find(message), std::string::npos) << failed.ErrorMessage();
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::render
