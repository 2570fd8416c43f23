/*
 * Feeds TextLoading frame times by hand and checks the text it writes to a label of a bare scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/boot/TextLoading.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace GAME_FILE_LOCAL {

class TextLoadingTest : public ::testing::Test {
protected:
    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    platform::engine::SceneObject& object = scene.CreateObject("Label");
    platform::ui::Label& label = object.AddComponent<platform::ui::Label>();
};

// Every 0.3 s one more dot, three at most, then one again.
TEST_F(TextLoadingTest, TheDotsCycleEveryNineTenthsOfASecond) {
    app::TextLoading text(object.Handle(), "Loading");
    // The time adds up to 0.1, 0.35, 0.65 and 0.95 s. The last passes 0.9 s and restarts at 0, not
    // at the 0.05 s left over, so 0.29 s still shows one dot and 0.31 s shows two.
    const std::vector<std::pair<float, std::string>> frames = {
        {0.1f, "Loading."}, {0.25f, "Loading.."}, {0.3f, "Loading..."}, {0.3f, "Loading."}, {0.29f, "Loading."},
        {0.02f, "Loading.."}};
    for (const auto& [step, shown] : frames) {
        text.Update(step);
        EXPECT_EQ(label.text, shown) << "after a frame of " << step << " s";
    }
}

TEST_F(TextLoadingTest, OneFrameLongerThanTheCycleStartsAgainAtOneDot) {
    app::TextLoading text(object.Handle(), "Loading");
    text.Update(0.35f);
    ASSERT_EQ(label.text, "Loading..");
    // The sum is 1.35 s; carrying over the 0.45 s beyond the cycle would show two dots.
    text.Update(1.0f);
    EXPECT_EQ(label.text, "Loading.");
    EXPECT_FLOAT_EQ(text.time, 0.0f);
}

TEST_F(TextLoadingTest, ANewTextAndTheAppendeeShowBeforeTheDots) {
    app::TextLoading text(object.Handle(), "Loading");
    text.appendee = " 2/3";
    text.UpdateText("Downloading");
    // A step of 0 s is enough to write the label.
    text.Update(0.0f);
    EXPECT_EQ(label.text, "Downloading 2/3.");
    text.Hide();
    EXPECT_FALSE(object.ActiveSelf());
    text.Show();
    EXPECT_TRUE(object.ActiveSelf());
}

TEST_F(TextLoadingTest, ALabelThatHasGoneIsLeftAlone) {
    app::TextLoading text(object.Handle(), "Loading");
    platform::engine::SceneObject::Destroy(object);
    scene.FlushDestroyed();
    // The text holds a handle, so a destroyed object can be noticed. The test passes if these
    // calls simply return.
    text.Update(0.5f);
    text.Show();
    text.Hide();
}

}  // namespace GAME_FILE_LOCAL
