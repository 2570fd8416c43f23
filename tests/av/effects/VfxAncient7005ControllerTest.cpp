/*
 * Builds tether effects from JSON scene templates, drives their controller through SetPath and
 * SetRange, and reads the results back from the line renderer and the marker objects. The fixture
 * registers the component types before a template is instantiated, and the tests reach the
 * finished objects through the pointer that Instantiate returns. The path, the width and an effect
 * without a line are tested separately.
 */
#include "av/effects/VfxAncient7005Controller.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "av/AvComponents.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/render/LineRenderer.h"

namespace av {
namespace GAME_FILE_LOCAL {

using platform::engine::SceneObject;
using platform::engine::Vector3;

// The tether effect as a template makes it: a line 0.4 wide on a child,
// markers at both ends, and a width curve narrowing to a quarter when fully
// stretched.
class VfxAncient7005ControllerTest : public ::testing::Test {
protected:
    VfxAncient7005ControllerTest() { RegisterComponents(registry); }

    // The controller argument is spliced in as the JSON of the root's one component, so a test can
    // supply its own settings. A parse error becomes a Failure with the parser's message, which
    // the caller's ASSERT_TRUE prints before Value is used.
    platform::engine::Result<SceneObject*> Instantiate(const std::string& controller) {
        const auto parsed = platform::engine::SceneTemplate::Parse("Effect/Tether", R"({"name": "Tether",
            "components": [)" + controller + R"(],
            "children": [{"name": "Beam", "components": [{"type": "LineRenderer", "width": 0.4}]},
                         {"name": "Start"}, {"name": "End"}]})");
        if (!parsed.Ok()) return platform::engine::Failure{parsed.ErrorMessage()};
        return scene.Instantiate(*parsed.Value());
    }

    platform::engine::ComponentRegistry registry;
    // Declared after registry because members are initialised in declaration order and the scene
    // is built from it.
    platform::engine::Scene scene{registry};
};

TEST_F(VfxAncient7005ControllerTest, ThePathRunsTheLineAndPutsTheMarkersAtItsEnds) {
    const auto made = Instantiate(R"({"type": "VfxAncient7005Controller"})");
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    auto& controller = *made.Value()->GetComponent<VfxAncient7005Controller>();
    const std::array<Vector3, 3> path{Vector3{1, 2, 0}, Vector3{2, 2, 0}, Vector3{5, 3, 0}};
    controller.SetPath(path);
    const platform::render::LineRenderer& line = *controller.Line();
    // Stops the test when the count is wrong, since index 2 is read next.
    ASSERT_EQ(line.PositionCount(), 3);
    EXPECT_EQ(line.GetPosition(2), path[2]);
    EXPECT_EQ(made.Value()->FindChild("Start")->GetTransform().Position(), path[0]);
    EXPECT_EQ(made.Value()->FindChild("End")->GetTransform().Position(), path[2]);

    controller.SetPath({});  // nothing to draw: the line stays as it was
    EXPECT_EQ(line.PositionCount(), 3);
}

TEST_F(VfxAncient7005ControllerTest, TheWidthIsTheCreationWidthTimesTheCurveAtTheStretch) {
    const auto made = Instantiate(R"({"type": "VfxAncient7005Controller",
        "widthCurve": [{"time": 0, "value": 1}, {"time": 1, "value": 0.25}]})");
    ASSERT_TRUE(made.Ok()) << made.ErrorMessage();
    auto& controller = *made.Value()->GetComponent<VfxAncient7005Controller>();
    // The 0.4 was set on the Beam child's LineRenderer, so this also shows that the controller
    // found the line below its own object.
    EXPECT_FLOAT_EQ(controller.CreationWidth(), 0.4f);
    // Stretch 1 gives 0.4 * 0.25 = 0.1, and stretch 2 gives the same because the curve holds its
    // last value. The closing 0 has to bring back 0.4; scaling the last width instead would give
    // 0.1 * 1 = 0.1.
    struct Case {
        float stretch;
        float width;
    };
    // Each width comes from the one at creation, never from the last set.
    for (const Case& c : {Case{0.0f, 0.4f}, Case{1.0f, 0.1f}, Case{2.0f, 0.1f}, Case{0.0f, 0.4f}}) {
        SCOPED_TRACE(c.stretch);
        controller.SetRange(c.stretch);
        EXPECT_NEAR(controller.Line()->WidthMultiplier(), c.width, 1e-5f);
    }
}

TEST_F(VfxAncient7005ControllerTest, WithoutALineOnlyTheMarkersMove) {
    // This template has neither a line nor a Start child, so both calls below have to cope with
    // missing parts and still place End at the last point.
    const auto parsed = platform::engine::SceneTemplate::Parse(
        "Effect/Bare", R"({"name": "Bare", "components": [{"type": "VfxAncient7005Controller"}],
                          "children": [{"name": "End"}]})");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    SceneObject& bare = *scene.Instantiate(*parsed.Value()).Value();
    auto& controller = *bare.GetComponent<VfxAncient7005Controller>();
    const std::array<Vector3, 2> path{Vector3{0, 0, 0}, Vector3{3, 1, 0}};
    controller.SetPath(path);
    controller.SetRange(0.5f);
    EXPECT_EQ(controller.Line(), nullptr);
    EXPECT_EQ(bare.FindChild("End")->GetTransform().Position(), path[1]);
}

}  // namespace GAME_FILE_LOCAL
}  // namespace av
