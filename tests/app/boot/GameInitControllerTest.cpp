#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/boot/BootServices.h"
#include "app/boot/GameInitController.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"

namespace GAME_FILE_LOCAL {

// Going to the first scene again (a developer's restart) takes the boot's
// own way there, the title or the developer scene, and never runs the
// start-up a second time.
TEST(GameInitController, GoingToTheFirstSceneAgainReusesTheStartUp) {
    struct Case {
        bool startInDevScene;
        std::vector<std::string> afterBoot;
    };
    const Case cases[] = {
        {false, {"TitleScene"}},
        // The developer scene waits for the start-up's end.
        {true, {}},
    };
    for (const Case& c : cases) {
        platform::engine::ComponentRegistry registry;
        platform::engine::Scene scene{registry};
        std::vector<std::string> loaded;
        int gameInits = 0;
        app::BootServices services;
        services.loadScene = [&](std::string_view name) { loaded.emplace_back(name); };
        services.instantiateGameInit = [&] { ++gameInits; };
        services.startInDevScene = c.startInDevScene;
        auto& controller = scene.CreateObject("Boot").AddComponent<app::GameInitController>(services);
        EXPECT_EQ(loaded, c.afterBoot) << c.startInDevScene;
        if (!c.startInDevScene) controller.Init({});  // as the title asks
        EXPECT_EQ(gameInits, 1);
        controller.FinishInit();
        const std::string first = c.startInDevScene ? "DevScene" : "TitleScene";
        loaded.clear();
        controller.GoToFirstScene();
        EXPECT_EQ(loaded, std::vector<std::string>{first}) << c.startInDevScene;
        EXPECT_EQ(gameInits, 1) << "the start-up ran once";
    }
}

}  // namespace GAME_FILE_LOCAL
