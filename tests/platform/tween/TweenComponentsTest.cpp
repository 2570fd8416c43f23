/*
 * Builds scene objects from JSON templates and checks that the tween components carry the fields
 * the JSON gives, or that a bad field fails the build with a message naming it. The fixture
 * registers the tween components in the registry its scene is built on, which lets a template name
 * them by type. Build joins parsing and instantiating, so a test meets an error from either step
 * in the same Result.
 */
#include "platform/tween/TweenComponents.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/tween/PlayTween.h"
#include "platform/tween/Tweens.h"

namespace platform::tween {
namespace GAME_FILE_LOCAL {

class TweenComponentsTest : public ::testing::Test {
protected:
    TweenComponentsTest() { RegisterTweenComponents(registry); }

    // The text is spliced into the template as it stands, so it must be a complete JSON array.
    engine::Result<engine::SceneObject*> Build(const std::string& components) {
        auto parsed = engine::SceneTemplate::Parse("Popup/Test", R"({"name": "Popup", "components": )" + components + "}");
        if (!parsed.Ok()) return engine::Failure{parsed.ErrorMessage()};
        return scene.Instantiate(*parsed.Value());
    }

    // Declared before the scene, which is constructed from it; members are destroyed in reverse
    // order, so the registry outlives the scene.
    engine::ComponentRegistry registry;
    engine::Scene scene{registry};
};

TEST_F(TweenComponentsTest, TemplatesBuildTweensThatPlayAsTheirFieldsSay) {
    const auto built = Build(R"([
        {"type": "TweenScale", "from": [0, 0, 1], "to": [1, 1, 1], "duration": 0.25, "tweenGroup": 1, "enabled": false,
         "curve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}},
        {"type": "TweenPosition", "from": [0, -50, 0], "to": [0, 0, 0], "style": "PingPong", "delay": 0.1},
        {"type": "PlayTween", "tweenGroup": 1, "disableWhenFinished": "DisableAfterReverse"}])");
    ASSERT_TRUE(built.Ok()) << built.ErrorMessage();
    engine::SceneObject& popup = *built.Value();
    auto& scale = *popup.GetComponent<TweenScale>();
    // Off in the template, so that Play below is what starts it.
    EXPECT_FALSE(scale.Enabled());
    EXPECT_EQ(scale.to, (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(scale.tweenGroup, 1);
    EXPECT_EQ(scale.curve.Keys().size(), 2u);
    const auto& move = *popup.GetComponent<TweenPosition>();
    EXPECT_EQ(move.style, Tweener::Style::PingPong);
    EXPECT_EQ(move.delay, 0.1f);

    auto& player = *popup.GetComponent<PlayTween>();
    EXPECT_EQ(player.disableWhenFinished, PlayTween::DisableCondition::DisableAfterReverse);
    // Only the scale tween is in group 1; the position tween names no group and is not counted.
    EXPECT_EQ(player.Play(true), 1);
    // 13 ticks make 0.26 s, just past the duration; 12 would stop at 0.24 s, short of the end.
    for (int tick = 0; tick < 13; ++tick) scene.Update(0.02f);  // 0.25 s of the smooth curve
    EXPECT_EQ(popup.GetTransform().LocalScale().x, 1.0f);
}

TEST_F(TweenComponentsTest, BadFieldsFailTheTemplate) {
    const struct {
        const char* components;
        const char* message;
    } cases[] = {
        {R"([{"type": "TweenAlpha", "style": "Bounce"}])", "Field 'style' is 'Bounce': it is Once, Loop or PingPong"},
        {R"([{"type": "TweenPosition", "to": [1, 2]}])", "Field 'to' is written [x, y, z]"},
        {R"([{"type": "TweenHeight", "curve": {"keys": 1}}])", "Curve 'curve': the keys are not a list"},
        {R"([{"type": "PlayTween", "disableWhenFinished": "Never"}])",
         "Field 'disableWhenFinished' is 'Never': it is DoNotDisable, DisableAfterForward or DisableAfterReverse"},
    };
    for (const auto& c : cases) {
        const auto built = Build(c.components);
        // Asserted, because the error message is read next and only a failed result has one.
        ASSERT_FALSE(built.Ok()) << c.components;
        EXPECT_THAT(built.ErrorMessage(), ::testing::HasSubstr(c.message));
    }
}

}  // namespace GAME_FILE_LOCAL
}  // namespace platform::tween
