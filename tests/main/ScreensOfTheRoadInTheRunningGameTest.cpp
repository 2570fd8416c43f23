#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/ui/UiEventSystem.h"
#include "support/main/GameInProcess.h"
#include "support/platform/TempFolder.h"
#include "support/ui/ScreenCensus.h"

namespace GAME_FILE_LOCAL {

// The screens the road walks through, as their code lays them out.
const std::vector<std::string> kRoadScreens{
    "UI_Camera1/MainScenePopup",       "UI_Camera2/ChangeDisplayNamePopup", "UI_Camera2/WorldmapPopup",
    "UI_Camera1/DungeonInterfaceView", "UI_Camera2/DungeonWinPopup",
};
// Frames a screen is up before it is read: laid out, and read before the
// road taps its way on (the win popup is left five frames after it shows).
constexpr int kFramesUp = 4;

// The census of each screen of the road, read once, the first time it is up.
class RoadCensus {
public:
    void AfterFrame(const platform::engine::Scene& scene) {
        for (const std::string& path : kRoadScreens) {
            const platform::engine::SceneObject* screen = platform::ui::FindByPath(scene, path);
            if (screen == nullptr || !screen->ActiveInHierarchy()) {
                framesUp[path] = 0;
                continue;
            }
            if (++framesUp[path] == kFramesUp && !faults.contains(path))
                faults[path] = ui_test::TakeScreenCensus(scene, *screen);
        }
    }

    std::map<std::string, int> framesUp;
    std::map<std::string, std::vector<std::string>> faults;
};

// The road headless, from a new account: every screen it shows draws all
// its parts through its own camera, inside their panels and apart.
TEST(ScreensOfTheRoadInTheRunningGameTest, ShowEveryPartInPlace) {
    test_support::TempFolder data;
    RoadCensus census;
    const test_support::GamePlayed played = test_support::PlayGame(
        data.Path(), {}, [&census](platform::engine::Scene& scene) { census.AfterFrame(scene); });
    ASSERT_EQ(played.status, 0) << played.out << played.log;
    for (const std::string& path : kRoadScreens) {
        ASSERT_TRUE(census.faults.contains(path)) << path << " never showed";
        EXPECT_EQ(census.faults[path], std::vector<std::string>{}) << path;
    }
}

}  // namespace GAME_FILE_LOCAL
