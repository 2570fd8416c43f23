#include "main/game/ScreenTrail.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/Widget.h"

namespace GAME_FILE_LOCAL {

using app_main::ScreenTrail;
using platform::engine::SceneObject;

class ScreenTrailTest : public ::testing::Test {
protected:
    // The object at a root's child, made with the root when it is missing.
    SceneObject& Make(const char* root, const char* child) {
        SceneObject* top = scene.FindRoot(root);
        if (top == nullptr) top = &scene.CreateObject(root);
        return scene.CreateObject(child, top);
    }
    // What the trail wrote in one frame.
    std::string Frame() {
        out.str("");
        trail.AfterFrame(scene);
        return out.str();
    }

    platform::engine::ComponentRegistry registry;
    platform::engine::Scene scene{registry};
    std::ostringstream out;
    std::function<std::string()> hubNumbers = [] { return std::string("level 1"); };
    ScreenTrail trail{out, [this] { return hubNumbers(); }};
};

TEST_F(ScreenTrailTest, AScreenIsToldWhenItComesUpAndAgainAfterItWentAway) {
    const struct {
        const char* what;
        std::function<void(SceneObject& popup)> hide;
        std::function<void(SceneObject& popup)> show;
    } cases[] = {
        {"an inactive parent", [](SceneObject& popup) { popup.Parent()->SetActive(false); },
         [](SceneObject& popup) { popup.Parent()->SetActive(true); }},
        {"a transparent parent", [](SceneObject& popup) { popup.Parent()->GetComponent<platform::ui::Widget>()->alpha = 0.0f; },
         [](SceneObject& popup) { popup.Parent()->GetComponent<platform::ui::Widget>()->alpha = 0.5f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Frame(), "");
        SceneObject& popup = Make("UI_Camera2", "WorldmapPopup");
        popup.Parent()->AddComponent<platform::ui::Widget>();
        EXPECT_EQ(Frame(), "Screen: World map\n");
        EXPECT_TRUE(trail.Shows("World map"));
        EXPECT_EQ(Frame(), "") << "told twice while it stayed";
        c.hide(popup);
        EXPECT_EQ(Frame(), "");
        EXPECT_FALSE(trail.Shows("World map"));
        c.show(popup);
        EXPECT_EQ(Frame(), "Screen: World map\n");
        // Destroyed with its root, it is gone at once, before the end of the tick frees it.
        SceneObject::Destroy(*popup.Parent());
        EXPECT_EQ(Frame(), "");
        scene.FlushDestroyed();
    }
}

TEST_F(ScreenTrailTest, ScreensUpTogetherAreToldInTheTrailsOrderWhateverRootTheyHangUnder) {
    Make("UI_Camera2", "NodeInfoPopup");
    Make("UI_Camera1", "MainScenePopup");
    scene.CreateObject("DungeonContext");
    Make("UI_Camera2", "WorldmapPopup");
    EXPECT_EQ(Frame(), "Screen: Hub\nHub: level 1\nScreen: World map\nScreen: Node info\nScreen: Battle\n");
}

TEST_F(ScreenTrailTest, AScreenTheHubsNumbersBringUpIsToldInTheSameFrame) {
    // Reading the hub's numbers may build objects: the name popup after the
    // hub in the trail, under a root that did not exist when the frame began.
    hubNumbers = [this] {
        Make("UI_Camera2", "ChangeDisplayNamePopup");
        return std::string("level 2");
    };
    Make("UI_Camera1", "MainScenePopup");
    EXPECT_EQ(Frame(), "Screen: Hub\nHub: level 2\nScreen: Name popup\n");
}

}  // namespace GAME_FILE_LOCAL
